#pragma once

#include <cstdint>

#include "ui/Popup.h"

// The seven-day login reward: today's chips are taken as they are, or doubled after a video.
class BonusLayer : public Popup {
public:
    BonusLayer();

    static BonusLayer* create() { return engine::make<BonusLayer>(); }
    // The caller adds it to a parent.
    static BonusLayer* startBonusLayer() { return create(); }

    void close() override;

private:
    void initVideoButton();
    void initDay(int day, std::int64_t chips);
    void getChips();
    void showTaken();
    void onChipsActions();

    int today_;
    // Null unless today's reward is waiting.
    engine::Button* todayButton_ = nullptr;
    engine::Button* videoButton_ = button("Button_9");
};
