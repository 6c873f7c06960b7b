#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The packaged assets; unless set, the folder "assets" beside the program's own. Ends in "/".
const std::string& assetPath();
void setAssetPath(std::string_view folder);

// Where the game keeps what it stores. Ends in "/".
const std::string& writablePath();
void setWritablePath(std::string_view folder);

// Every function below takes a relative path as one under assetPath().
std::string fullPath(std::string_view path);
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);
bool remove(std::string_view path);

enum class Access { Everyone, OwnerOnly };

// Replaces the file in one step, so that a crash leaves either the old bytes or the new ones, and
// clears what such crashes left of its earlier writes. The folder must exist.
bool write(std::string_view path, std::string_view bytes, Access access = Access::Everyone);

}  // namespace engine::files
