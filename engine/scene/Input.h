#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

// Points are in screen coordinates.
struct Touch {
    Vec2 location;
    Vec2 start;
};

// Listeners are asked top-most first. One whose `began` answers true hears the rest of the touch and,
// if it swallows, hides the touch from those below.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = true;
};

enum class Key { Back = 6, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool stopped = false;

    void stopPropagation() { stopped = true; }
};

// What the window, or a test, feeds in. Only nodes that are shown take input.
namespace input {

void touchBegan(Vec2 point);
void touchMoved(Vec2 point);
void touchEnded(Vec2 point);
void cancelTouch();
// Positive notches scroll towards the start of a list.
void wheel(Vec2 point, float notches);
void keyReleased(Key key);

// These go to the edit box that has the focus.
void typeText(std::string_view text);
void eraseCharacter();
void pressReturn();

}  // namespace input
}  // namespace engine
