#pragma once

#include "ui/Popup.h"

// The lobby's offers of chips for a video. Every button closes its pop-up; the lobby collects the reward.

// Tells how many chips the day's videos can bring.
class FreeChipsLayer : public Popup {
public:
    FreeChipsLayer();

    static FreeChipsLayer* create() { return engine::make<FreeChipsLayer>(); }
    static FreeChipsLayer* startFreeChips() { return openOnScene<FreeChipsLayer>(0); }
};

// For a player who cannot afford a table: a video or the shop.
class ChipsLessLayer : public Popup {
public:
    // What the callback hears.
    static constexpr int kShopChosen = 2;

    ChipsLessLayer();

    static ChipsLessLayer* create() { return engine::make<ChipsLessLayer>(); }
    static ChipsLessLayer* startChipsLess() { return openOnScene<ChipsLessLayer>(0); }

    // The chips that the table asks for.
    void setData(int minimum);
    void setFunction(std::function<void(int)> callback) { callback_ = std::move(callback); }

private:
    std::function<void(int)> callback_;
};

// Follows a rewarded video and offers another.
class FreeChipsGotLayer : public Popup {
public:
    FreeChipsGotLayer();

    static FreeChipsGotLayer* create() { return engine::make<FreeChipsGotLayer>(); }
    static FreeChipsGotLayer* startFreeChips() { return openOnScene<FreeChipsGotLayer>(0); }
};
