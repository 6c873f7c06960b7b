#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace engine {

// Without a pressed or disabled picture of its own, a button shows its normal one darkened.
class Button : public Sprite {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {},
                    std::string_view disabled = {});

    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    const std::string& title() const { return title_.text(); }
    void setTitle(std::string_view title) { title_.setText(title); }
    void setTitleStyle(const TextStyle& style) { title_.setStyle(style); }
    // The room kept free around the title, which shrinks to fit the rest.
    void setTitlePadding(Insets padding) { padding_ = padding; }

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<Button>(*this); }

private:
    TexturePtr pressed_;
    TexturePtr disabled_;
    TextBlock title_;
    Insets padding_{20, 0, 20, 4};
};

class CheckBox : public Sprite {
public:
    explicit CheckBox(std::string_view off = {}, std::string_view on = {});

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    // Hears the player's taps only.
    void onToggle(std::function<void(bool selected)> listener) { listener_ = std::move(listener); }

protected:
    void draw(Canvas& canvas) override;
    void touched(TouchPhase phase, const Touch& touch) override;
    Node* cloneSelf() const override { return make<CheckBox>(*this); }

private:
    TexturePtr on_;
    bool selected_ = false;
    std::function<void(bool)> listener_;
};

}  // namespace engine
