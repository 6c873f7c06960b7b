#pragma once

// The "action" of a bet request and of its answers.
enum ClassicBetAction {
    CLASSIC_ACTION_CHAAL = 2001,
    CLASSIC_ACTION_SHOW = 2002,
    CLASSIC_ACTION_POT_LIMIT = 2003,  // only from the server
    CLASSIC_ACTION_SIDE_SHOW = 2004,
    CLASSIC_ACTION_SIDE_SHOW_REPLY = 2005,
    CLASSIC_ACTION_SEE = 2006,
    CLASSIC_ACTION_PACK = 2007,
};

// A player's "status": during a round 0 means still in it, at its end the winner.
enum ClassicStatus { STATUS_IN_ROUND = 0, STATUS_WON = 0, STATUS_PACKED = 1, STATUS_LOST_SHOW = 2 };

inline constexpr int kHandSize = 3;

// Which cards stand for any other.
enum class Wild {
    None,
    FirstCard,  // the joker tables: every hand's first card
    HukamFace,  // those of the face turned up at the deal
    Ak47,       // aces, kings, fours and sevens
};

// What sets one of the seven classic games apart.
struct Variant {
    int gameId;
    Wild wild;
    bool isPrivate;
    const char* nameKey;
    const char* modeKey;
    const char* background;  // null: the layout's own
    // The variant's special rule; null when there is nothing to explain.
    const char* rulePicture = nullptr;
    const char* ruleKeys[2] = {};

    // Any other game counts as the regular one.
    static const Variant& of(int gameId);

    // For the two variants in which a card is wild by its face.
    bool isWildCard(int cardByte, int hukamFace) const;
};
