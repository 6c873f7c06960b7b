#pragma once

#include <cstdint>

// The game's only source of time, so that a test can step through a time-out in milliseconds.
namespace engine::clock {

// The sum of all frame times so far, in seconds. It stands still in the background.
double frameTime();

// Seconds since 1970. Any thread may ask.
std::int64_t wallTime();

// The director calls this once per frame.
void advance(float seconds);

// Detaches the wall clock from the system's: from here on it moves only with advance().
void setWallTime(std::int64_t secondsSince1970);

}  // namespace engine::clock
