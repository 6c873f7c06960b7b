#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

// A recipe for changing a node over time. It is a plain value: keep it, copy it, run it on many nodes.
struct Action {
    // Brings one run up to a time since its start. The last call gets the whole duration.
    using Run = std::function<void(float time)>;

    float duration = 0;
    std::function<Run(Node&)> start;
};

// node->run(act::sequence(act::fadeIn(0.3f), act::delay(2), act::removeSelf()));
namespace act {

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
// A call placed right after it still runs.
Action removeSelf();

Action moveTo(float seconds, Vec2 target);
// Toward wherever `target` says at each step, landing where it says at the end: for a flight whose
// destination may move while it flies.
Action moveTo(float seconds, std::function<Vec2()> target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(float seconds, int times);
// Shows the pictures in turn on a Sprite.
Action animate(std::vector<std::string> pictures, float secondsEach);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

Action easeSineOut(Action action);
Action easeElasticOut(Action action, float period = 0.3f);
Action easeInOut(Action action, float rate);

}  // namespace act
}  // namespace engine
