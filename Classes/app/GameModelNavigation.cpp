/*
 * Moves the player between lobby, login and rooms, chiefly on return from the background or on an
 * accepted invitation. The shared gameId selects the room's TCP client, while inRoom decides
 * whether a connection matters at all.
 */
#include "Utils/Json.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/Scenes.h"
#include "broadcast/LabaModel.h"
#include "engine/core/Clock.h"
#include "net/CCTcpClient.h"
#include "platform/PlatformHelper.h"

namespace {

// After more seconds than this in the background the player signs in again.
constexpr int kLongestAbsence = 600;

}  // namespace

void GameModel::roomToHall() {
    scenes::showLobby();
}

void GameModel::resumeLogin() {
    // Restarting the clock here keeps the same long absence from being counted again by a later
    // resumeGame.
    backgroundTime = engine::clock::wallTime();
    inRoom = false;
    // GAME_NONE is no room's key, so there is no client to reset.
    if (gameId != GAME_NONE) {
        CCTcpClient* room = CCTcpClient::getInstance(gameId);
        room->reset_connect();
        room->reset_response_queue();
    }
    LabaModel::stopIfCreated();
    scenes::showLogin();
}

void GameModel::resumeGame() {
    // Exactly 600 seconds still counts as a short absence.
    if (secondsInBackground() > kLongestAbsence) {
        resumeLogin();
        return;
    }
    if (!inRoom) return;

    CCTcpClient* room = CCTcpClient::getInstance(gameId);
    if (room->isConnect()) {
        room->reset_response_queue();
        return;
    }
    PlatformHelper::showToast("network disconnection.");
    roomToHall();
}

void GameModel::gotoInviteTable(int tid, int inviterUid, int mode) {
    debugLog("gotoInviteTable invite_tid:{} invite_uid:{} invite_mode:{}", tid, inviterUid, mode);
    inviteTid = tid;
    inviteUid = inviterUid;
    inviteMode = mode;
    // Inside a room gameId must stay unchanged, since it picks the client that carries the
    // request. The invitation waits in the three fields set above.
    if (inRoom) {
        // The room moves on once its server has let the player go.
        CCTcpClient::getInstance(gameId)->send(
            json::object({{"cmd", CLIENT_GOTO_INVITE_TABLE_REQ}, {"uid", uid}}));
        return;
    }
    gameId = mode;
    roomEnterMode = ROOM_ENTER_INVITE;
    scenes::showRoomEntry();
}

std::int64_t GameModel::secondsInBackground() const {
    return engine::clock::wallTime() - backgroundTime;
}
