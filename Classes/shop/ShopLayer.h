#pragma once

#include <json/value.h>

#include "ui/Popup.h"

enum ShopPage { SHOP_CHIPS = 0, SHOP_DIAMONDS = 1, SHOP_FREE_CHIPS = 2 };

// The store: chips, diamonds and the gift-code box. A buy button only starts the order; the new
// balances arrive with "RefreshMyInfo".
class ShopLayer : public Popup {
public:
    // What the callback hears.
    static constexpr int kClosed = 1;

    explicit ShopLayer(int page);

    static ShopLayer* create(int page) { return engine::make<ShopLayer>(page); }
    // Whether the player has that many diamonds; if not, says so and opens the diamonds page on the parent.
    static bool requireDiamonds(int price, engine::Node* parent, int z);

    void setFunction(std::function<void(int)> callback) { callback_ = std::move(callback); }
    void close() override;

private:
    void onEnter() override;
    void RefreshMyInfo();

    void getGoodslist();
    void onGoodsListResponse(const Json::Value& goods);
    void requestskuDetailsList();
    void notifiPurchasesskuDetails(const std::string& text);
    void onWaitDetailsAction();
    void stopWaiting();

    void buildAllPages();
    void buildFreeChipsOnly();
    void initGoldView();
    void initDiamondView();
    void initCannonView();
    void showView();

    void getChipsByLuckcode();
    static void onGiftCodeGetResponse(const Json::Value& result);

    int page_;
    Json::Value goods_;
    int waitTicks_ = 0;
    // Empty until the store has named a price.
    std::optional<int> ticksSinceDetail_;
    engine::Weak<engine::Node> waitSpinner_;
    std::function<void(int)> callback_;
    engine::EditBox* codeField_ = widget<engine::EditBox>("TextField_1");
};
