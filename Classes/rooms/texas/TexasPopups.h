#pragma once

#include <json/value.h>

#include <cstdint>

#include "rooms/common/SeatedPopups.h"

namespace engine {
class RangeSlider;
}

class TexasBacklayer : public SeatedRoomMenu {
public:
    static constexpr PopupSlot kSlot{.tag = 318};

    TexasBacklayer();
    static TexasBacklayer* startRoomBacklayer() { return openOnce<TexasBacklayer>(kSlot); }
};

// The rules of hold'em, one tall picture in the list of the rules page.
class TexasHelplayer : public RulesPages {
public:
    static constexpr PopupSlot kSlot{.name = "TexasHelplayer"};

    TexasHelplayer();
    static TexasHelplayer* startRoomHelplayer() { return openOnce<TexasHelplayer>(kSlot); }

private:
    void buildContentView();
};

// The blinds, the buy-in range and the pot limit of the table.
class TexasInfolayer : public PoppingPopup {
public:
    static constexpr PopupSlot kSlot{.tag = 315, .z = 100};

    // The data has "pot_limit", "small_blind", "big_blind", "small_buyin" and "big_buyin".
    explicit TexasInfolayer(const Json::Value& data);
    static TexasInfolayer* startRoomInfolayer(const Json::Value& data) {
        return openOnce<TexasInfolayer>(kSlot, data);
    }
    static void stopRoomInfolayer();
};

// Picks the chips to bring to a seat, in big blinds above the least buy-in, capped by the balance.
// The slider's value is remembered for the next time.
class TexasBuylayer : public PoppingPopup {
public:
    static constexpr PopupSlot kSlot{.tag = 316, .z = 100};
    static constexpr int kDefaultStart = 65;

    // The data has the tapped "seatid" view, "small_blind", "big_blind", "small_buyin", "big_buyin". A
    // dialog that is open already is returned as it is.
    explicit TexasBuylayer(const Json::Value& data);
    static TexasBuylayer* startBuylayer(const Json::Value& data) {
        return openOnce<TexasBuylayer>(kSlot, data);
    }
    static void stopBuylayer();

    void setCallBakcFunction(std::function<void(int view, std::int64_t amount)> callback) {
        joinCallback_ = std::move(callback);
    }

    std::int64_t stake() const { return stake_; }

private:
    void consliderBuyCallBack(float value);
    void handlerAdd();
    void handlerLess();
    void handlerJoin();
    void setStake(std::int64_t stake);
    int step() const;
    int top() const;

    std::function<void(int, std::int64_t)> joinCallback_;
    engine::RangeSlider* slider_ = nullptr;
    engine::Button* lessButton_;
    engine::Button* addButton_;
    engine::Label* stakeText_;
    std::int64_t stake_ = 0;
    int smallBlind_ = 0;
    int bigBlind_ = 0;
    int smallBuyin_ = 0;
    int bigBuyin_ = 0;
    int seatView_ = 0;
    float affordable_ = 0;
};
