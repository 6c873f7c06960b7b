#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Utils/Json.h"

// For tests of messages that leave a number out, or carry something else in its place.

// What a message may carry where a number belongs: nothing at all, or a value of another type.
inline const std::optional<Json::Value> kNoNumbers[] = {std::nullopt,     Json::Value(),  json::array(),
                                                        Json::Value("x"), json::object(), Json::Value(true)};

// What names no seat in a player's own message: a seat that is no number, or the -1 of one who stands.
inline std::vector<std::optional<Json::Value>> noSeats() {
    std::vector<std::optional<Json::Value>> values(std::begin(kNoNumbers), std::end(kNoNumbers));
    values.emplace_back(-1);
    return values;
}

// The message with each of the members set to the value, or left out where there is none.
inline Json::Value with(Json::Value message, std::initializer_list<const char*> keys,
                        const std::optional<Json::Value>& value) {
    for (const char* key : keys) {
        if (value) {
            message[key] = *value;
        } else {
            message.removeMember(key);
        }
    }
    return message;
}

inline Json::Value with(Json::Value message, const char* key, const std::optional<Json::Value>& value) {
    return with(std::move(message), {key}, value);
}

inline std::string describe(const std::optional<Json::Value>& value) {
    return value ? value->toStyledString() : "left out";
}
