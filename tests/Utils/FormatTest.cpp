/*
 * Checks that text formatting copes with arguments that don't match their placeholders, and that
 * cutting to a byte limit leaves no partial UTF-8 character.
 */
#include <gtest/gtest.h>

#include "Utils/Format.h"

namespace {

TEST(Format, SurvivesWrongAndMissingPlaceholders) {
    EXPECT_EQ(formatText("%s wins %lld", "Asha", 5), "Asha wins 5");
    EXPECT_EQ(formatText("%d chips", "₹5"), "₹5 chips");
    EXPECT_EQ(formatText("%s and %s", "one"), "one and ");
    EXPECT_EQ(formatText("none", 1), "none");
    EXPECT_EQ(formatText("%d%% more, 5% less %n %", 20), "20% more, 5% less %n %");
}

TEST(Format, KeepsTheWidthOfAField) {
    // Width counts bytes: "₹5" has four, so %05d adds one space and %3s none. Zeros pad only
    // numbers, and a huge width ends at 100 columns.
    const std::pair<std::string, std::string> cases[] = {
        {formatText("Common/Avater_%02d.png", 3), "Common/Avater_03.png"},
        {formatText("%02d|%02d", 12, 123), "12|123"},
        {formatText("%03d|%03lld", -5, std::int64_t{-500}), "-05|-500"},
        {formatText("%4d|%-4d|%-04d|", 7, 7, 7), "   7|7   |7   |"},
        {formatText("%05s|%3s|%05d", "ab", "₹5", "₹5"), "   ab|₹5| ₹5"},
        {formatText("%5s%5d", "ab"), "   ab"},
        {formatText("%999999999999d", 1), std::string(99, ' ') + "1"},
    };
    for (const auto& [formatted, expected] : cases) EXPECT_EQ(formatted, expected);
}

TEST(Format, CutsBetweenCharacters) {
    // ₹ takes bytes two to four, so a limit of 3 falls inside it and drops it whole.
    EXPECT_EQ(cutToBytes("a₹b", 3), "a");
    EXPECT_EQ(cutToBytes("a₹b", 4), "a₹");
    EXPECT_EQ(cutToBytes("a₹b", 9), "a₹b");
}

}  // namespace
