#pragma once

#include <string>
#include <string_view>

// The key-value store: a file under files::writablePath(), loaded on first use. A value that does not
// read as the type asked for gives the fallback. Main thread only.
namespace engine::settings {

int getInt(std::string_view key, int fallback = 0);
double getDouble(std::string_view key, double fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setDouble(std::string_view key, double value);
void setString(std::string_view key, std::string_view value);

// Changes reach the file only here.
void flush();

// Forgets what was not flushed, as a restart would.
void reload();

}  // namespace engine::settings
