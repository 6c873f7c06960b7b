#pragma once

#include "engine/widgets/Label.h"

namespace engine {

enum class EditEvent { Began, Changed, Ended, Returned };

// A text that the player types. A tap gives it the focus; a tap elsewhere or Return takes it away.
// It has no background of its own.
class EditBox : public Widget {
public:
    enum class Mode { Line, Password, Numeric, Paragraph };

    explicit EditBox(Size size = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const std::string& placeholder() const { return placeholder_.text(); }
    void setPlaceholder(std::string_view text) { placeholder_.setText(text); }
    void setPlaceholderSize(float size);
    // In characters; 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setMode(Mode mode);
    void onEvent(std::function<void(EditEvent)> listener) { listener_ = std::move(listener); }

    // Null when the player is not typing.
    static EditBox* focused();
    void focus();
    void blur();
    // Takes as much of the text as the mode and the maximum length allow.
    void type(std::string_view text);
    void eraseCharacter();
    void pressReturn();

protected:
    void draw(Canvas& canvas) override;
    void touched(TouchPhase phase, const Touch& touch) override;
    Node* cloneSelf() const override { return make<EditBox>(*this); }

private:
    bool accepts(std::string_view character) const;
    void report(EditEvent event);

    std::string text_;
    TextBlock shown_;
    TextBlock placeholder_;
    int maxLength_ = 0;
    Mode mode_ = Mode::Line;
    std::function<void(EditEvent)> listener_;
};

}  // namespace engine
