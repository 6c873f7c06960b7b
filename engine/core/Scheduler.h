#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

// Owned by its object; see Object::schedule.
struct Timer {
    const Object* owner = nullptr;
    std::string key;
    float interval = 0;
    bool repeats = false;
    std::function<void(float)> tick;
    double waited = 0;
    bool ended = false;
};

// Frame times never add up exactly; this much short of a deadline counts as having reached it.
inline constexpr double kTimeTolerance = 1e-4;

namespace scheduler {

void add(std::weak_ptr<Timer> timer);

// Runs the timers that fall due, in the order they were scheduled. Those scheduled meanwhile start
// counting with the next call.
void advance(float seconds);

}  // namespace scheduler
}  // namespace engine
