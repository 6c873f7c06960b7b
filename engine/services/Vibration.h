#pragma once

#include <functional>

namespace engine {

// Does nothing unless the host has set a handler: a desktop has no motor.
void vibrate(float seconds);
void setVibrationHandler(std::function<void(float seconds)> handler);

}  // namespace engine
