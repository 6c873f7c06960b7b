/*
 * Turns loosely typed JSON into plain values in two steps: a lookup finds a member, an element or
 * the shared null, and a converter makes a number, a text or nothing of it. realOf and integerOf
 * also accept booleans; carriedInteger stands before integerOf and refuses them. So the find,
 * update and seat readers skip a boolean, while the to and get readers take true as 1. The public
 * functions mostly join one lookup to one converter, so a rule changed in a converter changes
 * every reader built on it.
 */
#include "Utils/Json.h"

#include <fmt/core.h>
#include <json/reader.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace json {
namespace {

// The reader recurses for nested values, so this also bounds how much call stack a text can use.
constexpr int kMaxDepth = 100;

// Succeeds only when the number uses up the whole text: "12" passes, while "12 ", "+12" and "" do
// not. For an integer type "1.5" fails too, because reading stops at the point.
template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<double> realOf(const Json::Value& value) {
    std::optional<double> real;
    if (value.isNumeric() || value.isBool()) real = value.asDouble();
    if (value.isString()) real = parseWhole<double>(value.asString());
    // std::from_chars reads "inf" and "nan" as doubles; they are refused here, so integerOf never
    // casts them.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

// Exact readings come first because a double holds only 53 bits: "9007199254740993" would come
// back ending in 992. What is left goes through realOf, so "12.7" gives 12 and true gives 1.
std::optional<std::int64_t> integerOf(const Json::Value& value) {
    if (value.type() == Json::intValue) return value.asInt64();
    if (value.isString()) {
        if (const auto exact = parseWhole<std::int64_t>(value.asString())) return exact;
    }
    const auto real = realOf(value);
    if (!real) return std::nullopt;
    // The limit is 2^63 because a double holds that exactly, unlike the largest int64. Both checks
    // must precede the conversions: casting a double out of range is undefined, and asInt64 throws
    // for an unsigned value that is too large.
    if (*real >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (*real <= -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return value.type() == Json::uintValue ? value.asInt64() : static_cast<std::int64_t>(*real);
}

// A number or its decimal text, but not a boolean.
std::optional<std::int64_t> carriedInteger(const Json::Value& value) {
    return value.isNumeric() || value.isString() ? integerOf(value) : std::nullopt;
}

// integerOf clamps huge numbers to the ends of 64 bits. Those lie outside int as well, so they
// give nothing here instead of wrapping to some other number.
std::optional<int> carriedInt(const Json::Value& value) {
    const auto number = carriedInteger(value);
    return number && std::in_range<int>(*number) ? std::optional<int>(static_cast<int>(*number))
                                                 : std::nullopt;
}

// A fraction below 0 truncates to 0, but is negative all the same.
std::optional<int> seatIn(const Json::Value& value) {
    const auto number = carriedInteger(value);
    if (!number) return std::nullopt;
    if (const auto real = realOf(value); *number < 0 || (real && *real < 0)) return kNoSeat;
    // Negative numbers have returned by now, so only the upper end needs a limit: 5000000000
    // becomes 2147483647.
    return static_cast<int>(std::min<std::int64_t>(*number, std::numeric_limits<int>::max()));
}

// The result tells that a value was carried, not that it differs from the old one. Without a value
// the target is left untouched.
template <class Number>
bool assign(Number& target, const std::optional<Number>& value) {
    if (value) target = *value;
    return value.has_value();
}

}  // namespace

std::optional<Json::Value> parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxDepth;
    // The builder hands over ownership of the reader; the unique_ptr frees it on the throwing path
    // too.
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader's way of saying "nested too deep".
    }
    return std::nullopt;
}

std::optional<Json::Value> parseObject(std::string_view text) {
    auto value = parse(text);
    if (value && !value->isObject()) value.reset();
    return value;
}

// The fallback stands for a value out of range as well as for one that is no number: 3000000000
// gives the fallback here, but is kept whole by toMoney.
int toInt(const Json::Value& value, int fallback) {
    const auto number = integerOf(value);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::int64_t toMoney(const Json::Value& value) {
    return integerOf(value).value_or(0);
}

double toDouble(const Json::Value& value) {
    return realOf(value).value_or(0);
}

// Goes by the number, so "0.5" is true, while the text "true" is no number and reads as false.
bool toBool(const Json::Value& value) {
    return toDouble(value) != 0;
}

// fmt writes the shortest decimal that reads back as the same double, so 0.1 stays "0.1".
// Booleans, null, arrays and objects give an empty text; asString would throw for the last two.
std::string toString(const Json::Value& value) {
    if (value.type() == Json::realValue) return fmt::format("{}", value.asDouble());
    return value.isString() || value.isNumeric() ? value.asString() : std::string();
}

// The reference points into `object` or to the library's static null, so it must not outlive
// `object`. The type check is needed because find refuses arrays and scalars; passing both ends of
// the key spares it a terminating zero.
const Json::Value& get(const Json::Value& object, std::string_view key) {
    const Json::Value* member =
        object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& at(const Json::Value& array, int index) {
    // The library itself answers an index past the end with null, but it does not accept a
    // negative one.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

// A member that is present but holds null counts as absent.
bool has(const Json::Value& object, std::string_view key) {
    return !get(object, key).isNull();
}

int getInt(const Json::Value& object, std::string_view key, int fallback) {
    return toInt(get(object, key), fallback);
}

std::int64_t getMoney(const Json::Value& object, std::string_view key) {
    return toMoney(get(object, key));
}

double getDouble(const Json::Value& object, std::string_view key) {
    return toDouble(get(object, key));
}

bool getBool(const Json::Value& object, std::string_view key) {
    return toBool(get(object, key));
}

std::string getString(const Json::Value& object, std::string_view key) {
    return toString(get(object, key));
}

std::optional<int> findInt(const Json::Value& object, std::string_view key) {
    return carriedInt(get(object, key));
}

std::optional<std::int64_t> findMoney(const Json::Value& object, std::string_view key) {
    return carriedInteger(get(object, key));
}

std::optional<int> findIntAt(const Json::Value& array, int index) {
    return carriedInt(at(array, index));
}

std::optional<std::int64_t> findMoneyAt(const Json::Value& array, int index) {
    return carriedInteger(at(array, index));
}

// Stricter than getString: a number is not turned into text.
std::optional<std::string> findString(const Json::Value& object, std::string_view key) {
    const Json::Value& member = get(object, key);
    return member.isString() ? std::optional(member.asString()) : std::nullopt;
}

bool update(int& target, const Json::Value& object, std::string_view key) {
    return assign(target, findInt(object, key));
}

bool update(std::int64_t& target, const Json::Value& object, std::string_view key) {
    return assign(target, findMoney(object, key));
}

const Json::Value& elements(const Json::Value& value) {
    // Static, so that the returned reference stays valid. Objects get it too; looping over one
    // directly would visit its member values.
    static const Json::Value none(Json::arrayValue);
    return value.isArray() ? value : none;
}

const Json::Value& getArray(const Json::Value& object, std::string_view key) {
    return elements(get(object, key));
}

// Keeps one entry per element, so positions still match the list: [1, "x", 3] with fallback 0
// gives 1, 0, 3.
std::vector<int> getInts(const Json::Value& object, std::string_view key, int fallback) {
    std::vector<int> numbers;
    for (const auto& element : getArray(object, key))
        numbers.push_back(carriedInt(element).value_or(fallback));
    return numbers;
}

std::optional<int> findSeat(const Json::Value& object, std::string_view key) {
    return seatIn(get(object, key));
}

// Positions may shift, unlike in getInts: [3, -1, "2", null] gives 3, 2. Duplicates stay.
std::vector<int> toSeats(const Json::Value& list) {
    std::vector<int> seats;
    for (const auto& element : elements(list)) {
        if (const auto seat = seatIn(element); seat && *seat != kNoSeat) seats.push_back(*seat);
    }
    return seats;
}

std::vector<int> getSeats(const Json::Value& object, std::string_view key) {
    return toSeats(get(object, key));
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    // When a key is repeated, the last value wins.
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

int toLeadingInt(const Json::Value& value, int fallback) {
    if (!value.isString()) return toInt(value, fallback);
    const std::string text = value.asString();
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // from_chars knows no plus sign, so it is skipped by hand. With a minus behind it the plus
    // stays and makes the reading fail; otherwise "+-5" would pass as -5.
    if (end - begin > 1 && begin[0] == '+' && begin[1] != '-') ++begin;
    int number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Where reading stopped does not matter here, unlike in parseWhole: " +12a" gives 12. Too many
    // digits set the error and give the fallback.
    return error == std::errc{} ? number : fallback;
}

int getLeadingInt(const Json::Value& object, std::string_view key, int fallback) {
    return toLeadingInt(get(object, key), fallback);
}

}  // namespace json
