/*
 * Feeds small JSON texts through the reading helpers and compares what each makes of the same
 * value. The get functions fall back to a default, the find functions return an empty optional,
 * and update writes only when a value was found. Both tables wrap each value in an object under
 * "k", so a row shows side by side how the helpers differ. The last tests cover containers of the
 * wrong kind and texts that the parser refuses.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Utils/Json.h"

namespace {

// The value is pasted in as raw JSON, so a text must bring its own quotes. A value that does not
// parse makes value() throw, which fails the test.
Json::Value holding(const std::string& value) {
    return json::parse(R"({"k":)" + value + "}").value();
}

TEST(Json, ReadsAnyValueWithoutThrowing) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // Out of range, getInt gives 0, while getMoney stops at the nearest end of its range: -1e300
    // becomes -kMost - 1. 9007199254740993 is 2^53 + 1, which a double cannot hold, so money must
    // not pass through one. Only getLeadingInt accepts trailing characters, as in "12 chips".
    const struct {
        const char* value;
        int asInt;
        std::int64_t asMoney;
        const char* asText;
        int asLeadingNumber;  // as the C library's atoi reads a text
    } cases[] = {
        {"12", 12, 12, "12", 12},
        {R"("12")", 12, 12, "12", 12},
        {"-12.9", -12, -12, "-12.9", -12},
        {R"("12.9")", 12, 12, "12.9", 12},
        {"4294967296", 0, 4294967296, "4294967296", 0},
        {"-2147483649", 0, -2147483649, "-2147483649", 0},
        {"9007199254740993", 0, 9007199254740993, "9007199254740993", 0},
        {"18446744073709551615", 0, kMost, "18446744073709551615", 0},
        {"-1e300", 0, -kMost - 1, "-1e+300", 0},
        {R"("nan")", 0, 0, "nan", 0},
        {R"("12 chips")", 0, 0, "12 chips", 12},
        {R"(" \t-7x")", 0, 0, " \t-7x", -7},
        {R"("+3")", 0, 0, "+3", 3},
        {R"("+-3")", 0, 0, "+-3", 0},
        {R"("x7")", 0, 0, "x7", 0},
        {R"("99999999999 chips")", 0, 0, "99999999999 chips", 0},
        {"null", 0, 0, "", 0},
        {"[1]", 0, 0, "", 0},
        {R"({"k":1})", 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(json::getInt(holding(c.value), "k"), c.asInt);
        EXPECT_EQ(json::getMoney(holding(c.value), "k"), c.asMoney);
        EXPECT_EQ(json::getString(holding(c.value), "k"), c.asText);
        EXPECT_EQ(json::getLeadingInt(holding(c.value), "k"), c.asLeadingNumber);
    }
}

// What would replace a known value is taken only from a number or its decimal text. A seat is a number
// from 0 up; one beyond int is no seat of any table, but never a missing one.
TEST(Json, FindsOnlyValuesThatAreCarried) {
    constexpr int kBeyond = std::numeric_limits<int>::max();
    constexpr auto kNone = std::nullopt;
    // An empty optional means that nothing usable was carried, which differs from a carried 0. A
    // seat has a third outcome: -0.5 truncates to 0 as an int but is kNoSeat, because its sign is
    // judged before the fraction is dropped.
    const struct {
        const char* value;
        std::optional<int> asInt;
        std::optional<std::int64_t> asMoney;
        std::optional<int> asSeat;
    } cases[] = {
        {"0", 0, 0, 0},
        {R"("-7")", -7, -7, json::kNoSeat},
        {"12.9", 12, 12, 12},
        {"4294967296", kNone, 4294967296, kBeyond},
        {"2147483648", kNone, 2147483648, kBeyond},
        {R"("2147483648")", kNone, 2147483648, kBeyond},
        {"1e10", kNone, 10'000'000'000, kBeyond},
        {"-2147483649", kNone, -2147483649, json::kNoSeat},
        {"-0.5", 0, 0, json::kNoSeat},
        {R"("-0.5")", 0, 0, json::kNoSeat},
        {"null", kNone, kNone, kNone},
        {"[]", kNone, kNone, kNone},
        {"[5]", kNone, kNone, kNone},
        {R"({"k":5})", kNone, kNone, kNone},
        {"true", kNone, kNone, kNone},
        {"false", kNone, kNone, kNone},
        {R"("")", kNone, kNone, kNone},
        {R"("x")", kNone, kNone, kNone},
        {R"("7x")", kNone, kNone, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Json::Value message = holding(c.value);
        EXPECT_EQ(json::findInt(message, "k"), c.asInt);
        EXPECT_EQ(json::findMoney(message, "k"), c.asMoney);
        EXPECT_EQ(json::findSeat(message, "k"), c.asSeat);
        // The same value as a list element must read as it does as a member.
        const Json::Value list = json::array({json::get(message, "k")});
        EXPECT_EQ(json::findIntAt(list, 0), c.asInt);
        EXPECT_EQ(json::findMoneyAt(list, 0), c.asMoney);
        // toSeats leaves out both absent values and kNoSeat, so the list holds one seat or none.
        const auto named =
            c.asSeat && *c.asSeat != json::kNoSeat ? std::vector{*c.asSeat} : std::vector<int>();
        EXPECT_EQ(json::toSeats(list), named);
        // No row holds 41 or 50,000, so a variable that was overwritten without a found value
        // shows up below.
        int counter = 41;
        std::int64_t money = 50'000;
        EXPECT_EQ(json::update(counter, message, "k"), c.asInt.has_value());
        EXPECT_EQ(json::update(money, message, "k"), c.asMoney.has_value());
        EXPECT_EQ(counter, c.asInt.value_or(41));
        EXPECT_EQ(money, c.asMoney.value_or(50'000));
    }
    EXPECT_EQ(json::findInt(json::object(), "k"), std::nullopt);
    EXPECT_EQ(json::findInt(json::array({1}), "k"), std::nullopt);
    EXPECT_EQ(json::findIntAt(json::array({1}), 1), std::nullopt);
    EXPECT_EQ(json::findMoneyAt(json::object({{"k", 1}}), 0), std::nullopt);
    EXPECT_EQ(json::findString(holding(R"("key")"), "k"), "key");
    EXPECT_EQ(json::findString(holding("5"), "k"), std::nullopt);
    // getInts keeps one entry per element and puts the default where no int can be read, so
    // positions still match. getSeats drops such elements and negative ones, but keeps 4294967296
    // as kBeyond.
    EXPECT_EQ(json::getInts(holding(R"([3, "4", [], null, false, true, 4294967296])"), "k", -1),
              (std::vector<int>{3, 4, -1, -1, -1, -1, -1}));
    EXPECT_EQ(json::getSeats(holding(R"([3, "4", [], null, false, true, -1, 4294967296, 0])"), "k"),
              (std::vector<int>{3, 4, kBeyond, 0}));
    EXPECT_EQ(json::getSeats(holding("3"), "k"), std::vector<int>());
}

TEST(Json, ContainersOfTheWrongKindAreEmpty) {
    const auto list = json::array({1, 2});
    EXPECT_EQ(json::getInt(list, "k", -1), -1);
    EXPECT_TRUE(json::at(list, 2).isNull());
    EXPECT_TRUE(json::at(list, -1).isNull());
    EXPECT_TRUE(json::at(holding("1"), 0).isNull());
    EXPECT_TRUE(json::getArray(holding(R"({"a":1})"), "k").empty());
}

TEST(Json, RefusesWhatIsCutShortTooDeepOrNoObject) {
    EXPECT_FALSE(json::parse(R"({"money":5,"exp")"));
    EXPECT_FALSE(json::parse(""));
    // The brackets balance, so only the depth of 5,000 can be the reason for refusal.
    EXPECT_FALSE(json::parse(std::string(5000, '[') + std::string(5000, ']')));
    EXPECT_FALSE(json::parseObject("[1]"));
}

}  // namespace
