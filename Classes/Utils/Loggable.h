#pragma once

#include <json/value.h>

#include <string>

// The styled text of a value, without the values of members that hold passwords, keys or credentials.
std::string loggable(const Json::Value& value);
