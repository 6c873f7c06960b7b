#pragma once

#include "rooms/common/Card.h"

// Hold'em cards follow the byte rule and the order of every other card.
using TexasCard = Card;

enum TexasHandType {
    TEXAS_HIGH_CARD = 1,
    TEXAS_ONE_PAIR = 2,
    TEXAS_TWO_PAIR = 3,
    TEXAS_THREE_OF_A_KIND = 4,
    TEXAS_STRAIGHT = 5,
    TEXAS_FLUSH = 6,
    TEXAS_FULL_HOUSE = 7,
    TEXAS_FOUR_OF_A_KIND = 8,
    TEXAS_STRAIGHT_FLUSH = 9,
    TEXAS_ROYAL_FLUSH = 10,
};

// The player's two hole cards and the community cards, and the best poker hand among them. It exists
// for the strength meter; the server decides every showdown.
struct TexasHoleCards {
    static constexpr int kStrongest = 6;
    static constexpr std::size_t kMostCards = 7;

    // isBoard 0 for a hole card, anything else for a community card. A byte that is no card, and any
    // card past the seventh, is left out.
    void add_card(int byte, int isBoard);
    void clear();
    void clear_front() { bestFive.clear(); }
    void sort();

    // Finds handType and bestFive; with fewer than five cards the type is 0.
    void analysis();
    bool is_royalflush();
    bool is_straightflush();
    bool is_fourofakind();
    bool is_fullhouse();
    // Mode 0 takes the flush from all cards; mode 1 only asks whether bestFive is of one suit.
    bool is_flush(int mode);
    // Mode 0 looks at every run; the others are the checks of the candidate table, one or two each.
    bool is_straight(int mode);
    bool is_threeofakind();
    bool is_twopair();
    bool is_onepair();

    // The level of exactly two hole cards; -1 and nothing changed with any other number of cards.
    int is_two_cards(int players);
    // The meter level, 1 to kStrongest, against that many players still in the hand.
    int get_card_strength(int players);

    std::vector<TexasCard> ownCards;
    std::vector<TexasCard> boardCards;
    std::vector<TexasCard> allCards;
    std::vector<TexasCard> bestFive;
    int handType = 0;
    int strength = 0;

private:
    // Equal faces from position `first` to `last` of the sorted cards; false past the last card.
    bool equal(std::size_t first, std::size_t last) const;
    // The cards at those positions, then the highest others until there are five.
    void takeWithKickers(std::initializer_list<std::size_t> positions);
};
