/*
 * Looks a game id up in a fixed table and calls the scene function found there.
 */
#include "lobby/RoomScenes.h"

#include <map>

#include "app/GameTypes.h"
#include "rooms/andarbahar/AbarRoom.h"
#include "rooms/classic/Room.h"
#include "rooms/redblack/RedBlackRoom.h"
#include "rooms/texas/TexasRoom.h"

engine::Scene* createRoomScene(int gameId) {
    // Built on the first call and kept. It holds function pointers, so the lookup itself creates
    // no scene; several ids may share one room.
    static const std::map<int, engine::Scene* (*)()> kRooms = {
        {GAME_REGULAR, Room::scene},
        {GAME_JOKER, Room::scene},
        {GAME_MUFLIS, Room::scene},
        {GAME_HUKAM, Room::scene},
        {GAME_AK47, Room::scene},
        {GAME_PRIVATE_REGULAR, Room::scene},
        {GAME_PRIVATE_JOKER, Room::scene},
        {GAME_ANDAR_BAHAR, AbarRoom::scene},
        {GAME_RED_BLACK, RedBlackRoom::CreateScene},
        {GAME_TEXAS, TexasRoom::scene},
    };
    const auto room = kRooms.find(gameId);
    return room == kRooms.end() ? nullptr : room->second();
}
