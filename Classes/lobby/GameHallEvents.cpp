#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "engine/services/Base64.h"
#include "lobby/GameHall.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "shop/ChipOffers.h"
#include "shop/Video.h"

using namespace engine;

namespace {

// The model takes these answers whether or not the lobby is still there.
api::Options booking(api::Handler book) {
    return {
        .spinner = true, .networkToast = true, .apply = [book = std::move(book)](const Json::Value& result) {
            book(result);
            notify(events::kRefreshMyInfo);
        }};
}

void onShareRewardResponse(const Json::Value& result) {
    json::update(gameModel().dailyShareCount, result, "daily_share_count");
    json::update(gameModel().money, result, "money");
}

void onFacebookBindResponse(const Json::Value& result) {
    gameModel().name = json::getString(result, "name");
    json::update(gameModel().userType, result, "auto_register");
    PlatformHelper::showToast("Successfully bind to facebook", 0);
}

void onAdmodRewardResponse(const Json::Value& result) {
    json::update(gameModel().dailyAdmodCount, result, "daily_admod_count");
    json::update(gameModel().money, result, "money");
}

}  // namespace

void GameHall::notifiFacebookShare() {
    PlatformHelper::showToast("Facebook Share success.", 0);
    const auto& model = gameModel();
    if (model.dailyShareCount >= json::getInt(json::get(model.shareConf, "config"), "share_total_count"))
        return;
    api::post("GetShareReward", {}, booking(onShareRewardResponse),
              [hall = Weak(this)](const Json::Value& result) {
                  GameModel::showMoneyAdd(json::getInt(result, "add_money"), hall);
              });
}

void GameHall::notifiFacebookLogin(const std::string& credential) {
    api::post("FacebookBind", json::object({{"callback", base64Encode(credential)}}),
              booking(onFacebookBindResponse));
}

// A video that was watched to its end goes to the screen that asked for it, or else earns chips.
void GameHall::notifiAdmodShow(const std::string& outcome) {
    debugLog("notifiAdmodShow:{} adomd_type:{}.", outcome, gameModel().admodType);
    if (json::toInt(outcome) != 1) return;
    const auto& model = gameModel();
    switch (model.admodType) {
        case AD_KIND_DOUBLE_BONUS: return notify(video::kDoubleBonusWatched, "1");
        case AD_KIND_VIP_TRIAL: return notify(video::kVipTrialWatched, "1");
        case AD_KIND_PIGGY: return notify(video::kPiggyWatched, "1");
        default:
            api::post("GetAdmodReward",
                      json::object({{"admod_type", model.admodType}, {"advert_id", model.advertId}}),
                      booking(onAdmodRewardResponse), [](const Json::Value&) {
                          if (gameModel().dailyAdmodCount < video::chipVideosPerDay())
                              FreeChipsGotLayer::startFreeChips();
                      });
    }
}
