#pragma once

#include "engine/core/Log.h"

// True while GameModel::logDisabled is 0. Main thread only.
bool isDebugLogOn();

template <class... Args>
void debugLog(fmt::format_string<Args...> format, Args&&... args) {
    if (isDebugLogOn()) engine::log(format, std::forward<Args>(args)...);
}
