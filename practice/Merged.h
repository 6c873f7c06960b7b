#pragma once

#include <json/value.h>

#include <initializer_list>
#include <utility>

namespace practice {

// The object with more members: merged(player.profile(), {{"cmd", 4001}, {"seatid", seat}}).
inline Json::Value merged(Json::Value object,
                          std::initializer_list<std::pair<const char*, Json::Value>> more) {
    for (const auto& [key, value] : more) object[key] = value;
    return object;
}

}  // namespace practice
