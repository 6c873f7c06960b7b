/*
 * Fetches the missions into the model, builds a row for each and sends the claims. The list in the
 * model is shared by the steps: a row's tag is an index into it, so sorting has to come before the
 * rows are built. A claim keeps its button in `claimed_` until the answer repaints it and marks
 * the mission in the model.
 */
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

// A state that the app does not know, or cannot read, keeps the layout's look.
void showState(Button* claim, int state) {
    switch (state) {
        case kUnfinished: claim->setTitle(tr("disabled")); break;
        case kClaimable: claim->setTitle(tr("get")); break;
        case kClaimed: claim->setTitle(tr("had_be_get")); break;
        default: return;
    }
    // Reached for the three known states, of which just the claimable one leaves the button
    // enabled.
    claim->setEnabled(state == kClaimable);
}

std::string amountText(const Json::Value& mission, std::string_view key) {
    return GameModel::moneyAutoShowAll(json::getMoney(mission, key), 1);
}

// A mission without a readable id yields an empty optional, which equals no number, so it is
// passed over.
void markClaimed(int id) {
    for (Json::Value& mission : gameModel().achConf) {
        if (json::findInt(mission, "id") == id) mission["is_get"] = kClaimed;
    }
}

}  // namespace

TaskLayer::TaskLayer() : Popup("DayTask/DayTaskLayer.csb", {.backdrop = "Panel_bg"}) {
    closeOnTap("Button_1");
    onBackKey([this] {
        Sound::playChickEffect();
        close();
    });
    // With any other value of `achOpen` no request is made and the list stays as the layout has
    // it.
    if (gameModel().achOpen == 1) after(kFetchDelay, [this] { getTaskListReq(); });
}

// Answers that come after the pop-up has closed change nothing, but the player is told of a refusal.
void TaskLayer::getTaskListReq() {
    api::post("TaskList", {}, {.owner = this, .spinner = true, .lateRefusalToast = true},
              [this](const Json::Value& result) {
                  gameModel().achConf = json::getArray(result, "achlist");
                  // Has to precede `initView`: sorting afterwards would leave the tags pointing at
                  // other missions.
                  Utils::sortJson(gameModel().achConf);
                  initView();
              });
}

// Each row sits in the middle of a panel as wide as the list and 170 high.
void TaskLayer::initView() {
    auto* list = widget<engine::ListView>("ListView_1");
    const engine::Size rowSize{list->size().width, kRowHeight};
    for (int index = 0; const Json::Value& mission : json::elements(gameModel().achConf)) {
        Node* row = list->append(engine::make<engine::Panel>(rowSize));
        row->addChild(makeRow(mission, index++))->setPosition(rowSize.center());
    }
}

Node* TaskLayer::makeRow(const Json::Value& mission, int index) {
    Node* row = engine::loadLayout("DayTask/TaskNode.csb");
    auto* claim = row->child<Button>("Button_1");
    claim->setTag(index);
    if (const auto state = json::findInt(mission, "is_get")) showState(claim, *state);
    claim->onClick([this, claim] { btnGoChickCallBack(claim); });

    // The number picks the picture: 3 gives "game_icon_03.png", and -1, for any game, gives
    // "game_icon_00.png".
    const int vid = json::getInt(mission, "vid");
    row->child<engine::Sprite>("Image_icon")
        ->setPicture(fmt::format("Common/game_icon_{:02}.png", vid == kAnyGame ? 0 : vid));
    row->child<Label>("Text_1")->setString(json::getString(mission, "desc"));
    // Reads as current amount, slash, goal, and is cut to 31 bytes as a whole.
    row->child<Label>("Text_2")->setString(
        cutToBytes(amountText(mission, "cur_num") + "/" + amountText(mission, "num"), kProgressBytes));
    row->child<Label>("Text_3")->setString(GameModel::moneyAutoShowAll(json::getMoney(mission, "reward")));
    return row;
}

// The row's tag is its mission's place in the list. A mission without a readable id names none to claim.
void TaskLayer::btnGoChickCallBack(Button* claim) {
    claimed_ = claim;
    const Json::Value& missions = gameModel().achConf;
    // The tag is checked against the list as it is now: with five missions, 0 to 4 pass. The id is
    // then read from that entry, since the server is asked by id and not by place.
    const int index = claim->tag();
    if (index < 0 || index >= static_cast<int>(json::elements(missions).size())) return;
    if (const auto id = json::findInt(missions[index], "id")) getReward(*id);
}

// A claim the server granted stands even when its result cannot be read; the balance then comes with
// the next beat.
void TaskLayer::getReward(int id) {
    api::post("TaskGet", json::object({{"id", id}}),
              {.owner = this, .spinner = true, .lateRefusalToast = true, .result = api::Result::Any},
              [this](const Json::Value& result) { showClaimed(result); });
}

// The button comes from `claimed_` and the model entry from the answer's id, so an answer without
// an id still repaints the button. The new balance is stored before the refresh event, whose
// listeners read it from the model.
void TaskLayer::showClaimed(const Json::Value& result) {
    GameModel::showMoneyAdd(json::getMoney(result, "add_money"), this);
    json::update(gameModel().money, result, "money");
    engine::notify(events::kRefreshMyInfo);
    // Taking the pointer out as it is used keeps a later answer from repainting this button again.
    if (Button* claim = std::exchange(claimed_, nullptr)) showState(claim, kClaimed);
    if (const auto id = json::findInt(result, "id")) markClaimed(*id);
    events::postRedPoint(RED_POINT_TASK);
}
