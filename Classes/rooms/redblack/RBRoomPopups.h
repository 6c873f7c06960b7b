#pragma once

#include "Utils/Json.h"
#include "rooms/common/RoomChatlayer.h"
#include "rooms/common/RoomPopup.h"

// The table chat of this room: its own phrases, and it stays open after sending.
inline constexpr ChatOptions kRedBlackChat{.name = "RBRoomChatlayer",
                                           .phraseKeys = "preset_fast_rb_",
                                           .phraseCount = 11,
                                           .closesAfterSending = false,
                                           .clicksWhenMoving = true};

// The trend of the last rounds, one marker each, the newest marked as new.
class RBRoomHistoryLayer : public Screen {
public:
    static constexpr int kMostMarkers = 50;

    RBRoomHistoryLayer();
    static RBRoomHistoryLayer* create() { return engine::make<RBRoomHistoryLayer>(); }

    // The whole history of a table, oldest first, in place of what the strip showed.
    void setData(const Json::Value& history);
    // An entry is the "seatid_win" of a round: red or black by its first area, with the bonus dot when
    // it has two. An empty one is no round.
    void refresh(const Json::Value& entry, bool isNew);

private:
    engine::ListView* list_;
};

// The winners of the round and the player's own prize. It closes itself after a few seconds.
class RBRoomSummaryLayer : public PoppingPopup {
public:
    static constexpr PopupSlot kSlot{.name = "RBRoomSummaryLayer", .z = 50};

    RBRoomSummaryLayer();
    static RBRoomSummaryLayer* startRBRoomSummaryLayer() { return openOnce<RBRoomSummaryLayer>(kSlot); }
    static void stopRBRoomSummaryLayer();

    void setData(const Json::Value& winners, std::int64_t myPrize);
    void removeSelf();

private:
    static constexpr int kShownRows = 3;

    void updateTime();

    int countdown_ = 6;
    Json::Value winners_;
};

class RBRoomBacklayer : public RoomMenu {
public:
    static constexpr PopupSlot kSlot{.tag = 321};

    RBRoomBacklayer();
    static RBRoomBacklayer* startRBRoomBacklayer() { return openOnce<RBRoomBacklayer>(kSlot); }
};

// The rules of the game, on one page.
class RBRoomHelplayer : public PoppingPopup {
public:
    RBRoomHelplayer();
    static RBRoomHelplayer* startRBRoomHelplayer() {
        return openOnce<RBRoomHelplayer>({.name = "RBRoomHelplayer"});
    }
};
