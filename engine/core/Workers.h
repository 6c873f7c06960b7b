#pragma once

#include <functional>

namespace engine::workers {

// Runs the task on one of a few background threads, in the order given. Any thread may call this;
// tasks that have not started when the process ends are dropped.
void run(std::function<void()> task);

}  // namespace engine::workers
