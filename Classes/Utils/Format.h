#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

// Puts the values in place of the printf placeholders of a pattern, in order, in the field that a
// placeholder's width and its "-" and "0" flags ask for. Any placeholder takes any value; one without
// a value stays empty, and "%%" is a percent sign.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

// For patterns that the compiler cannot check: language texts and texts from a server.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return fillPlaceholders(pattern, {fmt::format("{}", args)...});
}

// At most `maxBytes` of a UTF-8 text, cut on a character boundary.
std::string cutToBytes(std::string_view text, size_t maxBytes);
