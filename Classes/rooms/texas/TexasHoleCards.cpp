/*
 * Finds the best five cards among hole and board cards and rates them. add_card collects the
 * cards, analysis sorts them from high to low and tries the hand types from the strongest down,
 * and the first test that holds leaves its cards in bestFive. The tests need sorted cards, because
 * they look for equal faces side by side and take the first match as the highest.
 * get_card_strength runs analysis and reads a level from the hand type and the number of players,
 * while two cards alone are rated by their faces.
 */
#include "rooms/texas/TexasHoleCards.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kSuits = 4;
constexpr int kHandSize = 5;
constexpr int kTwo = 2;
constexpr int kFive = 5;

// Five cards, each face one below the one before, from `first`.
bool isRun(const std::vector<TexasCard>& cards, std::size_t first) {
    // Too few cards from `first` on means no run, so callers may try a start without checking the
    // size.
    if (first + kHandSize > cards.size()) return false;
    for (std::size_t i = first + 1; i < first + kHandSize; ++i) {
        if (cards[i].face != cards[i - 1].face - 1) return false;
    }
    return true;
}

// The last four are 5, 4, 3, 2 under an ace at the head.
bool isWheel(const std::vector<TexasCard>& cards) {
    const std::size_t n = cards.size();
    // In A K 9 5 4 3 2 the ace leads and the last four fit, although other cards stand between
    // them.
    if (n < kHandSize || cards.front().face != Card::kAce) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (cards[n - 4 + i].face != kFive - static_cast<int>(i)) return false;
    }
    return true;
}

void takeRun(const std::vector<TexasCard>& cards, std::size_t first, std::vector<TexasCard>& into) {
    into.assign(cards.begin() + static_cast<long>(first),
                cards.begin() + static_cast<long>(first + kHandSize));
}

void takeWheel(const std::vector<TexasCard>& cards, std::vector<TexasCard>& into) {
    into.assign(cards.end() - 4, cards.end());
    // The ace goes to the end as the lowest card, giving 5 4 3 2 A. The front is then the 5, which
    // keeps is_royalflush from taking this hand for an ace-high one.
    into.push_back(cards.front());
}

}  // namespace

void TexasHoleCards::add_card(int byte, int isBoard) {
    // The bits above the lowest four are the suit: 0x35 has suit 3 and is taken, 0x45 would have
    // suit 4 and is dropped. The tests use the suit as an index into arrays of kSuits, so this
    // check protects them. Cards beyond kMostCards are dropped too.
    if (byte <= 0 || (byte >> 4) >= kSuits || allCards.size() >= kMostCards) return;
    const TexasCard card(byte);
    // Each card is held twice, in the full list and in the own or board list.
    allCards.push_back(card);
    (isBoard == 0 ? ownCards : boardCards).push_back(card);
}

void TexasHoleCards::clear() {
    ownCards.clear();
    boardCards.clear();
    allCards.clear();
    bestFive.clear();
    handType = 0;
    strength = 0;
}

void TexasHoleCards::sort() {
    TexasCard::sort_by_descending(allCards);
    TexasCard::sort_by_descending(boardCards);
    TexasCard::sort_by_descending(ownCards);
}

void TexasHoleCards::analysis() {
    sort();
    // With fewer than five cards there is no hand type, and bestFive keeps what it held.
    if (allCards.size() < kHandSize) {
        handType = 0;
        return;
    }
    // The order decides the result, since stronger hands also pass weaker tests: a royal flush is
    // a straight flush, and a full house contains three of a kind.
    const std::pair<bool (TexasHoleCards::*)(), TexasHandType> tests[] = {
        {&TexasHoleCards::is_royalflush, TEXAS_ROYAL_FLUSH},
        {&TexasHoleCards::is_straightflush, TEXAS_STRAIGHT_FLUSH},
        {&TexasHoleCards::is_fourofakind, TEXAS_FOUR_OF_A_KIND},
        {&TexasHoleCards::is_fullhouse, TEXAS_FULL_HOUSE},
    };
    for (const auto& [test, type] : tests) {
        if ((this->*test)()) {
            handType = type;
            return;
        }
    }
    if (is_flush(0)) {
        handType = TEXAS_FLUSH;
    } else if (is_straight(0)) {
        handType = TEXAS_STRAIGHT;
    } else if (is_threeofakind()) {
        handType = TEXAS_THREE_OF_A_KIND;
    } else if (is_twopair()) {
        handType = TEXAS_TWO_PAIR;
    } else if (is_onepair()) {
        handType = TEXAS_ONE_PAIR;
    } else {
        handType = TEXAS_HIGH_CARD;
        // After sorting, the first five are the highest.
        bestFive.assign(allCards.begin(), allCards.begin() + kHandSize);
    }
}

bool TexasHoleCards::is_royalflush() {
    if (!is_straightflush()) return false;
    // is_straightflush returns the highest run, so a look at its first card is enough. If it is no
    // ace, bestFive is emptied and analysis finds the hand again with the next test.
    if (bestFive.front().face == Card::kAce) return true;
    bestFive.clear();
    return false;
}

// Sought among the cards of the flush suit alone: a run that mixes suits is no straight flush, however
// the suits of its faces happen to sort.
bool TexasHoleCards::is_straightflush() {
    bestFive.clear();
    std::array<int, kSuits> count{};
    for (const TexasCard& card : allCards) ++count[card.suit];
    const auto suit = std::ranges::find_if(count, [](int n) { return n >= kHandSize; });
    if (suit == count.end()) return false;
    std::vector<TexasCard> suited;
    for (const TexasCard& card : allCards) {
        if (card.suit == suit - count.begin()) suited.push_back(card);
    }
    // Starts at the highest card, so K Q J 10 9 8 of one suit gives the run from the king. The
    // wheel is the lowest straight and is tried only after this loop.
    for (std::size_t first = 0; first + kHandSize <= suited.size(); ++first) {
        if (isRun(suited, first)) {
            takeRun(suited, first, bestFive);
            return true;
        }
    }
    if (!isWheel(suited)) return false;
    takeWheel(suited, bestFive);
    return true;
}

// Both ends are included. A `last` beyond the cards gives false, which lets the callers walk
// through positions for seven cards even when only five or six are there.
bool TexasHoleCards::equal(std::size_t first, std::size_t last) const {
    if (last >= allCards.size()) return false;
    for (std::size_t i = first + 1; i <= last; ++i) {
        if (allCards[i].face != allCards[first].face) return false;
    }
    return true;
}

// Puts the named cards first and fills up to five with the highest others. For A K 9 9 5 3 2 and
// positions 2 and 3 the result is 9 9 A K 5.
void TexasHoleCards::takeWithKickers(std::initializer_list<std::size_t> positions) {
    bestFive.clear();
    for (const std::size_t at : positions) bestFive.push_back(allCards[at]);
    for (std::size_t at = 0; at < allCards.size() && bestFive.size() < kHandSize; ++at) {
        if (std::ranges::find(positions, at) == positions.end()) bestFive.push_back(allCards[at]);
    }
}

bool TexasHoleCards::is_fourofakind() {
    for (std::size_t first = 0; first <= 3; ++first) {
        if (equal(first, first + 3)) {
            takeWithKickers({first, first + 1, first + 2, first + 3});
            return true;
        }
    }
    return false;
}

bool TexasHoleCards::is_fullhouse() {
    // Each row holds the start of the three and the start of the two. Higher threes come first
    // and, within them, higher pairs. K K 9 9 9 4 4 matches {2, 0} and gives 9 9 9 K K; K K K 9 9
    // 9 2 matches {0, 3} and uses two of the nines.
    constexpr std::pair<std::size_t, std::size_t> kRows[] = {
        {0, 3}, {0, 4}, {0, 5}, {1, 4}, {1, 5}, {2, 0}, {2, 5}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {4, 2},
    };
    for (const auto& [three, two] : kRows) {
        if (equal(three, three + 2) && equal(two, two + 1)) {
            takeWithKickers({three, three + 1, three + 2, two, two + 1});
            return true;
        }
    }
    return false;
}

// Mode 0 looks through all cards and fills bestFive. Mode 1 only asks whether bestFive is already
// of one suit and leaves it alone. Other modes give false.
bool TexasHoleCards::is_flush(int mode) {
    const std::vector<TexasCard>& counted = mode == 1 ? bestFive : allCards;
    if (mode != 0 && mode != 1) return false;
    std::array<int, kSuits> count{};
    for (const TexasCard& card : counted) {
        if (++count[card.suit] < kHandSize) continue;
        if (mode == 1) return true;
        bestFive.clear();
        for (const TexasCard& each : allCards) {
            if (each.suit == card.suit && bestFive.size() < kHandSize) bestFive.push_back(each);
        }
        return true;
    }
    return false;
}

// Mode 0 tries every place for a run; 1, 2 and 3 try one starting place each, and 4 only the
// wheel. Mode 5 tests the five in bestFive, and 6 works as 0 but keeps the last card of each face
// instead of the first.
bool TexasHoleCards::is_straight(int mode) {
    std::vector<TexasCard> candidates;
    if (mode == 5) {
        if (bestFive.size() < kHandSize) return false;
        candidates = bestFive;
    } else {
        for (const TexasCard& card : allCards) {
            // Cards of the same face are reduced to one, or a pair would break the run: K Q Q J 10
            // 9 becomes K Q J 10 9.
            if (candidates.empty() || candidates.back().face != card.face) {
                candidates.push_back(card);
            } else if (mode == 6) {
                candidates.back() = card;  // the lowest suit of the face
            }
        }
    }
    if (candidates.size() < kHandSize) return false;
    const auto in = [mode](std::initializer_list<int> modes) {
        return std::ranges::find(modes, mode) != modes.end();
    };
    // Seven cards leave three possible starts, and the highest is tried first.
    if (in({0, 1, 5, 6}) && isRun(candidates, 0)) {
        if (mode != 5) takeRun(candidates, 0, bestFive);
        return true;
    }
    if (in({0, 2, 6}) && isRun(candidates, 1)) {
        takeRun(candidates, 1, bestFive);
        return true;
    }
    if (in({0, 3, 6}) && isRun(candidates, 2)) {
        takeRun(candidates, 2, bestFive);
        return true;
    }
    // Last, because it is the lowest: A 6 5 4 3 2 has already been taken above as the run from the
    // six.
    if (in({0, 4, 5, 6}) && isWheel(candidates)) {
        takeWheel(candidates, bestFive);
        return true;
    }
    return false;
}

bool TexasHoleCards::is_threeofakind() {
    for (std::size_t first = 0; first <= 4; ++first) {
        if (equal(first, first + 2)) {
            takeWithKickers({first, first + 1, first + 2});
            return true;
        }
    }
    return false;
}

bool TexasHoleCards::is_twopair() {
    for (std::size_t high = 0; high <= 3; ++high) {
        // The second pair starts two places later, so the pairs share no card. With K K 9 9 4 4 2
        // the kings and nines are found first, and a 4 becomes the fifth card.
        for (std::size_t low = high + 2; low <= 5; ++low) {
            if (equal(high, high + 1) && equal(low, low + 1)) {
                takeWithKickers({high, high + 1, low, low + 1});
                return true;
            }
        }
    }
    return false;
}

bool TexasHoleCards::is_onepair() {
    for (std::size_t first = 0; first <= 5; ++first) {
        if (equal(first, first + 1)) {
            takeWithKickers({first, first + 1});
            return true;
        }
    }
    return false;
}

int TexasHoleCards::is_two_cards(int) {
    // Only for exactly two cards; otherwise -1 comes back and strength stays as it was.
    if (allCards.size() != kTwo) return -1;
    sort();
    const int high = allCards[0].face;
    const int low = allCards[1].face;
    if (high == low) {
        // Pairs of kings or aces rate 6, of 11 or 12 rate 5, of 8 to 10 rate 4, and lower ones 3.
        strength = high >= Card::kKing ? 6 : high >= 11 ? 5 : high >= 8 ? 4 : 3;
    } else if (high == Card::kAce) {
        // `high` is the larger face after sorting, so an ace can only stand there: with a king it
        // rates 6, with 11 or 12 it rates 5, with less 4.
        strength = low == Card::kKing ? 6 : low >= 11 ? 5 : 4;
    } else if ((high == 12 || high == 13) && low >= 10) {
        strength = 3;
    } else if (high >= 10 && low <= 9) {
        strength = 2;
    } else {
        strength = 1;
    }
    return 0;
}

int TexasHoleCards::get_card_strength(int players) {
    analysis();
    if (allCards.size() < kHandSize) {
        // Three or four cards are refused by is_two_cards, so strength then keeps its earlier
        // value.
        is_two_cards(players);
        return strength;
    }
    // By hand type, for two players, three, and more.
    constexpr std::array<std::array<int, 3>, 11> kLevels{{
        {0, 0, 0},
        {3, 2, 1},
        {4, 3, 2},
        {5, 4, 3},
        {5, 4, 4},
        {5, 5, 4},
        {6, 6, 5},
        {6, 6, 5},
        {6, 6, 5},
        {6, 6, 6},
        {6, 6, 6},
    }};
    const std::size_t column = players == 2 ? 0 : players == 3 ? 1 : 2;
    // The hand type is the row, so its values must stay within 0 to 10. Type 2 with three players
    // reads row {4, 3, 2} in column 1 and gives 3; no row rises as players are added.
    strength = kLevels[static_cast<std::size_t>(handType)][column];
    return strength;
}
