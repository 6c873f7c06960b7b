#include "lobby/LoadTable.h"

#include <algorithm>
#include <limits>

#include "Utils/Json.h"
#include "app/AlertDialog.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/Loading.h"
#include "app/MultiLanguage.h"
#include "lobby/RoomScenes.h"
#include "net/CCTcpClient.h"
#include "platform/PlatformHelper.h"
#include "rooms/common/RoomCommand.h"

namespace {

constexpr std::string_view kPollTimer = "updateGame";
constexpr float kPollInterval = 0.2f;
constexpr int kTicksToWait = 125;
constexpr int kWheelZOrder = 11;

enum RefusalCode {
    kNoGameChosen = -1,
    LOGIN_ERR_ROOM_UNAVAILABLE = 504,
    LOGIN_ERR_AUTH_FAILED = 505,
    LOGIN_ERR_REDIRECT = 506,
};

std::string refusalText(int code) {
    switch (code) {
        case LOGIN_ERR_ROOM_UNAVAILABLE:
            return "Could not connect to room. Currently room is full or non-existent.";
        case LOGIN_ERR_AUTH_FAILED: return "Could not connect to room. Room authentication failed.";
        default:
            return "Could not connect to room. Either internet connection is down or currently room is full.";
    }
}

int gameOfVenue(int vid) {
    return std::min(vid, std::numeric_limits<int>::max() - ROOM_ID_BASE) + ROOM_ID_BASE;
}

}  // namespace

void LoadTable::initWithData() {
    gameId_ = gameModel().gameId;
    gameModel().lastBootAmount = 0;
    if (gameId_ == GAME_NONE) {
        // The dialog goes on the running scene, which is not yet this one.
        after(0, [] { loginFial(kNoGameChosen); });
        return;
    }
    showSpinner();
    swallowTouches();
    setConnect();
    startWaiting();
}

void LoadTable::showSpinner() {
    addChild(engine::make<engine::Sprite>("GameHall/HallBg.jpg"))->setPosition(engine::kScreen.center());
    addChild(Loading::makeWheel(), kWheelZOrder);
}

CCTcpClient* LoadTable::client() const {
    return CCTcpClient::getInstance(gameId_);
}

void LoadTable::setConnect() {
    for (const Json::Value& venue : json::elements(gameModel().venueConf)) {
        if (gameOfVenue(json::getInt(venue, "vid")) != gameId_) continue;
        const std::string host = json::getString(venue, "ipaddr");
        const int port = json::getInt(venue, "port");
        debugLog("load table ip:|{}| port:|{}|", host, port);
        client()->set_host_port(host, port);
        client()->connect();
        return;
    }
}

void LoadTable::startWaiting() {
    tickCount_ = 0;
    schedule(kPollTimer, kPollInterval, [this](float) { updateGame(); });
}

void LoadTable::stopWaiting() {
    unschedule(kPollTimer);
}

// One event a tick: whatever follows the answer stays queued for the room.
void LoadTable::updateGame() {
    ++tickCount_;
    if (const auto event = client()->get()) handleEvent(*event);
    if (isScheduled(kPollTimer) && tickCount_ >= kTicksToWait) giveUp("Network connection error");
}

void LoadTable::handleEvent(const CCTcpResponse& event) {
    switch (event.kind) {
        case CONNECT_OK_RES: return sendLogin();
        case SEND_DATA_OK_RES: return;
        case RECV_DATA_RES: return handleMessage(event.message().value_or(Json::Value()));
        default: return giveUp(tr("network_err"));
    }
}

void LoadTable::handleMessage(const Json::Value& message) {
    const int command = json::getInt(message, "cmd");
    if (command == SERVER_LOGIN_SUCC_UC) return loginSucc();
    if (command != SERVER_LOGIN_ERR_UC) return;

    stopWaiting();
    client()->disconnect(0);
    const int code = json::getInt(message, "code");
    // A redirect that names no venue has nowhere to go, and is explained as a refusal is.
    if (code == LOGIN_ERR_REDIRECT) {
        if (const auto vid = json::findInt(message, "vid")) return redirectTo(gameOfVenue(*vid));
    }
    loginFial(code);
}

// Which form goes out is decided when the connection is reported, not when the loader was made.
void LoadTable::sendLogin() {
    switch (gameModel().roomEnterMode) {
        case ROOM_ENTER_INVITE: return sendLoginInvite();
        case ROOM_ENTER_NUMBER: return sendLoginNumber();
        case ROOM_ENTER_CREATE: return sendLoginCreate();
        default: return sendLoginForm({});
    }
}

void LoadTable::sendLoginInvite() {
    sendLoginForm({.inviteUid = gameModel().inviteUid, .inviteTid = gameModel().inviteTid});
}

void LoadTable::sendLoginNumber() {
    sendLoginForm({.inviteNumber = gameModel().inviteNumber});
}

void LoadTable::sendLoginCreate() {
    sendLoginForm({.inviteCreate = gameModel().inviteCreate});
}

// Every form of the login has all the keys; those of the other forms are 0.
void LoadTable::sendLoginForm(const Invitation& invitation) {
    const GameModel& model = gameModel();
    client()->send(json::object({
        {"cmd", CLIENT_LOGIN_REQ},
        {"uid", model.uid},
        {"skey", model.skey},
        {"invite_uid", invitation.inviteUid},
        {"invite_tid", invitation.inviteTid},
        {"invite_number", invitation.inviteNumber},
        {"invite_create", invitation.inviteCreate},
    }));
}

void LoadTable::loginSucc() {
    stopWaiting();
    engine::Scene* room = createRoomScene(gameId_);
    if (!room) return giveUp(tr("network_err"));
    engine::director().replaceScene(room);
}

void LoadTable::redirectTo(int gameId) {
    gameId_ = gameModel().gameId = gameId;
    setConnect();
    startWaiting();
    PlatformHelper::showToast("Automatically return to the last room");
}

void LoadTable::loginFial(int code) {
    AlertDialogLayer* dialog = AlertDialogLayer::startAlertDialog();
    dialog->setData(json::object({{"title", "Confirmation"}, {"content", refusalText(code)}, {"flag", 1}}));
    dialog->setFunction(onFunctionCallback);
}

void LoadTable::giveUp(const std::string& reason) {
    stopWaiting();
    PlatformHelper::showToast(reason);
    cancelCallback();
}

void LoadTable::onFunctionCallback(int answer) {
    debugLog("onFunctionCallback:{}", answer);
    cancelCallback();
}

void LoadTable::cancelCallback() {
    gameModel().roomToHall();
}
