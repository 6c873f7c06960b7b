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
    const auto book = [adding](const Json::Value& result) {
        gameModel().setIsFriend(json::getInt(result, "fuid"), adding);
        gameModel().friendsList = {};
        PlatformHelper::showToast(adding ? "Add friend success" : "Remove friend success");
    };
    api::post(adding ? "FriendsAdd" : "FriendsDel", json::object({{"fuid", playerIdOf(player)}}),
              {.owner = owner, .spinner = true, .apply = book},
              [onChanged = std::move(onChanged)](const Json::Value& result) {
                  if (onChanged) onChanged(json::getInt(result, "fuid"));
              });
}
