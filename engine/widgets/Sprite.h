#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace engine {

// The borders of a nine-slice picture, which keep their size while the middle stretches.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// A picture. It is as large as the picture until it is given a size; from then on pictures stretch.
class Sprite : public Widget {
public:
    explicit Sprite(std::string_view picture = {}) { setPicture(picture); }
    explicit Sprite(TexturePtr texture) : texture_(std::move(texture)) {}

    // An unknown picture draws nothing.
    void setPicture(std::string_view name);
    const std::string& picture() const { return picture_; }
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return texture_; }

    Size size() const override;
    void setSize(Size size) override;

    // Empty insets switch nine-slicing off.
    void setInsets(Insets insets) { insets_ = insets; }
    // The same, given the stretching middle in pixels from the picture's top left corner.
    void setCapInsets(Rect middle);
    void setFlipped(bool x, bool y);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<Sprite>(*this); }
    void drawPicture(Canvas& canvas, const TexturePtr& texture, Color tint = kWhite) const;

private:
    std::string picture_;
    TexturePtr texture_;
    Insets insets_;
    bool sized_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

// A picture revealed from the left.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<LoadingBar>(*this); }

private:
    float percent_ = 100;
};

// A picture revealed like a clock face, clockwise from twelve unless reversed.
class RadialProgress : public LoadingBar {
public:
    using LoadingBar::LoadingBar;

    void setReversed(bool reversed) { reversed_ = reversed; }

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<RadialProgress>(*this); }

private:
    bool reversed_ = false;
};

}  // namespace engine
