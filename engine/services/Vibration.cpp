/*
 * Passes vibration requests to one replaceable handler, and ignores them while it is empty.
 */
#include "engine/services/Vibration.h"

namespace engine {
namespace {

std::function<void(float)> motor;

}  // namespace

void vibrate(float seconds) {
    if (motor) motor(seconds);
}

void setVibrationHandler(std::function<void(float)> handler) {
    motor = std::move(handler);
}

}  // namespace engine
