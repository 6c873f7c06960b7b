#include "shop/TaskLayer.h"

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "net/Api.h"

using engine::Button;
using engine::Label;
using engine::Node;

namespace {

enum MissionState { kUnfinished = 0, kClaimable = 1, kClaimed = 2 };

constexpr float kFetchDelay = 0.8f;
constexpr float kRowHeight = 170;
constexpr size_t kProgressBytes = 31;
constexpr int kAnyGame = -1;

void showState(Button* claim, int state) {
    if (state != kUnfinished && state != kClaimed) return;
    claim->setTitle(tr(state == kClaimed ? "had_be_get" : "disabled"));
    claim->setEnabled(false);
}

std::string amountText(const Json::Value& mission, std::string_view key) {
    return GameModel::moneyAutoShowAll(json::getMoney(mission, key), 1);
}

}  // namespace

TaskLayer::TaskLayer() : Popup("DayTask/DayTaskLayer.csb", {.backdrop = "Panel_bg"}) {
    closeOnTap("Button_1");
    onBackKey([this] {
        Sound::playChickEffect();
        close();
    });
    if (gameModel().achOpen == 1) after(kFetchDelay, [this] { getTaskListReq(); });
}

void TaskLayer::getTaskListReq() {
    api::post("TaskList", {}, {.owner = this, .spinner = true}, [this](const Json::Value& result) {
        gameModel().achConf = json::getArray(result, "achlist");
        Utils::sortJson(gameModel().achConf);
        initView();
    });
}

void TaskLayer::initView() {
    auto* list = widget<engine::ListView>("ListView_1");
    const engine::Size rowSize{list->size().width, kRowHeight};
    for (const Json::Value& mission : gameModel().achConf) {
        Node* row = list->append(engine::make<engine::Panel>(rowSize));
        row->addChild(makeRow(mission))->setPosition(rowSize.center());
    }
}

Node* TaskLayer::makeRow(const Json::Value& mission) {
    Node* row = engine::loadLayout("DayTask/TaskNode.csb");
    auto* claim = row->child<Button>("Button_1");
    showState(claim, json::getInt(mission, "is_get"));
    claim->onClick([this, claim, id = json::getInt(mission, "id")] { getReward(id, claim); });

    const int vid = json::getInt(mission, "vid");
    row->child<engine::Sprite>("Image_icon")
        ->setPicture(fmt::format("Common/game_icon_{:02}.png", vid == kAnyGame ? 0 : vid));
    row->child<Label>("Text_1")->setString(json::getString(mission, "desc"));
    row->child<Label>("Text_2")->setString(
        cutToBytes(amountText(mission, "cur_num") + "/" + amountText(mission, "num"), kProgressBytes));
    row->child<Label>("Text_3")->setString(GameModel::moneyAutoShowAll(json::getMoney(mission, "reward")));
    return row;
}

void TaskLayer::getReward(int id, Button* claim) {
    api::post("TaskGet", json::object({{"id", id}}), {.owner = this, .spinner = true},
              [this, claim](const Json::Value& result) { showClaimed(result, claim); });
}

void TaskLayer::showClaimed(const Json::Value& result, Button* claim) {
    GameModel::showMoneyAdd(json::getMoney(result, "add_money"), this);
    gameModel().money = json::getMoney(result, "money");
    engine::notify(events::kRefreshMyInfo);
    showState(claim, kClaimed);
    for (Json::Value& mission : gameModel().achConf) {
        if (json::has(mission, "id") && json::getInt(mission, "id") == json::getInt(result, "id")) {
            mission["is_get"] = kClaimed;
        }
    }
    events::postRedPoint(RED_POINT_TASK);
}
