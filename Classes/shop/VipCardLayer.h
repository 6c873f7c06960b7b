#pragma once

#include <json/forwards.h>

#include "ui/Popup.h"

// The silver and the gold membership card: buying one, and collecting its daily chips.
class VipCardLayer : public Popup {
public:
    VipCardLayer();

    static VipCardLayer* create() { return engine::make<VipCardLayer>(); }
    static VipCardLayer* startVipCard() { return openOnScene<VipCardLayer>(0); }

private:
    struct Card;

    void initview();
    void showTerms(const Card& card);
    void showState(const Card& card);
    void onButtonCallBack(const Card& card);
    void exchangeVip(int index);
    void getBonusVip(int index);
    void onGetVipBonusResponse(const Json::Value& result);

    // What the answers change in the model, whether or not the screen is still open.
    static void onExchangeVipResponse(const Json::Value& result);
    static void takeBonus(const Json::Value& result);
    static void takeBonusStates(const Json::Value& result);
};
