/*
 * Draws a picture button with a title, and a check box that flips when tapped. Both choose their
 * look from their state on each draw. The button falls back to tinting its normal picture when the
 * state has none of its own.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr Color kPressedTint{200, 200, 200};
constexpr Color kDisabledTint{130, 130, 130};
constexpr Color kDisabledTitle{255, 255, 255, 170};

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPictures(normal, pressed, disabled);
    setTouchable(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPicture(normal);
    pressed_ = loadTexture(pressed);
    disabled_ = loadTexture(disabled);
}

void Button::draw(Canvas& canvas) {
    // Disabled wins over highlighted. A null look means that the state has no picture, and leads
    // to the tint below.
    const TexturePtr& look = !isEnabled() ? disabled_ : isHighlighted() ? pressed_ : texture();
    // The tint stays on the canvas for the button's children: its icon darkens with it.
    if (!look && !isEnabled()) canvas.tint(kDisabledTint);
    if (!look && isEnabled() && isHighlighted()) canvas.tint(kPressedTint);
    drawPicture(canvas, look ? look : texture());

    const Rect area{padding_.left, padding_.bottom, size().width - padding_.left - padding_.right,
                    size().height - padding_.top - padding_.bottom};
    // A tab shows that it is the chosen one by being disabled, in its pressed look.
    const bool faint = !isEnabled() && disabled_ && disabled_ != pressed_;
    // Without a disabled picture the title stays white here, because the canvas tint set above
    // already darkens it.
    title_.draw(canvas, area, Align::Center, Align::Center, faint ? kDisabledTitle : kWhite);
}

CheckBox::CheckBox(std::string_view off, std::string_view on) : Sprite(off), on_(loadTexture(on)) {
    setTouchable(true);
}

void CheckBox::draw(Canvas& canvas) {
    drawPicture(canvas, selected_ ? on_ : texture(), isEnabled() ? kWhite : kDisabledTint);
}

void CheckBox::touched(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    selected_ = !selected_;
    // The listener is copied first, so that it can replace itself through onToggle without
    // destroying the function that is running.
    if (const auto listener = listener_) listener(selected_);
}

}  // namespace engine
