/*
 * Turns amounts of money into display text and experience into levels, progress and rewards. Short
 * texts pick the largest fitting unit and fall back to full digits with Indian grouping. The level
 * methods share one experience table, whose index runs one behind the level number.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/Levels.h"

static_assert(GameModel::levelCount == kTopLevel);

namespace {

struct Unit {
    std::int64_t size;
    const char* word;
};

// Billion, crore, million and lakh.
constexpr Unit kUnits[] = {{1'000'000'000, "B"}, {10'000'000, "Cr"}, {1'000'000, "M"}, {100'000, "L"}};

std::string withSymbol(const std::string& number, int noSymbol) {
    return noSymbol ? number : "₹" + number;
}

}  // namespace

std::string GameModel::moneyAutoShowAll(std::int64_t amount, int noSymbol) {
    return moneyShowDeal(amount, noSymbol);
}

// The units run from large to small, so the first that fits wins: 2,500,000 misses crore and
// becomes "₹2.50 M", while an exact 300,000 becomes "₹3 L". Negative amounts fit no unit and are
// written in full.
std::string GameModel::moneyShowDeal(std::int64_t amount, int noSymbol) {
    for (const auto [size, word] : kUnits) {
        if (amount < size) continue;
        const auto quotient = static_cast<float>(static_cast<double>(amount) / static_cast<double>(size));
        const int decimals = amount % size == 0 ? 0 : 2;
        return withSymbol(fmt::format("{:.{}f} {}", quotient, decimals, word), noSymbol);
    }
    return moneyShowAll(amount, noSymbol);
}

// Indian grouping: the last three digits, then pairs.
std::string GameModel::moneyShowAll(std::int64_t amount, int noSymbol) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Working from the right keeps the earlier positions valid: 1234567 becomes 1234,567 and then
    // 12,34,567. The bound keeps a comma from following a minus sign.
    for (auto comma = std::ssize(text) - 3; comma > firstDigit; comma -= 2) text.insert(comma, ",");
    return withSymbol(text, noSymbol);
}

std::string GameModel::goldCovertStr2(int count) {
    constexpr int kMyriad = 10'000;
    if (count <= 0) return {};
    // Whole division drops the rest, so 19,999 shows as 1万.
    return count < kMyriad ? fmt::format("{}金币", count) : fmt::format("{}万金币", count / kMyriad);
}

int GameModel::getLevel(int experience) {
    return levelOfExp(experience);
}

int GameModel::getLvExp(int level) {
    return LEVEL_EXP_TABLE[std::clamp(level, 0, levelCount - 1)];
}

float GameModel::getMyExpPercent() const {
    const int level = getLevel(exp);
    // At the top level getLvExp(level) would clamp to the same entry as start, and the division
    // below would be by zero.
    if (level == levelCount) return 100;
    const int start = getLvExp(level - 1);
    return static_cast<float>(exp - start) / static_cast<float>(getLvExp(level) - start) * 100;
}

// The factors come from the server, so the product is formed where it cannot overflow.
std::int64_t GameModel::getNextLvReward(int level) const {
    // The top level earns the same as the one below it. With a base of 100 and a ratio of 1.5,
    // level 3 gives 3 * 3 * 100 * 1.5 = 1350.
    const double counted = std::min(level, levelCount - 1);
    const float reward = static_cast<float>(counted * counted * levelRewardBase) * levelRewardRatio;
    return json::toMoney(static_cast<double>(reward));
}
