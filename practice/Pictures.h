#pragma once

#include <optional>
#include <string>

namespace practice {

// The file at a path of the picture server: a portrait for whichever player the path rightly names.
// It is a bitmap whatever the name says, as the game knows a picture by its content.
std::optional<std::string> pictureAt(const std::string& path);

}  // namespace practice
