#pragma once

#include <json/forwards.h>

#include <cstdint>

#include "ui/Popup.h"

// What the lobby's piggy bank and the rooms' panel share: the savings, and opening the bank for diamonds.
class PiggyBase : public Popup {
protected:
    enum Opening { kAfterVideo = 1, kForDiamonds = 2 };

    // A player short of diamonds gets the shop as a child at `shopZ`.
    PiggyBase(std::string_view layout, bool springsOpen, int shopZ);

    void init() override { initview(); }
    virtual void initview();
    virtual void celebrate(std::int64_t /*chips*/) {}
    void getPiggyReward(Opening index);

private:
    // What the answer changes in the model, whether or not the pop-up is still open.
    static void takePiggyReward(const Json::Value& result);
    void onGetPiggyRewardResponse(const Json::Value& result);
};

// The lobby's piggy bank, which also opens for a video.
class PiggyLayer : public PiggyBase {
public:
    PiggyLayer();

    static PiggyLayer* create() { return engine::make<PiggyLayer>(); }
    static PiggyLayer* startPiggy() { return openOnScene<PiggyLayer>(0); }

private:
    void initview() override;
    void celebrate(std::int64_t chips) override;
    void notifiAdCallback();
};

// How the piggy bank works.
class PiggyInfoLayer : public Popup {
public:
    PiggyInfoLayer();

    static PiggyInfoLayer* create() { return engine::make<PiggyInfoLayer>(); }
    static PiggyInfoLayer* startPiggyInfo() { return openOnScene<PiggyInfoLayer>(0); }
};

// The panel beside a room's piggy button. A touch anywhere else closes it.
class PiggyMiniLayer : public PiggyBase {
public:
    PiggyMiniLayer();

    static PiggyMiniLayer* create() { return engine::make<PiggyMiniLayer>(); }
    static PiggyMiniLayer* startPiggyMini(engine::Vec2 buttonPosition);

    void resetPos(engine::Vec2 buttonPosition);
};
