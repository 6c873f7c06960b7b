/*
 * Draws pictures stretched in nine slices, and reveals them partly as a bar or a clock face. The
 * plain sprite and the bar both end in drawPicture, which flips, tints and cuts the picture into a
 * grid of three by three cells. The clock face builds its own triangle fan instead, so insets,
 * flips and tint do not affect it. A sprite's size comes from its texture until setSize is called.
 */
#include "engine/widgets/Sprite.h"

#include <array>
#include <numbers>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

// Where the three slices of one axis begin and end: in the node, and in the picture (0 to 1).
struct Slices {
    std::array<float, 4> node;
    std::array<float, 4> picture;
};

// Cuts one axis. A picture 30 long with borders of 10, drawn 100 long without shrinking, gives 0,
// 10, 90, 100 in the node and 0, 1/3, 2/3, 1 in the picture.
Slices slice(float length, float pictureLength, float before, float after, float shrink) {
    // A picture that is all border still needs a middle to stretch.
    const float middleEnd = std::max(pictureLength - after, before + 0.01f);
    return {{0, before * shrink, length - after * shrink, length},
            {0, before / pictureLength, middleEnd / pictureLength, 1}};
}

}  // namespace

void Sprite::setPicture(std::string_view name) {
    texture_ = loadTexture(name);
    picture_ = name;
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    picture_.clear();
}

Size Sprite::size() const {
    return sized_ || !texture_ ? Node::size() : texture_->size();
}

void Sprite::setSize(Size size) {
    Node::setSize(size);
    sized_ = true;
}

void Sprite::setCapInsets(Rect middle) {
    // The insets are worked out from the picture's size, so the texture must be set first; without
    // one the old insets stay.
    if (!texture_) return;
    const Size whole = texture_->size();
    insets_ = {middle.x, middle.y, std::max(0.0f, whole.width - middle.right()),
               std::max(0.0f, whole.height - middle.top())};
}

void Sprite::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

void Sprite::draw(Canvas& canvas) {
    drawPicture(canvas, texture_);
}

void Sprite::drawPicture(Canvas& canvas, const TexturePtr& texture, Color tint) const {
    if (!texture || box().empty()) return;
    const auto [width, height] = size();
    const Canvas::Scope scope(canvas);
    canvas.tint(tint);
    // Mirroring alone would put the picture left of the origin; the shift by the width brings it
    // back, so x becomes width - x.
    if (flippedX_) canvas.transform({{-1, 0}, {0, 1}, {width, 0}});
    if (flippedY_) canvas.transform({{1, 0}, {0, -1}, {0, height}});

    // Borders that do not fit shrink together, so that round corners stay round.
    const float shrink = std::min({1.0f, width / std::max(1.0f, insets_.left + insets_.right),
                                   height / std::max(1.0f, insets_.top + insets_.bottom)});
    const Slices x = slice(width, texture->size().width, insets_.left, insets_.right, shrink);
    // The node's y axis runs upwards, so the bottom border comes before the top one.
    const Slices y = slice(height, texture->size().height, insets_.bottom, insets_.top, shrink);
    const auto cell = [](const auto& xs, const auto& ys, int i, int j) {
        return Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
    };
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i)
            canvas.draw(*texture, cell(x.node, y.node, i, j), cell(x.picture, y.picture, i, j));
    }
}

void LoadingBar::draw(Canvas& canvas) {
    const Canvas::Scope scope(canvas);
    // Clips rather than resizes, so the visible part keeps its proportions.
    if (canvas.clip({0, 0, size().width * percent_ / 100, size().height})) Sprite::draw(canvas);
}

void RadialProgress::draw(Canvas& canvas) {
    if (!texture()) return;
    // Where a clock hand at that fraction of a turn meets the picture's edge.
    const auto edge = [this](float turn) {
        const float angle = 2 * std::numbers::pi_v<float> * turn;
        const Vec2 hand{reversed_ ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
        // Dividing by the longer component stretches the hand to the square's edge: an eighth of a
        // turn lands on the corner (1, 1).
        const Vec2 place = Vec2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
        return Canvas::Vertex{{place.x * size().width, place.y * size().height}, place};
    };
    const float sweep = percent() / 100;
    std::vector<Canvas::Vertex> fan{{size().center(), {0.5f, 0.5f}}, edge(0)};
    // The fan's outer edges are straight, so each corner passed needs a vertex of its own, or it
    // would be cut off. At 50 percent the corners at 0.125 and 0.375 go in.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < sweep) fan.push_back(edge(corner));
    }
    fan.push_back(edge(sweep));
    canvas.drawFan(*texture(), fan);
}

}  // namespace engine
