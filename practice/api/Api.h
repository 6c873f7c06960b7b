#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace practice {

class World;

// The pairs of a request body, as texts. Only "&" and "%" come encoded; "+" is a plus.
Json::Value parseForm(std::string_view body);

// Runs the form's "action" for the holder of the session key, and gives the whole answer.
Json::Value callApi(World& world, const Json::Value& form, const std::string& userKey);

}  // namespace practice
