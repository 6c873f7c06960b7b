#pragma once

#include "engine/scene/Action.h"

// A jump-shaped movement.
struct ParabolaTo {
    // At an angle of 90 degrees both control points lie `height` above `from`; a smaller one raises them.
    static engine::Action create(float duration, engine::Vec2 from, engine::Vec2 to, float height,
                                 float angle);
};
