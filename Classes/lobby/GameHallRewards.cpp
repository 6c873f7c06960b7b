#include <algorithm>

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "lobby/GameHall.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"

using namespace engine;

namespace {

constexpr std::string_view kChestTimer = "updateTask";

void pulse(Node* node, float seconds) {
    node->stopAllActions();
    node->run(act::forever(act::sequence(act::scaleTo(seconds, 1.2f), act::scaleTo(seconds, 1))));
}

}  // namespace

void GameHall::startOnline() {
    if (gameModel().chestRemain <= 0) return unschedule(kChestTimer);
    onlineButton_->stopAllActions();
    onlineButton_->setScale(1);
    schedule(kChestTimer, 1, [this](float) { updateTask(); });
}

void GameHall::updateTask() {
    int& remaining = gameModel().chestRemain;
    if (remaining > 0) return textTime_->setString(Utils::getFormatedTime2(--remaining));
    remaining = 0;
    unschedule(kChestTimer);
    showChestReady();
}

void GameHall::showChestReady() {
    textTime_->setString(tr("bonus"));
    startOnlineBtnAction();
}

void GameHall::startOnlineBtnAction() {
    pulse(onlineButton_, 0.5f);
}

void GameHall::getReward() {
    const auto book = [](const Json::Value& result) {
        GameModel& model = gameModel();
        json::update(model.money, result, "money");
        if (json::update(model.chestRemain, result, "chest_remain"))
            model.chestRemain = std::max(0, model.chestRemain);
    };
    api::post("GetChestReward", {}, {.owner = this, .apply = book},
              [this](const Json::Value& result) { onChestRewardResponse(result); });
}

void GameHall::onChestRewardResponse(const Json::Value& result) {
    GameModel::showMoneyAdd(json::getInt(result, "add_money"), this);
    RefreshMyInfo();
    startOnline();
    showNextOnline(json::getInt(result, "next_reward"));
}

// A note on a strip of its own just under the top bar, clear of its edge and of the chest's timer.
void GameHall::showNextOnline(int amount) {
    constexpr float kHeight = 56;
    constexpr float kBelowTheChest = 118;
    const std::string text = formatText(tr("next_time_get_chips"), GameModel::moneyAutoShowAll(amount));
    auto* label = make<Label>(text, TextStyle{.size = 36, .color = {220, 220, 220}, .outline = 3});
    auto* note = topBar_->addChild(make<Sprite>("Ui/pill.png"));
    note->setInsets({26, 26, 26, 26});
    note->setSize({std::max(260.f, label->size().width + 56), kHeight});
    note->addChild(label)->setPosition(note->size().center());
    note->setPosition(onlineButton_->position() - Vec2{0, kBelowTheChest});
    note->setScale(0);
    note->run(act::sequence(act::delay(0.5f), act::easeElasticOut(act::scaleTo(0.5f, 1), 0.95f),
                            act::delay(9), act::fadeTo(0.8f, 100), act::removeSelf()));
}

void GameHall::startVipFreeAction() {
    if (Node* badge = widget("Image_free"); badge->isVisible()) pulse(badge, 0.8f);
}

void GameHall::onLvRewardChick() {
    const int level = GameModel::getLevel(gameModel().exp);
    if (gameModel().expReward == level) return PlatformHelper::showToast("had get level reward", 0);
    if (gameModel().expReward > level)
        return PlatformHelper::showToast("it is not time to get level reward", 0);
    const auto book = [](const Json::Value& result) {
        json::update(gameModel().money, result, "cur_money");
        json::update(gameModel().expReward, result, "exp_reward");
    };
    api::post("GetExpReward", {}, {.owner = this, .spinner = true, .apply = book},
              [this](const Json::Value& result) { onExpRewardResponse(result); });
}

void GameHall::onExpRewardResponse(const Json::Value& result) {
    GameModel::showMoneyAdd(json::getInt(result, "reward"), this);
    RefreshMyInfo();
    showNextLevelReward();
    onLevelRewardData();
}

// The chip beside the level bar turns while a reward waits.
void GameHall::onLevelRewardData() {
    Node* chip = widget("Image_lv_chips");
    chip->stopAllActions();
    if (gameModel().expReward >= GameModel::getLevel(gameModel().exp)) return;
    chip->run(act::forever(
        act::sequence(act::scaleTo(0.5f, 0.4f), act::rotateBy(2, 180), act::scaleTo(0.5f, 0.5f))));
}
