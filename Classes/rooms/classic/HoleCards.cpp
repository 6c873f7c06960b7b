/*
 * Classifies a three-card hand and rates it for the strength meter. The type comes from the server
 * or from analysis, and the first matching row of a rating table gives the level by type, leading
 * face and number of players.
 */
#include "rooms/classic/HoleCards.h"

#include <algorithm>

#include "app/GameTypes.h"

namespace {

// Hands of the type, from that face up, reach these levels against two, three and more players.
struct Rating {
    ClassicHandType type;
    int lowestFace;
    int levels[3];
};

// Rows of one type must go from the highest face down, because the first match wins. A pair of
// face 11 passes over the row for 13 and takes the one for 10: level 4, 3 or 2.
constexpr Rating kRatings[] = {
    {HAND_TRAIL, 0, {6, 6, 6}},      {HAND_PURE_SEQUENCE, 0, {6, 6, 6}}, {HAND_SEQUENCE, 0, {5, 5, 4}},
    {HAND_COLOR, 0, {5, 4, 3}},      {HAND_PAIR, 13, {5, 4, 3}},         {HAND_PAIR, 10, {4, 3, 2}},
    {HAND_PAIR, 7, {3, 2, 2}},       {HAND_PAIR, 0, {2, 2, 1}},          {HAND_HIGH_CARD, 13, {3, 2, 2}},
    {HAND_HIGH_CARD, 10, {2, 1, 1}},
};

// Low hands rate best here. Types above a pair have no row and so get level 1.
constexpr Rating kMuflisRatings[] = {
    {HAND_PAIR, 10, {1, 1, 1}},      {HAND_PAIR, 0, {2, 1, 1}},      {HAND_HIGH_CARD, 13, {2, 1, 1}},
    {HAND_HIGH_CARD, 10, {3, 3, 2}}, {HAND_HIGH_CARD, 8, {4, 4, 3}}, {HAND_HIGH_CARD, 6, {5, 5, 5}},
    {HAND_HIGH_CARD, 0, {6, 6, 6}},
};

// A hand that no rating covers has the lowest level.
int levelIn(const auto& ratings, int type, int face, int players) {
    for (const Rating& rating : ratings) {
        if (rating.type == type && face >= rating.lowestFace)
            return rating.levels[players == 2 ? 0 : players == 3 ? 1 : 2];
    }
    return 1;
}

}  // namespace

void HoleCards::analysis() {
    if (!isComplete()) return;
    sort();
    const Card high = cards[0];
    const Card middle = cards[1];
    const Card low = cards[2];
    const bool suited = high.suit == middle.suit && middle.suit == low.suit;
    // The second case lets ace, 3, 2 count as a row although the ace sorts first.
    const bool inRow = middle.face == low.face + 1 &&
                       (high.face == middle.face + 1 || (high.face == Card::kAce && low.face == 2));

    // In sorted cards, equal ends mean that all three are equal.
    if (high.face == low.face) {
        handType = HAND_TRAIL;
    } else if (suited) {
        handType = inRow ? HAND_PURE_SEQUENCE : HAND_COLOR;
    } else if (inRow) {
        handType = HAND_SEQUENCE;
    } else {
        handType = high.face == middle.face || middle.face == low.face ? HAND_PAIR : HAND_HIGH_CARD;
        // 9, 5, 5 becomes 5, 5, 9; cards beyond the third keep their places.
        if (middle.face == low.face) std::rotate(cards.begin(), cards.begin() + 1, cards.begin() + 3);
    }
}

int HoleCards::get_card_strength(int players, int givenType, int gameId) {
    if (!isComplete()) return 0;
    sort();
    if (givenType == 0) analysis();
    // Holds a type outside the known range to its nearest end, so a number past the high card is
    // rated as a high card.
    const int type = std::clamp<int>(givenType == 0 ? handType : givenType, HAND_TRAIL, HAND_HIGH_CARD);
    const int face = cards.front().face;
    strength = gameId == GAME_MUFLIS ? levelIn(kMuflisRatings, type, face, players)
                                     : levelIn(kRatings, type, face, players);
    return strength;
}
