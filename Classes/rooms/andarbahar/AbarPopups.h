#pragma once

#include "rooms/common/SeatedPopups.h"

// The table's limits.
class AbInfolayer : public TableInfoBox {
public:
    struct Limits {
        int minimumBet;
        int maximumBet;
        int maximumPayout;
    };

    explicit AbInfolayer(const Limits& limits);
    // The one on screen keeps the amounts of its opening.
    static AbInfolayer* startRoomInfolayer(const Limits& limits) {
        return openOnce<AbInfolayer>(kSlot, limits);
    }
};

// Three pages of rules.
class AbHelplayer : public RulesPages {
public:
    AbHelplayer();
    static AbHelplayer* startRoomHelplayer() { return openOnce<AbHelplayer>({.name = "AbHelplayer"}); }
};

class AbBacklayer : public SeatedRoomMenu {
public:
    static constexpr PopupSlot kSlot{.tag = 318};

    AbBacklayer();
    static AbBacklayer* startRoomBacklayer() { return openOnce<AbBacklayer>(kSlot); }
};
