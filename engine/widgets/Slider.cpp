/*
 * Draws a slider and turns touches into values. The base class knows only a fraction from 0 to 1:
 * it asks the derived class for one when drawing or hit-testing, and passes one to dragTo when a
 * finger lands or moves. The derived classes convert it to whole steps or to a point in a float
 * range, and tell their listeners.
 */
#include "engine/widgets/Slider.h"

#include "engine/render/Canvas.h"

namespace engine {

SliderBase::SliderBase(std::string_view track, std::string_view fill, std::string_view knob)
    : Sprite(track), fill_(loadTexture(fill)), knob_(loadTexture(knob)) {
    setTouchable(true);
}

Rect SliderBase::knobBox() const {
    const Size knob = knob_ ? knob_->size() : Size{};
    return {size().width * fraction() - knob.width / 2, (size().height - knob.height) / 2, knob.width,
            knob.height};
}

// The knob is centred on the end of the fill, so at 0 or 1 half of it sticks out of the track and
// must answer too.
bool SliderBase::contains(Vec2 screenPoint) const {
    return Sprite::contains(screenPoint) || knobBox().contains(fromScreen(screenPoint));
}

void SliderBase::draw(Canvas& canvas) {
    Sprite::draw(canvas);
    if (const Canvas::Scope scope(canvas); canvas.clip({0, 0, size().width * fraction(), size().height})) {
        drawPicture(canvas, fill_);
    }
    if (knob_) canvas.draw(*knob_, knobBox());
}

void SliderBase::touched(TouchPhase phase, const Touch& touch) {
    // A width of zero would divide by zero below.
    if (size().width <= 0 || (phase != TouchPhase::Began && phase != TouchPhase::Moved)) return;
    dragTo(std::clamp(fromScreen(touch.location).x / size().width, 0.0f, 1.0f));
}

void Slider::setMaximum(int maximum) {
    maximum_ = std::max(0, maximum);
    // Setting the value again pulls it down to a lowered maximum, without telling the listener.
    setValue(value_);
}

float Slider::fraction() const {
    return maximum_ > 0 ? static_cast<float>(value_) / static_cast<float>(maximum_) : 0;
}

void Slider::dragTo(float fraction) {
    // Rounds to the nearest step: 0.26 of a maximum of 10 gives 3.
    const int value = static_cast<int>(std::lround(static_cast<double>(fraction) * maximum_));
    // Moves within the same step stay silent.
    if (std::exchange(value_, value) == value) return;
    if (const auto listener = listener_) listener(value);
}

void RangeSlider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    if (const auto listener = listener_) listener(value_);
}

void RangeSlider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
}

float RangeSlider::fraction() const {
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
}

}  // namespace engine
