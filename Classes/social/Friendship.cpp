#include "social/Friendship.h"

#include "app/GameModel.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"

int playerIdOf(const Json::Value& player) {
    const int found = json::getInt(player, "find_uid");
    return found != 0 ? found : json::getInt(player, "uid");
}

void changeFriendship(int code, const Json::Value& player, engine::Object* owner,
                      std::function<void(int)> onChanged) {
    if (code != USERINFO_ADD_FRIEND && code != USERINFO_REMOVE_FRIEND) return;
    const bool adding = code == USERINFO_ADD_FRIEND;
    const int requested = playerIdOf(player);
    // A success whose result cannot be read still stands; it just names no player to mark. The rows
    // of the screen that asked are those of the player it asked for.
    api::post(adding ? "FriendsAdd" : "FriendsDel", json::object({{"fuid", requested}}),
              {.owner = owner, .spinner = true, .lateRefusalToast = true, .result = api::Result::Any},
              [adding, requested, onChanged = std::move(onChanged)](const Json::Value& result) {
                  PlatformHelper::showToast(adding ? "Add friend success" : "Remove friend success");
                  gameModel().friendsList = {};
                  if (const auto uid = json::findInt(result, "fuid")) gameModel().setIsFriend(*uid, adding);
                  if (onChanged) onChanged(requested);
              });
}
