#pragma once

#include <string>
#include <string_view>

namespace engine {

// The standard alphabet of RFC 4648, padded, on one line.
std::string base64Encode(std::string_view bytes);

}  // namespace engine
