/*
 * Queues tasks under a lock and runs them, in the order they came, on the thread that calls
 * runMainThreadTasks().
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

// Never destroyed: a transfer may finish while the process exits.
struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Inbox& inbox() {
    static auto& instance = *new Inbox;
    return instance;
}

}  // namespace

void runOnMainThread(std::function<void()> task) {
    const std::lock_guard lock(inbox().mutex);
    inbox().tasks.push_back(std::move(task));
}

void runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(inbox().mutex);
        // Taking the whole batch lets the tasks run unlocked: one may call runOnMainThread(), and
        // its new task waits for the next call.
        tasks.swap(inbox().tasks);
    }
    for (const auto& task : tasks) task();
}

}  // namespace engine
