#pragma once

#include <functional>
#include <map>

namespace practice {

// Calls that wait for stepped time.
class Timers {
public:
    void after(double seconds, std::function<void()> call) { due_.emplace(now_ + seconds, std::move(call)); }
    void clear() { due_.clear(); }

    // Each call runs at its own time, so that one long step does what many short ones would.
    void advance(double seconds) {
        const double end = now_ + seconds;
        while (!due_.empty() && due_.begin()->first <= end) {
            const auto next = due_.extract(due_.begin());
            now_ = next.key();
            next.mapped()();
        }
        now_ = end;
    }

private:
    double now_ = 0;
    std::multimap<double, std::function<void()>> due_;
};

}  // namespace practice
