#pragma once

// The scenes that the application frame and the model open. Each replaces the running one.
namespace scenes {

void showLogin();
void showLobby();
void showRoomEntry();

}  // namespace scenes
