#pragma once

// The scenes that the application frame and the model open. Each replaces the running one.
namespace scenes {

void showLogin();
// Stops the heartbeat and the broadcast channel, and shows the login.
void signOut();
void showLobby();
void showRoomEntry();

}  // namespace scenes
