/*
 * Keeps the player's session alive with a repeating server request and spreads what each answer
 * brings. An answer updates the player's totals, raises red points, refreshes the panels and
 * checks the broadcast channel. A refusal that reports a sign-in elsewhere ends the beat and leads
 * through a dialog to the login scene.
 */
#include "app/AlertDialog.h"
#include "app/GameModel.h"
#include "app/Scenes.h"
#include "broadcast/LabaModel.h"
#include "net/Api.h"

namespace {

constexpr char kHeartbeatTimer[] = "doHeartbeat";
constexpr int kSignedInElsewhere = 505;

}  // namespace

// Stopping first lets a repeated call restart the timer with the current interval. A heartBeat of
// 0 or less falls back to kDefaultHeartBeat.
void GameModel::startHeartBeat() {
    stopHeartbeat();
    const int interval = heartBeat > 0 ? heartBeat : kDefaultHeartBeat;
    schedule(kHeartbeatTimer, static_cast<float>(interval), [this](float elapsed) { doHeartbeat(elapsed); });
}

void GameModel::stopHeartbeat() {
    unschedule(kHeartbeatTimer);
}

void GameModel::doHeartbeat(float) {
    const auto onRefused = [this](const Json::Value& answer) {
        // Any other refusal passes without a word, and the next beat tries again.
        if (json::getInt(answer, "ret") != kSignedInElsewhere) return;
        // The timer stops before the dialog opens, or later beats could stack more dialogs on top
        // of it.
        stopHeartbeat();
        AlertDialog::createDialog()->AlertForceTip("Account login on another device, Login again？",
                                                   [this](int) { onKickedOutConfirmed(); });
    };
    api::post("HeartBeat", {}, {.statusToast = false, .result = api::Result::Any, .onRefused = onRefused},
              [this](const Json::Value& result) { onHeartBeatResponse(result); });
}

// A result that cannot be read tells nothing new, but the beat still refreshes the player's panels and
// keeps the channel up.
void GameModel::onHeartBeatResponse(const Json::Value& result) {
    if (result.isObject()) takeHeartBeat(result);
    engine::notify(events::kRefreshMyInfo);
    LabaModel* channel = LabaModel::getInstance();
    if (!channel->isTcpConnect()) channel->reConnect();
    channel->sendEcho();
}

void GameModel::takeHeartBeat(const Json::Value& result) {
    json::update(money, result, "money");
    json::update(exp, result, "exp");
    json::update(rmb, result, "rmb");
    json::update(totalBoard, result, "total_board");
    json::update(totalWin, result, "total_win");
    json::update(isGet, result, "is_get");
    // What this beat has to tell, rather than what the player holds.
    msgNt = json::getInt(result, "msg_nt");
    backNt = json::getInt(result, "back_nt");
    json::update(chestRemain, result, "chest_remain");

    // The number is itself the red point's kind: 3 marks RED_POINT_TASK. As 0 means no news,
    // RED_POINT_MAIL is not raised from here.
    if (msgNt > 0) events::postRedPoint(msgNt);
    if (backNt > 0) events::postRedPoint(RED_POINT_FEEDBACK);
}

void GameModel::onKickedOutConfirmed() {
    LabaModel::stopIfCreated();
    loggedIn = false;
    scenes::showLogin();
}
