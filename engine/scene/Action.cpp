/*
 * Builds the recipes that change a node over time. Starting a recipe on a node gives a run, a
 * function that is called with the time since the start and keeps its own state, so one recipe can
 * serve several nodes at once. Gradual changes go through tween, which turns time into progress,
 * and sudden ones through instant. chain plays steps in order and lies beneath sequence, repeat
 * and forever, while ease bends the time another action sees. Runs refer to their node directly,
 * so a run must not be called after its node is gone.
 */
#include "engine/scene/Action.h"

#include <limits>
#include <numbers>

#include "engine/core/Scheduler.h"
#include "engine/widgets/Sprite.h"

namespace engine::act {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kForever = std::numeric_limits<float>::infinity();

// `begin` looks at the node and gives the function that sets it to a progress from 0 to 1.
template <class Begin>
Action tween(float seconds, Begin begin) {
    seconds = std::max(seconds, 0.0f);
    return {seconds, [seconds, begin](Node& node) -> Action::Run {
                // `begin` looks at the node when the run is created, not when the recipe is built,
                // so a move that follows another in a sequence sets out from where the first one
                // ended.
                return [seconds, apply = begin(node)](float time) mutable {
                    // A zero length goes straight to the end state and avoids dividing by zero.
                    apply(seconds > 0 ? time / seconds : 1);
                };
            }};
}

Action instant(std::function<void(Node&)> change) {
    return {0, [change](Node& node) -> Action::Run {
                return [&node, change, done = false](float) mutable {
                    // The flag is set before the change is made, so the change happens once
                    // however often the run is called.
                    if (!std::exchange(done, true)) change(node);
                };
            }};
}

// Plays `count` steps one after another, starting each when the one before has ended.
Action chain(float duration, size_t count, std::function<const Action&(size_t)> stepAt) {
    return {duration, [=](Node& node) -> Action::Run {
                return [=, &node, index = size_t{0}, begun = 0.0, run = Action::Run()](float time) mutable {
                    for (; index < count; ++index) {
                        const Action& step = stepAt(index);
                        // A step is started only when its turn comes, so it sees the node as the
                        // earlier steps left it.
                        if (!run) run = step.start(node);
                        // With steps of 1 s and 2 s, a call at 1.5 finishes the first and gives
                        // the second 0.5. Once the whole duration is reached the first test fails
                        // for every step left, so all of them finish even if the rounded sums fall
                        // a little short.
                        if (time < duration && time + kTimeTolerance < begun + step.duration) {
                            // The tolerance may end the step before slightly early, which would
                            // make this time negative.
                            return run(std::max(0.0f, static_cast<float>(time - begun)));
                        }
                        // Each step gets its exact duration as its last call, wherever the frame
                        // fell. The run is emptied so that the next step is started afresh.
                        std::exchange(run, nullptr)(step.duration);
                        begun += step.duration;
                    }
                };
            }};
}

Action ease(Action action, std::function<float(float)> curve) {
    const float duration = action.duration;
    return {duration, [=](Node& node) -> Action::Run {
                return [=, run = action.start(node)](float time) {
                    // The end bypasses the curve, so the action lands exactly even where the curve
                    // does not quite reach 1. It also keeps a zero duration out of the division.
                    run(time < duration ? curve(time / duration) * duration : duration);
                };
            }};
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

}  // namespace

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 target) {
    // With no jumps the phase stays 0, which leaves a straight line.
    return jumpTo(seconds, target, 0, 0);
}

Action moveTo(float seconds, std::function<Vec2()> target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) { node.setPosition(mix(from, target(), t)); };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, last = 0.0f](float t) mutable {
            // Adds only the share since the last call, so other moves of the node in the meantime
            // are kept. For an offset of 100, going from 0.25 to 0.5 adds 25.
            node.setPosition(node.position() + offset * (t - std::exchange(last, t)));
        };
    });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // The phase runs from 0 to 1 within each jump, and the parabola peaks at `height` in
            // its middle. With two jumps, t = 0.25 is the top of the first and t = 0.5 is back on
            // the line.
            const float phase = std::fmod(t * jumps, 1.0f);
            node.setPosition(mix(from, target, t) + Vec2{0, 4 * height * phase * (1 - phase)});
        };
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // Repeated blending of neighbouring points: the four points give three, those give
            // two, and the last blend is the place on the curve.
            const Vec2 middle = mix(control1, control2, t);
            node.setPosition(
                mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, target, t), t), t));
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float t) {
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Sets the angle from the one at the start, unlike moveBy, so two of these at once on a
        // node overwrite each other rather than add up.
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.skew()](float t) { node.setSkew(mix(from, {degreesX, degreesY}, t)); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            node.setOpacity(std::lround(std::lerp(from, opacity, t)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, before = node.isVisible()](float t) {
            // Each blink is hidden for its first half and visible for its second. The end restores
            // what the node was at the start, so a hidden node ends hidden.
            node.setVisible(t < 1 ? std::fmod(t * times, 1.0f) > 0.5f : before);
        };
    });
}

Action animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<Action> steps;
    for (auto& picture : pictures) {
        steps.push_back(instant([picture = std::move(picture)](Node& node) {
            // On a node that is not a Sprite nothing changes, but the time still passes.
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setPicture(picture);
        }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.duration;
    // Copies of the action and their runs share this one list, which stays alive as long as any of
    // them, so the references handed to chain stay valid.
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return chain(duration, shared->size(),
                 [shared](size_t index) -> const Action& { return (*shared)[index]; });
}

Action spawn(std::vector<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration);
    return {duration, [parts = std::move(parts)](Node& node) -> Action::Run {
                // As a sequence of one, a part stops by itself at its own end.
                std::vector<Action::Run> runs;
                runs.reserve(parts.size());
                // The parts begin at the first call, in list order, so a later part starts after
                // the earlier ones have made their first change.
                for (const Action& part : parts) runs.push_back(sequence(part).start(node));
                return [runs = std::move(runs)](float time) {
                    for (const auto& run : runs) run(time);
                };
            }};
}

Action repeat(Action action, int times) {
    if (times < 1) return delay(0);
    // Every round starts the action anew: a repeated moveBy goes on from where the last round left
    // the node.
    return chain(action.duration * times, times, [action](size_t) -> const Action& { return action; });
}

Action forever(Action action) {
    // Rounds without length would never catch up with the time, and chain would loop without end,
    // so such an action runs just once.
    if (action.duration <= 0) return action;
    // The duration is infinite, so a step placed after this one in a sequence is never reached.
    return chain(kForever, std::numeric_limits<size_t>::max(),
                 [action](size_t) -> const Action& { return action; });
}

Action easeSineOut(Action action) {
    return ease(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}

Action easeElasticOut(Action action, float period) {
    return ease(std::move(action),
                [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); });
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), [rate](float t) {
        // The second half mirrors the first: at rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

}  // namespace engine::act
