/*
 * A locked queue between threads: one side puts, the other waits for an item or polls for one.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

// Hands items from one thread to another, oldest first.
template <class T>
class Queue {
public:
    void put_msg(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
        filled_.notify_one();
    }

    // Waits for an item.
    T get_msg() {
        std::unique_lock lock(mutex_);
        // Gives up the lock while waiting. The test is repeated on waking, as another reader may
        // have taken the item.
        filled_.wait(lock, [this] { return !items_.empty(); });
        return takeFront();
    }

    // Never waits.
    std::optional<T> pop_msg() {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        return takeFront();
    }

    void clear() {
        const std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    // The caller must hold mutex_ and have seen that items_ is not empty.
    T takeFront() {
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    std::deque<T> items_;
    std::mutex mutex_;
    std::condition_variable filled_;
};
