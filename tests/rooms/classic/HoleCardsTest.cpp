/*
 * Checks how three-card hands are typed and rated. Cards are bytes with the suit in the high four
 * bits and the face in the low four, from ace as 1 to king as 13. handOf builds a hand from such
 * bytes; its type and card order are read after analysis(), while get_card_strength is called
 * without it.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/GameTypes.h"
#include "rooms/classic/HoleCards.h"

namespace {

HoleCards handOf(std::initializer_list<int> bytes) {
    HoleCards hand;
    for (const int byte : bytes) hand.add_card(byte);
    return hand;
}

std::vector<int> deck() {
    std::vector<int> cards;
    for (int suit = 0; suit < 4; ++suit) {
        for (int face = 1; face <= Card::kKing; ++face) cards.push_back(suit * 0x10 + face);
    }
    return cards;
}

TEST(HoleCards, EveryHandOfTheDeckHasItsType) {
    const std::vector<int> cards = deck();
    std::map<int, int> hands;
    // Since a < b < c, each set of three different cards comes up once: 52 * 51 * 50 / 6 = 22100
    // hands.
    for (size_t a = 0; a < cards.size(); ++a) {
        for (size_t b = a + 1; b < cards.size(); ++b) {
            for (size_t c = b + 1; c < cards.size(); ++c) {
                HoleCards hand = handOf({cards[a], cards[b], cards[c]});
                hand.analysis();
                ++hands[hand.handType];
            }
        }
    }
    // The counts add up to those 22100. There are 12 runs, from A 2 3 to Q K A, so 12 * 4 = 48 in
    // one suit and 12 * (64 - 4) = 720 in mixed suits. Comparing whole maps also fails on a type
    // not listed.
    EXPECT_EQ(hands, (std::map<int, int>{{HAND_TRAIL, 52},
                                         {HAND_PURE_SEQUENCE, 48},
                                         {HAND_SEQUENCE, 720},
                                         {HAND_COLOR, 1096},
                                         {HAND_PAIR, 3744},
                                         {HAND_HIGH_CARD, 16440}}));
}

TEST(HoleCards, AcesRunBothWaysAndAPairLeadsWithItsFace) {
    HoleCards low = handOf({0x01, 0x12, 0x23});  // A 2 3
    low.analysis();
    EXPECT_EQ(low.handType, HAND_SEQUENCE);
    HoleCards high = handOf({0x0c, 0x0d, 0x01});  // Q K A, one suit
    high.analysis();
    EXPECT_EQ(high.handType, HAND_PURE_SEQUENCE);
    HoleCards wrapped = handOf({0x0d, 0x11, 0x22});  // K A 2 is no run
    wrapped.analysis();
    EXPECT_EQ(wrapped.handType, HAND_HIGH_CARD);

    // The king is dealt first, and sorting by face from the top would leave it there; the pair has
    // to move ahead of it.
    HoleCards pair = handOf({0x0d, 0x05, 0x15});
    pair.analysis();
    ASSERT_EQ(pair.handType, HAND_PAIR);
    EXPECT_EQ(pair.cards[0].face, 5);
    EXPECT_EQ(pair.cards[1].face, 5);
    EXPECT_EQ(pair.cards[2].face, Card::kKing);
}

TEST(HoleCards, StrengthNeedsThreeCardsAndFollowsTheTableAndTheGame) {
    HoleCards two = handOf({0x01, 0x11});
    EXPECT_EQ(two.get_card_strength(2, 0, GAME_REGULAR), 0);

    struct Case {
        std::initializer_list<int> cards;
        int players;
        int gameId;
        int level;
    };
    // An initializer_list only points at its array. Here the arrays live as long as this aggregate
    // does; in a std::vector<Case> filled the same way they would dangle.
    const Case cases[] = {
        {{0x01, 0x11, 0x21}, 5, GAME_REGULAR, 6},  // trail
        {{0x02, 0x13, 0x25}, 2, GAME_REGULAR, 1},  // 5 high
        {{0x0d, 0x12, 0x25}, 2, GAME_REGULAR, 3},  // king high against one
        {{0x0d, 0x12, 0x25}, 4, GAME_REGULAR, 2},
        {{0x01, 0x11, 0x25}, 3, GAME_REGULAR, 4},  // pair of aces, rated by its highest card
        {{0x02, 0x13, 0x25}, 2, GAME_MUFLIS, 6},   // the lowest hand is the best there
        {{0x01, 0x11, 0x21}, 2, GAME_MUFLIS, 1},
        {{0x0c, 0x12, 0x25}, 2, GAME_MUFLIS, 3},
        {{0x01, 0x12, 0x23, 0x3d}, 2, GAME_JOKER, 3},  // of four cards the three highest count
    };
    for (const Case& each : cases) {
        HoleCards hand = handOf(each.cards);
        EXPECT_EQ(hand.get_card_strength(each.players, 0, each.gameId), each.level)
            << each.players << " players, game " << each.gameId << ", card " << *each.cards.begin();
    }

    // The server's type counts, and the highest card rates the pair.
    HoleCards given = handOf({0x0d, 0x05, 0x15});
    EXPECT_EQ(given.get_card_strength(3, HAND_PAIR, GAME_REGULAR), 4);
    EXPECT_EQ(given.strength, 4);
}

}  // namespace
