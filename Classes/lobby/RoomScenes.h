#pragma once

namespace engine {
class Scene;
}

// A new scene of the room that plays the game; null for a game without a room.
engine::Scene* createRoomScene(int gameId);
