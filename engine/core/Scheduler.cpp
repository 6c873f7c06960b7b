/*
 * Moves timers on by the frame time. Objects own them; the weak list here is pruned before the
 * loop, so that indices hold while ticks append new timers.
 */
#include "engine/core/Scheduler.h"

#include <vector>

#include "engine/core/Object.h"

namespace engine::scheduler {
namespace {

std::vector<std::weak_ptr<Timer>> timers;

void run(Timer& timer, float seconds) {
    if (timer.ended || !timer.owner->isActive()) return;
    if (timer.interval <= 0) {
        timer.ended = !timer.repeats;
        timer.tick(seconds);
        return;
    }
    timer.waited += seconds;
    while (!timer.ended && timer.interval > 0 && timer.waited + kTimeTolerance >= timer.interval) {
        // The remainder carries over: an interval of 0.5 and a frame of 1.2 give two ticks and
        // leave 0.2 waited.
        timer.waited -= timer.interval;
        timer.ended = !timer.repeats;
        timer.tick(timer.interval);
    }
}

}  // namespace

void add(std::weak_ptr<Timer> timer) {
    timers.push_back(std::move(timer));
}

void advance(float seconds) {
    std::erase_if(timers, [](const auto& timer) { return timer.expired(); });
    for (size_t i = 0, count = timers.size(); i < count; ++i) {
        // The lock keeps the timer alive even if its tick destroys the owner.
        if (const auto timer = timers[i].lock()) run(*timer, seconds);
    }
}

}  // namespace engine::scheduler
