#pragma once

#include "rooms/common/RoomPopup.h"

class RoomBacklayer : public RoomMenu {
public:
    RoomBacklayer();
    static RoomBacklayer* startRoomBacklayer() { return openOnce<RoomBacklayer>(kSlot); }
};

// The rules of the game. Null while the variant's rule is open in their place.
class RoomHelplayer : public RulesPages {
public:
    RoomHelplayer() : RulesPages("ClassicGame/HelpLayer/helpLayer.csb") {}
    static RoomHelplayer* startRoomHelplayer() { return openOnce<RoomHelplayer>(kRulesSlot); }
};

// The special rule of a variant. Null while the game's rules are open in its place.
class RoomHelpInfolayer : public PoppingPopup {
public:
    RoomHelpInfolayer();
    static RoomHelpInfolayer* startRoomHelpInfolayer();
};

class RoomInfolayer : public TableInfoBox {
public:
    struct Limits {
        int bootAmount;
        int maxBlinds;
        int chaalLimit;
        int potLimit;
    };

    explicit RoomInfolayer(const Limits& limits);
    static RoomInfolayer* startRoomInfolayer(const Limits& limits) {
        return openOnce<RoomInfolayer>(kSlot, limits);
    }
};

// Asks whether the player accepts a side show. It answers once: 1 or 0, and 0 when the time is up.
class RoomSideshowLayer : public PoppingPopup {
public:
    RoomSideshowLayer();
    static RoomSideshowLayer* startRoomSideshowLayer() { return openOnce<RoomSideshowLayer>({.tag = 323}); }

    // Shows who asks, and starts the countdown anew.
    void myInitName(const std::string& name, int seconds);
    void setCallBakcFunction(std::function<void(int accept)> callback) { callback_ = std::move(callback); }

private:
    void updateTime();
    void showSecondsLeft();
    void answer(int accept);

    std::function<void(int)> callback_;
    int secondsLeft_ = 0;
};
