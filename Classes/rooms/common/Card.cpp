/*
 * Decodes card bytes, orders cards and names their pictures.
 */
#include "rooms/common/Card.h"

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <utility>

void Card::set_value(int byte) {
    value = byte;
    suit = byte >> 4;
    face = byte & 0x0f;
    // 0x31 gives suit 3 and face 1 + 13 = 14, so the ace outranks the king.
    if (face < 2) face += kKing;
}

int Card::compare(const Card& a, const Card& b) {
    const auto order = std::pair(a.face, a.suit) <=> std::pair(b.face, b.suit);
    return std::is_gt(order) ? 1 : std::is_lt(order) ? -1 : 0;
}

void Card::sort_by_descending(std::vector<Card>& cards) {
    std::sort(cards.begin(), cards.end(), greater_callback);
}

std::string cardPicture(int byte) {
    const int face = byte & 0x0f;
    // 0x1d passes, while 0x1e and 0x41 fall back to card_00.png.
    const bool inDeck = byte > 0 && byte < 0x40 && face >= 1 && face <= Card::kKing;
    return fmt::format("Common/card_{:02x}.png", inDeck || byte == Card::kJoker ? byte : Card::kFaceDown);
}
