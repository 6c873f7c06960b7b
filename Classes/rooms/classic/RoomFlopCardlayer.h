#pragma once

#include <json/forwards.h>

#include <array>

#include "rooms/common/RoomPopup.h"

// The side bet on three cards that the server turns up at once. It sends nothing itself.
class RoomFlopCardlayer : public SlidingPopup {
public:
    // The stakes are a quarter, a half and all of the base.
    explicit RoomFlopCardlayer(int base);
    static RoomFlopCardlayer* startFlopCardlayer(int base);
    // Null while it is not open.
    static RoomFlopCardlayer* getInstance();

    void setCallBack(std::function<void(int stake)> callback) { betCallback_ = std::move(callback); }
    void setFlopResult(const Json::Value& result);

private:
    static constexpr int kButtonCount = 3;

    void showPayouts();
    int stakeOf(int button) const { return baseStake_ >> (kButtonCount - 1 - button); }
    void onBtnClicked(int button);
    void setGameSideBtn(int button);
    void awaitResult(int button);
    void becomeReady();
    void flipCard(int index, int card, bool highlighted);

    std::array<engine::Button*, kButtonCount> betButtons_{};
    engine::Node* cardsNode_;
    int baseStake_;
    bool betReady_ = true;
    std::function<void(int)> betCallback_;
};
