/*
 * Keeps the sum of frame times and, beside it, a wall clock that follows the system until
 * setWallTime() detaches it.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <ctime>

#include "engine/core/Scheduler.h"

namespace engine::clock {
namespace {

double frames = 0;
std::atomic<bool> stepped = false;
std::atomic<double> steppedWallTime = 0;

}  // namespace

double frameTime() {
    return frames;
}

std::int64_t wallTime() {
    // Truncation alone would show 9.99999 summed seconds as 9; the tolerance makes it 10.
    return stepped ? static_cast<std::int64_t>(steppedWallTime + kTimeTolerance) : std::time(nullptr);
}

void advance(float seconds) {
    frames += seconds;
    steppedWallTime += seconds;
}

void setWallTime(std::int64_t secondsSince1970) {
    steppedWallTime = static_cast<double>(secondsSince1970);
    stepped = true;
}

}  // namespace engine::clock
