#include "lobby/RoomScenes.h"

#include <map>

engine::Scene* createRoomScene(int gameId) {
    static const std::map<int, engine::Scene* (*)()> kRooms = {};
    const auto room = kRooms.find(gameId);
    return room == kRooms.end() ? nullptr : room->second();
}
