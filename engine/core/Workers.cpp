/*
 * Runs tasks on a fixed set of threads that take them from one queue, oldest first. The first
 * run() starts the threads; at exit the pool discards waiting tasks and waits for those in
 * progress.
 */
#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::workers {
namespace {

// Leaves one core to the main thread and another to the GL driver's own threads.
unsigned threadCount() {
    // With 8 cores this gives 6 - 2 = 4 threads; with 2, or 0 where the count is unknown, 3 - 2 =
    // 1.
    return std::clamp(std::thread::hardware_concurrency(), 3U, 6U) - 2;
}

class Pool {
public:
    Pool() {
        for (unsigned i = 0; i < threadCount(); ++i) threads_.emplace_back([this] { work(); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock, or a worker between its check and its wait could miss the
            // wake-up and block the join.
            stopping_ = true;
            tasks_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void run(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
                if (stopping_) return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            // Runs unlocked, so other threads can take tasks meanwhile; tasks may overlap and
            // finish out of order.
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void run(std::function<void()> task) {
    static Pool pool;
    pool.run(std::move(task));
}

}  // namespace engine::workers
