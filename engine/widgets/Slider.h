#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

// A track, filled up to a knob that follows the finger. Rotate it by -90 to stand it upright.
class SliderBase : public Sprite {
public:
    explicit SliderBase(std::string_view track = {}, std::string_view fill = {}, std::string_view knob = {});

    bool contains(Vec2 screenPoint) const override;

protected:
    virtual float fraction() const = 0;
    virtual void dragTo(float fraction) = 0;

    void draw(Canvas& canvas) override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    Rect knobBox() const;

    TexturePtr fill_;
    TexturePtr knob_;
};

// Whole steps from 0 to a maximum. The listener hears the player's drags only.
class Slider : public SliderBase {
public:
    using SliderBase::SliderBase;

    int value() const { return value_; }
    void setValue(int value) { value_ = std::clamp(value, 0, maximum_); }
    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    void onChange(std::function<void(int)> listener) { listener_ = std::move(listener); }

protected:
    float fraction() const override;
    void dragTo(float fraction) override;
    Node* cloneSelf() const override { return make<Slider>(*this); }

private:
    int value_ = 0;
    int maximum_ = 100;
    std::function<void(int)> listener_;
};

// Any value in a range. The listener also hears values set from code.
class RangeSlider : public SliderBase {
public:
    using SliderBase::SliderBase;

    float value() const { return value_; }
    void setValue(float value);
    void setRange(float minimum, float maximum);
    void onChange(std::function<void(float)> listener) { listener_ = std::move(listener); }

protected:
    float fraction() const override;
    void dragTo(float fraction) override { setValue(std::lerp(minimum_, maximum_, fraction)); }
    Node* cloneSelf() const override { return make<RangeSlider>(*this); }

private:
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    std::function<void(float)> listener_;
};

}  // namespace engine
