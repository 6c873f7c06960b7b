/*
 * Shows the chips saved in the piggy bank and opens it for diamonds or, in the full pop-up, after
 * a video. Both ways send one request through getPiggyReward. takePiggyReward writes the answer
 * into the shared game model, and onGetPiggyRewardResponse then redraws the pop-up from that model
 * and celebrates. The small pop-up for rooms shares all this but offers only the diamonds.
 */
#include "shop/PiggyLayer.h"

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/core/Log.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "shop/ShopLayer.h"
#include "shop/Video.h"

using engine::Label;

namespace {

constexpr size_t kLabelBytes = 63;
constexpr size_t kToastBytes = 255;
constexpr int kShopZ = 10;
constexpr int kShopZInRoom = 1000;
constexpr engine::Vec2 kPanelOffset{175, -45};

int rule(std::string_view key) {
    return json::getInt(gameModel().piggyConf, key);
}

std::string limitText(std::string_view key) {
    return cutToBytes(formatText(tr("piggy_max_get"), GameModel::moneyAutoShowAll(rule(key), 1)),
                      kLabelBytes);
}

PopupOptions piggyOptions(bool springsOpen) {
    return {.springsOpen = springsOpen, .swallowsTouches = false, .closesOnBackKey = false};
}

}  // namespace

PiggyBase::PiggyBase(std::string_view layout, bool springsOpen, int shopZ)
    : Popup(layout, piggyOptions(springsOpen)) {
    // Read once, so the price on the button and the price checked at the tap are the same number.
    const int price = rule("piggy_change_rmb");
    const std::string priceText = formatText(tr("get_amount_diamonds"), GameModel::moneyShowAll(price, 1));
    button("Button_open_2")->child<Label>("Text_1")->setString(cutToBytes(priceText, kLabelBytes));
    label("Text_max_2")->setString(limitText("piggy_change_max"));
    onTap("Button_open_2", [this, price, shopZ] {
        // The request goes out only if requireDiamonds agrees. shopZ differs because the small
        // pop-up needs 1000 in a room, where the full one uses 10.
        if (ShopLayer::requireDiamonds(price, this, shopZ)) getPiggyReward(kForDiamonds);
    });
}

void PiggyBase::initview() {
    label("Text_piggy_money")->setString(GameModel::moneyShowAll(gameModel().piggyMoney));
}

// The index tells the server which way the bank is opened; the rest of the request is built alike
// for both.
void PiggyBase::getPiggyReward(Opening index) {
    api::post("GetPiggyReward", video::withProof(json::object({{"index", index}})),
              {.owner = this, .spinner = true, .networkToast = true, .apply = takePiggyReward},
              [this](const Json::Value& result) { onGetPiggyRewardResponse(result); });
}

// The bank is broken once the server says so, even when the scene was replaced before the answer.
void PiggyBase::takePiggyReward(const Json::Value& result) {
    // The model is brought up to date before the notices go out, so that listeners read the new
    // figures. The balances are replaced by the server's totals, not added to.
    GameModel& model = gameModel();
    json::update(model.money, result, "money");
    json::update(model.rmb, result, "rmb");
    json::update(model.piggyMoney, result, "piggy_money");
    json::update(model.dailyPiggyCount, result, "daily_piggy_count");
    engine::notify(events::kRefreshMyInfo);
    events::postRedPoint(RED_POINT_PIGGY);
    PlatformHelper::showToast(
        cutToBytes(fmt::format("{} {} {} in Gullak", tr("get"),
                               GameModel::moneyAutoShowAll(json::getMoney(result, "add_money")), tr("chips")),
                   kToastBytes));
}

void PiggyBase::onGetPiggyRewardResponse(const Json::Value& result) {
    // Draws from the model, so it counts on takePiggyReward having stored the answer first.
    initview();
    celebrate(json::getMoney(result, "add_money"));
}

PiggyLayer::PiggyLayer() : PiggyBase("Piggy/PiggyLayer.csb", true, kShopZ) {
    // Tapping the video button only starts the video; the reward is asked for when this notice
    // arrives.
    observe(video::kPiggyWatched, [this] { notifiAdCallback(); });
    closeOnTap();
    onTap("Button_info", [] { PiggyInfoLayer::startPiggyInfo(); });
    onTap("Button_open_1", [] { video::start(AD_KIND_PIGGY, AD_POS_PIGGY); });

    // The ratio is a fraction: 0.256 becomes 25.6 and is shown as 26%.
    const auto percent = static_cast<float>(json::getDouble(gameModel().piggyConf, "piggy_free_ratio") * 100);
    label("Text_info_1")->setString(formatText(tr("piggy_watch_a_video"), fmt::format("{:.0f}%", percent)));
    label("Text_max_1")->setString(limitText("piggy_free_max"));
}

void PiggyLayer::initview() {
    PiggyBase::initview();
    // Runs again after a reward, so the count on the button moves on. With 3 allowed, 2 used reads
    // (2/3) and the button works; at (3/3) it is switched off.
    const int used = gameModel().dailyPiggyCount;
    const int allowed = rule("piggy_free_count");
    engine::Button* watch = button("Button_open_1");
    watch->child<Label>("Text_1")->setString(
        cutToBytes(fmt::format("{}({}/{})", tr("watch_video"), used, allowed), kLabelBytes));
    if (used >= allowed) watch->setEnabled(false);
}

void PiggyLayer::celebrate(std::int64_t chips) {
    GameModel::showSomeAdd(chips, this);
}

void PiggyLayer::notifiAdCallback() {
    engine::log("piggy notifiAdCallback.");
    // This way costs no diamonds, so it skips the price check of the other button.
    getPiggyReward(kAfterVideo);
}

PiggyInfoLayer::PiggyInfoLayer() : Popup("Piggy/PiggyInfoLayer.csb", piggyOptions(false)) {
    closeOnTap();
}

PiggyMiniLayer::PiggyMiniLayer() : PiggyBase("Piggy/PiggyMiniLayer.csb", false, kShopZInRoom) {
    widget<engine::Widget>("Panel_1")->onClick([this] { close(); });
}

PiggyMiniLayer* PiggyMiniLayer::startPiggyMini(engine::Vec2 buttonPosition) {
    auto* panel = openOnScene<PiggyMiniLayer>(0);
    // The panel is placed after opening because its spot depends on the button that the caller
    // names.
    panel->resetPos(buttonPosition);
    return panel;
}

void PiggyMiniLayer::resetPos(engine::Vec2 buttonPosition) {
    // A button at (100, 600) puts the panel at (275, 555).
    widget("Image_bg")->setPosition(buttonPosition + kPanelOffset);
}
