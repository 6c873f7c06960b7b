#pragma once

#include <functional>

namespace engine {

// Any thread may call this; the task runs at the start of the next frame.
void runOnMainThread(std::function<void()> task);

// The director calls this once per frame.
void runMainThreadTasks();

}  // namespace engine
