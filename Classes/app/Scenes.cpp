#include "app/Scenes.h"

namespace scenes {

void showLogin() {}

void showLobby() {}

void showRoomEntry() {}

}  // namespace scenes
