/*
 * Draws integers from one shared generator, whose sequence becomes repeatable after seed().
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937 generator{std::random_device{}()};

}  // namespace

int between(int low, int high) {
    // An empty or reversed range gives `low` and draws nothing.
    return high <= low ? low : std::uniform_int_distribution(low, high)(generator);
}

void seed(std::uint32_t value) {
    generator.seed(value);
}

}  // namespace engine::random
