#pragma once

#include <optional>

#include "engine/render/Text.h"
#include "engine/widgets/Widget.h"

namespace engine {

// A text with its style, measured and rendered only when that is needed and kept until it changes.
class TextBlock {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    Size size() const;
    // Places the text in the area, shrunk if it would not fit.
    void draw(Canvas& canvas, Rect area, Align horizontal, Align vertical, Color tint = kWhite) const;

private:
    TextStyle styleToFit(Size area) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Size> size_;
    mutable TexturePtr texture_;
    mutable Size renderedFor_;
    mutable float margin_ = 0;
};

// A text. It is as large as the text until it is given a size; from then on the text is aligned in
// that box, and shrinks rather than overflow it.
class Label : public Widget {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& string() const { return block_.text(); }
    void setString(std::string_view text) { block_.setText(text); }
    const TextStyle& style() const { return block_.style(); }
    void setStyle(const TextStyle& style) { block_.setStyle(style); }
    void setTextColor(Color color);
    void setWrapWidth(float width);
    void setVerticalAlign(Align align) { vertical_ = align; }

    // The size of the text as wrapped, whatever the box; and its width without wrapping.
    Size textSize() const { return block_.size(); }
    float unwrappedWidth() const;

    Size size() const override { return sized_ ? Node::size() : textSize(); }
    void setSize(Size size) override;

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<Label>(*this); }

private:
    TextBlock block_;
    Align vertical_ = Align::Center;
    bool sized_ = false;
};

// One line of pictures and differently styled runs of text.
class RichText : public Widget {
public:
    void addPicture(std::string_view picture);
    void addText(std::string_view text, const TextStyle& style);

protected:
    Node* cloneSelf() const override { return make<RichText>(*this); }

private:
    void append(Node* run);
};

}  // namespace engine
