/*
 * Builds the wanted scene anew and puts it in place of the running one.
 */
#include "app/Scenes.h"

#include "app/GameModel.h"
#include "broadcast/LabaModel.h"
#include "engine/scene/Director.h"
#include "lobby/GameHall.h"
#include "lobby/LoadTable.h"
#include "lobby/LoginScene.h"

namespace scenes {

void showLogin() {
    engine::director().replaceScene(LoginScene::createScene());
}

void signOut() {
    gameModel().stopHeartbeat();
    // The poll timer belongs to LabaModel, which outlives the scenes, so replacing the scene alone
    // would leave it polling and reconnecting.
    LabaModel::getInstance()->stopLaba();
    gameModel().loggedIn = false;
    showLogin();
}

void showLobby() {
    engine::director().replaceScene(GameHall::createScene());
}

void showRoomEntry() {
    engine::director().replaceScene(LoadTable::createScene());
}

}  // namespace scenes
