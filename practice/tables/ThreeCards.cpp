/*
 * Encodes, deals and ranks three-card hands, and finds the best hand that wild cards can make. A
 * card is a number with the suit in the high four bits and the face from 1 to 13 in the low four.
 * Ranking rests on HoleCards, and bestWith() picks by scoreOf().
 */
#include "practice/tables/ThreeCards.h"

#include <algorithm>

#include "rooms/classic/HoleCards.h"

namespace practice {
namespace {

constexpr int kSuits = 4;
constexpr int kSuitStep = 0x10;

HoleCards analysed(const ThreeCards& cards) {
    HoleCards hand;
    for (const int card : cards) hand.add_card(card);
    hand.analysis();
    return hand;
}

// The face in the suit of a card already held, or in the next suit if the hand has that very card.
int standIn(int face, const ThreeCards& held) {
    int card = Card(std::ranges::max(held)).suit * kSuitStep + face;
    while (std::ranges::count(held, card) > 0) card = (card + kSuitStep) % (kSuits * kSuitStep);
    return card;
}

}  // namespace

std::vector<int> shuffledDeck(std::mt19937& random) {
    std::vector<int> deck;
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int face = 1; face <= Card::kKing; ++face) deck.push_back(suit * kSuitStep + face);
    }
    std::ranges::shuffle(deck, random);
    return deck;
}

ThreeCards drawThree(std::vector<int>& deck) {
    ThreeCards cards{};
    // The deck must hold at least three cards.
    std::copy(deck.end() - cards.size(), deck.end(), cards.begin());
    deck.resize(deck.size() - cards.size());
    return cards;
}

int typeOf(const ThreeCards& cards) {
    return analysed(cards).handType;
}

int scoreOf(const ThreeCards& cards) {
    const HoleCards hand = analysed(cards);
    // Stronger types have lower numbers, so the subtraction turns them round. Each face then takes
    // four bits, which makes the type outweigh the faces.
    int score = HAND_HIGH_CARD - hand.handType;
    for (const Card& card : hand.cards) score = score * 16 + card.face;
    return score;
}

ThreeCards bestWith(ThreeCards cards, std::array<bool, 3> wild) {
    const auto open = std::ranges::find(wild, true);
    if (open == wild.end()) return cards;
    // Blanked so that a wild card's own value affects neither the suit nor the duplicate check.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (wild[i]) cards[i] = 0;
    }
    *open = false;

    std::vector<ThreeCards> options;
    for (int face = 1; face <= Card::kKing; ++face) {
        ThreeCards tried = cards;
        tried[open - wild.begin()] = standIn(face, cards);
        // Each call settles one wild card, trying 13 faces.
        options.push_back(bestWith(tried, wild));
    }
    return std::ranges::max(options, {}, scoreOf);
}

}  // namespace practice
