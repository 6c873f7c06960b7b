/*
 * Measures, fits and draws text. TextBlock keeps the measured size and a texture rendered for the
 * last room it was drawn in, and drops both when the text or style changes. Label wraps one such
 * block and either follows its size or, once given a size, fits it into its box. RichText sets
 * sprites and labels side by side, growing with each.
 */
#include "engine/widgets/Label.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

// The part of a line's height, in font sizes, that is blank and may stick out of a box.
constexpr float kLeading = 0.3f;
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestFont = 12;

// In a room of 100, a length of 40 starts 0, 30 or 60 in, for start, centre and end.
float place(float start, float room, float length, Align align) {
    return start + (room - length) * (align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1);
}

float scaleToFit(Size text, Size area, float fontSize) {
    // The 1 keeps small texts from being enlarged. A text 60 high in size 40 passes as 48 high, so
    // it fits an area of 48 unscaled.
    return std::min({1.0f, area.width / text.width, area.height / (text.height - kLeading * fontSize)});
}

}  // namespace

void TextBlock::setText(std::string_view text) {
    // Setting the same text again keeps the measured size and the texture.
    if (text == text_) return;
    text_ = text;
    size_.reset();
    texture_.reset();
}

void TextBlock::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    size_.reset();
    texture_.reset();
}

Size TextBlock::size() const {
    if (!size_) size_ = measureText(text_, style_);
    return *size_;
}

// A wrapped text is set again in smaller type, so that it keeps its width; any other is just scaled.
TextStyle TextBlock::styleToFit(Size area) const {
    TextStyle style = style_;
    // The test comes before the step, so the size can end just below the smallest: 12.5 becomes
    // 11.5. Whatever still overflows is scaled by draw.
    while (style.wrapWidth > 0 && style.size > kSmallestFont &&
           measureText(text_, style).height - kLeading * style.size > area.height) {
        style.size *= kShrinkStep;
    }
    return style;
}

void TextBlock::draw(Canvas& canvas, Rect area, Align horizontal, Align vertical, Color tint) const {
    if (text_.empty() || area.empty()) return;
    const Size room{area.width, area.height};
    // The fitted style depends on the room, so a new room needs a new texture even for the same
    // text.
    if (!texture_ || room != renderedFor_) {
        const TextStyle style = styleToFit(room);
        texture_ = renderText(text_, style);
        margin_ = textMargin(style);
        renderedFor_ = room;
    }
    const Size whole = texture_->size();
    // The texture has a margin on every side. Layout works on the text without it, and the final
    // rectangle adds it back.
    const Size text{whole.width - 2 * margin_, whole.height - 2 * margin_};
    // A text without width would divide by zero. Capping the font size at the text's height keeps
    // the reduced height at 0.7 of it or more.
    const float scale = text.width > 0 ? scaleToFit(text, room, std::min(style_.size, text.height)) : 1;
    const float left = place(area.x, area.width, text.width * scale, horizontal);
    // Vertical alignment counts down from the top: in an area from 0 to 100, a text 40 high has
    // its bottom at 60 for Start and at 0 for End.
    const float bottom =
        area.top() - text.height * scale - place(0, area.height, text.height * scale, vertical);

    const Canvas::Scope scope(canvas);
    canvas.tint(tint);
    canvas.draw(*texture_, {left - margin_ * scale, bottom - margin_ * scale, whole.width * scale,
                            whole.height * scale});
}

Label::Label(std::string_view text, const TextStyle& style) {
    block_.setText(text);
    block_.setStyle(style);
}

void Label::setTextColor(Color color) {
    TextStyle changed = style();
    changed.color = color;
    setStyle(changed);
}

void Label::setWrapWidth(float width) {
    TextStyle changed = style();
    changed.wrapWidth = width;
    setStyle(changed);
}

float Label::unwrappedWidth() const {
    TextStyle unwrapped = style();
    unwrapped.wrapWidth = 0;
    // Measured afresh on each call, unlike the cached textSize().
    return measureText(string(), unwrapped).width;
}

void Label::setSize(Size size) {
    Node::setSize(size);
    // From here on, size() returns the node's own size rather than the text's.
    sized_ = true;
}

void Label::draw(Canvas& canvas) {
    block_.draw(canvas, box(), style().align, vertical_);
}

void RichText::addPicture(std::string_view picture) {
    append(make<Sprite>(picture));
}

void RichText::addText(std::string_view text, const TextStyle& style) {
    append(make<Label>(text, style));
}

void RichText::append(Node* run) {
    run->setAnchor({0, 0.5f});
    // The run begins at the old right edge, so this must come before the row is widened.
    run->setX(size().width);
    addChild(run);
    setSize({size().width + run->size().width, std::max(size().height, run->size().height)});
    // A taller run moves the middle for all: after heights 20 and 40, the first run goes from 10
    // to 20.
    for (Node* each : children()) each->setY(size().height / 2);
}

}  // namespace engine
