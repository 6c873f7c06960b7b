#pragma once

#include "rooms/common/Card.h"

// A three-card hand. With more cards, the three highest count.
struct HoleCards {
    static constexpr int kStrongest = 6;

    void add_card(int byte) { cards.emplace_back(byte); }
    void clear() { *this = {}; }
    bool isComplete() const { return cards.size() >= 3; }

    void sort() { Card::sort_by_descending(cards); }
    // Sorts and classifies a complete hand; a pair goes first.
    void analysis();

    // A hint from 1 to kStrongest at how the hand stands against that many players, or 0 if it is not
    // complete. `givenType` is the server's ClassicHandType, or 0 to work it out.
    int get_card_strength(int players, int givenType, int gameId);

    std::vector<Card> cards;
    int handType = 0;
    int strength = 0;
};
