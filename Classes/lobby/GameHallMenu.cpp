#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "lobby/GameHall.h"
#include "platform/PlatformHelper.h"
#include "shop/BonusLayer.h"
#include "shop/PiggyLayer.h"
#include "shop/ShopLayer.h"
#include "shop/TaskLayer.h"
#include "shop/VipCardLayer.h"
#include "social/EmailLayer.h"
#include "social/FeedbackLayer.h"
#include "social/FriendLayer.h"
#include "social/SetLayer.h"
#include "social/ShareLayer.h"
#include "social/UserInfo.h"

using namespace engine;

namespace {

constexpr int kShopZ = 1000;
constexpr int kBonusZ = 1;
constexpr int kBonusTag = 1000;

}  // namespace

void GameHall::wireButtons() {
    onTap("Button_HeadBtn", [] { UserInfo::startUser(true, false); });
    onTap("Button_setting", [this] { SetLayer::startSet()->setFunction([this] { onLanguageChangse(); }); });
    onTap("Button_friend", [] { FriendLayer::startFriend(); });
    onTap("Button_email", [] { EmailLayer::startEmail(); });
    onTap("Button_feedback", [] { FeedbackLayer::startFeedback(); });
    onTap("Button_share", [] { ShareLayer::startShare(); });
    onTap("Button_update", [] { PlatformHelper::openUpgradeUrl(); });
    onTap("Button_online", [this] { openChest(); });
    onTap("Button_fblogin", openSocialNetwork);
    onTap("Button_admod", watchVideo);
    onTap("Button_addchips", [this] { openShop(SHOP_CHIPS); });
    onTap("Button_adddiamond", [this] { openShop(SHOP_DIAMONDS); });
    onTap("Button_sale", [this] { openShop(SHOP_CHIPS); });
    onTap("Button_mission", [] { TaskLayer::startTaskLayer(); });
    onTap("Button_vip", [] { VipCardLayer::startVipCard(); });
    onTap("Button_piggy", [] { PiggyLayer::startPiggy(); });
    onTap("Button_bonus", [this] { addChild(BonusLayer::startBonusLayer(), kBonusZ)->setTag(kBonusTag); });
    for (const char* name : {"Text_lv_rerard", "Image_lv_chips"})
        widget<Widget>(name)->onClick([this] { onLvRewardChick(); });
}

void GameHall::openShop(int page) {
    addChild(ShopLayer::create(page), kShopZ)->setFunction([this](int code) { onFunctionCallback(code); });
}

void GameHall::openChest() {
    if (gameModel().chestRemain != 0) return PlatformHelper::showToast(tr("not_time_enough"), 0);
    getReward();
}

void GameHall::openSocialNetwork() {
    if (gameModel().userType != USER_FACEBOOK) return PlatformHelper::sdkDoForVoid_C("facebook_login", "");
    PlatformHelper::openUrl(gameModel().fbHomepageUrl.c_str());
}

void GameHall::watchVideo() {
    auto& model = gameModel();
    if (model.dailyAdmodCount >= json::getInt(json::get(model.admodConf, "config"), "admod_total_count")) {
        return PlatformHelper::showToast("The upper limit, try again tomorrow", 0);
    }
    model.admodType = AD_KIND_CHIPS;
    model.advertOrder(AD_POS_HALL_VIDEO);
    PlatformHelper::sdkDoForVoid_C("ad_show", "");
}
