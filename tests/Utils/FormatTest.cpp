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

TEST(Format, CutsBetweenCharacters) {
    EXPECT_EQ(cutToBytes("a₹b", 3), "a");
    EXPECT_EQ(cutToBytes("a₹b", 4), "a₹");
    EXPECT_EQ(cutToBytes("a₹b", 9), "a₹b");
}

}  // namespace
