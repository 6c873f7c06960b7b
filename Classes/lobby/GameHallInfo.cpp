#include "Utils/Format.h"
#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "broadcast/LabaModel.h"
#include "lobby/GameHall.h"
#include "ui/Head.h"

using namespace engine;

namespace {

constexpr int kNameWidth = 7;

// A mission whose state, or whose progress or target while it is open, cannot be read is none to claim.
bool isClaimable(const Json::Value& mission) {
    const auto state = json::findInt(mission, "is_get");
    if (state == 1) return true;
    const auto progress = json::findInt(mission, "cur_num");
    const auto target = json::findInt(mission, "num");
    return state == 0 && progress && target && *progress >= *target;
}

bool cardBonusWaits() {
    return gameModel().goldMemberGet == 1 || gameModel().silverMemberGet == 1;
}

}  // namespace

void GameHall::updateUserInfo() {
    const auto& model = gameModel();
    if (std::exchange(shownName_, model.name) != model.name)
        label("Text_name")->setString(Utils::parseName(kNameWidth, model.name));
    if (std::exchange(shownAvatar_, model.avatar) != model.avatar)
        GameModel::loadHeadImage(imageHead_, model.avatar, model.uid);
    if (std::exchange(shownExp_, model.exp) != model.exp) showLevel();
    textChips_->setString(GameModel::moneyAutoShowAll(model.money));
    textDiamond_->setString(GameModel::moneyAutoShowAll(model.rmb, 1));
    showMembershipBadge(sprite("Image_viphead"), model.vipCard);
    refreshVideoButton();
    refreshSocialButton();
    LabaModel::getInstance()->sendUpdateinfo();
}

void GameHall::showLevel() {
    const float percent = gameModel().getMyExpPercent();
    widget<LoadingBar>("LoadingBar_2")->setPercent(percent);
    textCurLv_->setString(fmt::format("Lv.{} - {:.0f}%", GameModel::getLevel(gameModel().exp), percent));
    showLevelTexts();
}

void GameHall::showLevelTexts() {
    label("Text_lv_tip")->setString(formatText(tr("level_10"), GameModel::getLevel(gameModel().exp) + 1));
    showNextLevelReward();
}

void GameHall::showNextLevelReward() {
    const auto& model = gameModel();
    if (model.expReward >= GameModel::levelCount) return textLvReward_->setVisible(false);
    const std::string reward = GameModel::moneyAutoShowAll(model.getNextLvReward(model.expReward + 1));
    textLvReward_->setString(formatText(tr("level_get"), reward));
}

void GameHall::onRefreshView() {
    refreshTopBar();
    refreshVipButton();
    refreshBottomBar();
    refreshVideoButton();
    refreshSocialButton();
    refreshPiggyButton();
    label("Button_update/Text_title")->setString(tr("hall_update"));
    label("Button_feedback/Text_title")->setString(tr("hall_feedback"));
    for (const int kind : {RED_POINT_MAIL, RED_POINT_BONUS, RED_POINT_FEEDBACK, RED_POINT_PIGGY})
        refreshDot(kind);
}

void GameHall::refreshTopBar() {
    showLevelTexts();
    onLevelRewardData();
    button("Button_friend")->setVisible(gameModel().friendOpen != 0);
    onFriendData();
    onlineButton_->setVisible(gameModel().chestOpen != 0);
}

void GameHall::refreshVipButton() {
    const auto& model = gameModel();
    button("Button_vip")->setVisible(json::getInt(model.vipcardConf, "open") == 1);
    widget("Image_free")->setVisible(json::getInt(model.vipcardConf, "free_open") == 1 && model.vipCard == 0);
    label("Text_free")->setString(tr("hall_free"));
    startVipFreeAction();
    setDot("Button_vip", cardBonusWaits());
}

void GameHall::refreshBottomBar() {
    label("Button_email/Text_title")->setString(tr("email"));
    label("Button_sale/Text_title")->setString(tr("sale"));
    label("Button_mission/Text_title")->setString(tr("daily_mission"));
    label("Button_bonus/Text_title")->setString(tr("bonus"));
    label("Button_share/Text_title")->setString(tr("share"));
    if (gameModel().achOpen == 1) onTaskListData();
}

void GameHall::refreshVideoButton() {
    const auto& model = gameModel();
    const Json::Value& config = json::get(model.admodConf, "config");
    const std::int64_t limit = json::getInt(config, "admod_total_count");
    const std::string total = GameModel::moneyAutoShowAll(limit * json::getInt(config, "admod_bonus"));
    button("Button_admod")
        ->setVisible(json::getInt(model.admodConf, "open") == 1 && model.dailyAdmodCount < limit);
    label("Text_binfo")->setString(formatText(tr("get_upto_number"), total));
    label("Text_bnum")->setString(fmt::format("{}/{}", model.dailyAdmodCount, limit));
}

void GameHall::refreshSocialButton() {
    const auto& model = gameModel();
    const std::string bonus = GameModel::moneyAutoShowAll(json::getMoney(model.sysConfig, "facebook_bonus"));
    button("Button_fblogin")->setVisible(model.fbOpen != 0);
    widget("Panel_fblogin")->setVisible(model.userType != USER_FACEBOOK);
    widget("Panel_fbhomepage")->setVisible(model.userType == USER_FACEBOOK);
    label("Panel_fblogin/Text_title")->setString(tr("facebook_login"));
    label("Panel_fblogin/Text_chips")->setString(formatText(tr("facebook_get_chips"), bonus));
    label("Text_homepage")->setString(tr("fanpage"));
}

void GameHall::refreshPiggyButton() {
    button("Button_piggy")->setVisible(gameModel().piggyOpen != 0);
    label("Image_value_bg/Text_value")->setString(GameModel::moneyAutoShowAll(gameModel().piggyMoney, 1));
    widget("Image_value_bg")
        ->run(act::sequence(act::delay(1), act::fadeOut(0), act::show(), act::fadeIn(0.8f), act::delay(5),
                            act::fadeOut(1.2f), act::hide()));
}

void GameHall::RefreshRedPoint(const Notification& kind) {
    if (!kind.text) return;
    refreshDot(RED_POINT_MAIL);
    refreshDot(json::toInt(*kind.text));
}

void GameHall::refreshDot(int kind) {
    const auto& model = gameModel();
    switch (kind) {
        case RED_POINT_MAIL: return setDot("Button_email", model.msgNt == 1);
        case RED_POINT_BONUS: return setDot("Button_bonus", model.isGet == 0);
        case RED_POINT_TASK: return onTaskListData();
        case RED_POINT_FRIEND: return onFriendData();
        case RED_POINT_FEEDBACK: return setDot("Button_feedback", model.backNt != 0);
        case RED_POINT_VIP:
            if (cardBonusWaits()) widget("Image_free")->setVisible(false);
            return setDot("Button_vip", cardBonusWaits());
        case RED_POINT_PIGGY:
            return setDot("Button_piggy",
                          model.dailyPiggyCount < json::getInt(model.piggyConf, "piggy_free_count"));
        default: return;
    }
}

void GameHall::setDot(std::string_view buttonName, bool lit) {
    button(buttonName)->child("Image_red")->setVisible(lit);
}

void GameHall::onTaskListData() {
    const Json::Value& missions = json::elements(gameModel().achConf);
    setDot("Button_mission", std::any_of(missions.begin(), missions.end(), isClaimable));
}

void GameHall::onFriendData() {
    setDot("Button_friend",
           std::ranges::any_of(gameModel().messageTipMap, [](const auto& mark) { return mark.second == 1; }));
}
