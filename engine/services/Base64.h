#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// As in RFC 4648: padded, on one line.
std::string base64Encode(std::string_view bytes);

}  // namespace engine
