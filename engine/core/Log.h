#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);

// Writes one line to the standard error stream. Any thread may log.
template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logLine(fmt::format(format, std::forward<Args>(args)...));
}

using LineHandler = std::function<void(std::string_view)>;

// Sends the log elsewhere; an empty handler restores the standard error stream.
void setLogHandler(LineHandler handler);

// Reports a packaging fault: a layout, widget, picture, sound or text that the code asked for and
// the assets lack. The game carries on without it; a test fails.
void reportMissing(std::string_view kind, std::string_view name);
void setMissingHandler(LineHandler handler);

}  // namespace engine
