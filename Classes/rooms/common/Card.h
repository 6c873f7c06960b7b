#pragma once

#include <string>
#include <vector>

// Three-card hands, strongest first.
enum ClassicHandType {
    HAND_TRAIL = 1,
    HAND_PURE_SEQUENCE = 2,
    HAND_SEQUENCE = 3,
    HAND_COLOR = 4,
    HAND_PAIR = 5,
    HAND_HIGH_CARD = 6,
};

// A card byte holds the suit in its high four bits and the face in its low four, with the ace as 1.
struct Card {
    static constexpr int kKing = 13;
    static constexpr int kAce = 14;
    static constexpr int kFaceDown = 0x00;
    static constexpr int kJoker = 0x0f;

    Card() = default;
    explicit Card(int byte) { set_value(byte); }

    void set_value(int byte);

    // By face, then by suit: 1 when `a` ranks above `b`, -1 when below.
    static int compare(const Card& a, const Card& b);
    static bool greater_callback(const Card& a, const Card& b) { return compare(a, b) == 1; }
    static void sort_by_descending(std::vector<Card>& cards);

    int face = 0;  // 2 to 14, ace high
    int suit = 0;
    int value = 0;
};

inline constexpr char kCardBackPicture[] = "Common/card_back.png";

// A byte that is no card shows face down.
std::string cardPicture(int byte);
