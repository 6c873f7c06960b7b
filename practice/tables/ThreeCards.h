#pragma once

#include <array>
#include <random>
#include <vector>

namespace practice {

using ThreeCards = std::array<int, 3>;

std::vector<int> shuffledDeck(std::mt19937& random);
ThreeCards drawThree(std::vector<int>& deck);

// A ClassicHandType.
int typeOf(const ThreeCards& cards);
// The stronger hand has the higher score; suits do not count.
int scoreOf(const ThreeCards& cards);
// The strongest hand that the wild cards can make.
ThreeCards bestWith(ThreeCards cards, std::array<bool, 3> wild);

}  // namespace practice
