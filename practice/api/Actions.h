#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <variant>

#include "Utils/Json.h"
#include "practice/Merged.h"
#include "practice/World.h"

namespace practice {

// The text is shown to the player.
struct Refusal {
    explicit Refusal(std::string why) : message(std::move(why)) {}
    std::string message;
};
using Reply = std::variant<Json::Value, Refusal>;

struct Request {
    int integer(const char* key) const { return json::getInt(form, key); }
    std::string text(const char* key) const { return json::getString(form, key); }

    World& world;
    const Json::Value& form;
};

// Those that anyone may call, and those of a signed-in player.
using OpenActions = std::map<std::string, Reply (*)(const Request&)>;
using Actions = std::map<std::string, Reply (*)(const Request&, Account&)>;

OpenActions signInActions();
Actions sessionActions();
Actions rewardActions();
Actions shopActions();
Actions socialActions();

bool hasUnreadFeedback(const Account& me);

}  // namespace practice
