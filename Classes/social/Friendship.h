#pragma once

#include <json/forwards.h>

#include <functional>

namespace engine {
class Object;
}

// What the card of another player asks of whoever opened it.
enum UserInfoCode { USERINFO_ADD_FRIEND = 1000, USERINFO_REMOVE_FRIEND = 1002 };

// Whom a seat record or the answer to a look-up describes.
int playerIdOf(const Json::Value& player);

// Does what a player card asked for. A success is toasted, changes the friend mark of the uid that the
// answer names, drops the cached friends list and hands the uid that was asked for to `onChanged`, all
// only while the owner, if any, is open; a refusal is told in any case.
void changeFriendship(int code, const Json::Value& player, engine::Object* owner = nullptr,
                      std::function<void(int uid)> onChanged = {});
