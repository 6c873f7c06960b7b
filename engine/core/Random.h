#pragma once

#include <cstdint>

// The game's only source of chance. Main thread only.
namespace engine::random {

// Both ends are included.
int between(int low, int high);

void seed(std::uint32_t value);

}  // namespace engine::random
