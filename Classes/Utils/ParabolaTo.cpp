/*
 * Builds an eased curve to the target from two control points, a quarter and half of the way
 * across.
 */
#include "Utils/ParabolaTo.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 3.14159 / 180;
constexpr float kEaseRate = 0.5f;

}  // namespace

engine::Action ParabolaTo::create(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                  float angle) {
    const float lift = std::cos(static_cast<float>(angle * kRadiansPerDegree));
    const auto controlPoint = [&](float shareOfWay) {
        const float x = std::lerp(from.x, to.x, shareOfWay);
        // Here x is the absolute coordinate, not the distance covered: at 60 degrees and x = 200
        // the point is raised by about 100.
        return engine::Vec2{x, from.y + height + lift * x};
    };
    return engine::act::easeInOut(
        engine::act::bezierTo(duration, controlPoint(0.25f), controlPoint(0.5f), to), kEaseRate);
}
