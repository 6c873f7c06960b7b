/*
 * Edits a UTF-8 text character by character and draws it with a caret. Input arrives through type,
 * eraseCharacter and pressReturn; the edits go through setText, which also rebuilds the displayed
 * text, and are then reported to the listener. Calling setText directly reports nothing. One
 * file-level pointer holds the focused box, so focusing a box blurs the other. A character here is
 * a code point, so a letter with a separate combining mark counts as two.
 */
#include "engine/widgets/EditBox.h"

#include "engine/core/Clock.h"
#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 3;
constexpr Color kPlaceholderTint{255, 255, 255, 110};

Weak<EditBox> focusedBox;

// Splits a UTF-8 text before each byte that is not a continuation.
std::vector<std::string_view> charactersOf(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting at 1 guarantees progress even on a stray continuation byte. "é" is C3 A9, and
        // A9 & C0 is 80, so its two bytes stay together.
        size_t length = 1;
        while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

}  // namespace

EditBox::EditBox(Size size, const TextStyle& style) {
    Node::setSize(size);
    setTouchable(true);
    shown_.setStyle(style);
    placeholder_.setStyle(style);
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    if (mode_ != Mode::Password) return shown_.setText(text_);
    std::string dots;
    // One dot for each character rather than each byte: "né" is three bytes but shows two dots.
    for (size_t i = charactersOf(text_).size(); i > 0; --i) dots += "•";
    shown_.setText(dots);
}

void EditBox::setPlaceholderSize(float size) {
    TextStyle style = placeholder_.style();
    style.size = size;
    placeholder_.setStyle(style);
}

void EditBox::setMode(Mode mode) {
    mode_ = mode;
    for (TextBlock* block : {&shown_, &placeholder_}) {
        TextStyle style = block->style();
        // Taken from the present width, so the size has to be set before the mode.
        style.wrapWidth = mode == Mode::Paragraph ? size().width - 2 * kPadding : 0;
        block->setStyle(style);
    }
    // Builds the dots or the plain text for the new mode; characters already present are not
    // filtered. The copy keeps the argument from pointing into text_ while setText assigns it.
    setText(std::string(text_));
}

EditBox* EditBox::focused() {
    // A box hidden while it has the focus does not count, though focusedBox still points to it.
    return focusedBox && focusedBox->isShown() ? focusedBox.get() : nullptr;
}

void EditBox::focus() {
    if (focused() == this) return;
    // The other box reports Ended before this one reports Began.
    if (EditBox* other = focused()) other->blur();
    focusedBox = this;
    report(EditEvent::Began);
}

void EditBox::blur() {
    if (focusedBox != this) return;
    // Cleared before the report, so that a listener already finds no focus and may give it to
    // another box.
    focusedBox = nullptr;
    report(EditEvent::Ended);
}

bool EditBox::accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    // The first byte decides. Outside Numeric, bytes from 0x80 up pass, so accented letters do;
    // control codes, newline included, are refused in every mode.
    return mode_ == Mode::Numeric ? first >= '0' && first <= '9' : first >= ' ' && first != 0x7F;
}

void EditBox::type(std::string_view text) {
    std::string result = text_;
    int length = static_cast<int>(charactersOf(text_).size());
    for (const std::string_view character : charactersOf(text)) {
        // Refused characters do not use up the limit. With a limit of 5 and "abc" present, typing
        // "d", a tab and "ef" adds "de" and stops at "f".
        if (maxLength_ > 0 && length >= maxLength_) break;
        if (!accepts(character)) continue;
        result += character;
        ++length;
    }
    if (result == text_) return;
    setText(result);
    report(EditEvent::Changed);
}

void EditBox::eraseCharacter() {
    if (text_.empty()) return;
    setText(text_.substr(0, text_.size() - charactersOf(text_).back().size()));
    report(EditEvent::Changed);
}

void EditBox::pressReturn() {
    // Listeners hear Ended before Returned, and the box no longer has the focus by then.
    blur();
    report(EditEvent::Returned);
}

void EditBox::report(EditEvent event) {
    if (const auto listener = listener_) listener(event);
}

void EditBox::touched(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::Ended) focus();
}

void EditBox::draw(Canvas& canvas) {
    const Canvas::Scope scope(canvas);
    if (!canvas.clip(box())) return;
    const bool paragraph = mode_ == Mode::Paragraph;
    const Align vertical = paragraph ? Align::Start : Align::Center;
    Rect area{kPadding, 0, size().width - 2 * kPadding, size().height};
    if (text_.empty()) placeholder_.draw(canvas, area, Align::Start, vertical, kPlaceholderTint);

    // A line that outgrows the box runs out to the left, so that its end stays in sight.
    if (const float excess = shown_.size().width - area.width; excess > 0 && !paragraph) {
        // A box 200 wide has 176 of room. A text of 226 exceeds it by 50, so it starts at -38 and
        // still ends at 188, the right padding.
        area.x -= excess;
        area.width += excess;
    }
    shown_.draw(canvas, area, Align::Start, vertical);

    // The caret shows for the first 0.6 of each second.
    if (focused() != this || std::fmod(clock::frameTime(), 1.0) > 0.6) return;
    const TextStyle& style = shown_.style();
    const Vec2 end = measureTextEnd(shown_.text(), style);
    // The end of a paragraph is measured down from its top, while a single line is centred in the
    // box.
    const float middle = paragraph ? area.top() - end.y : area.center().y;
    canvas.fill({area.x + end.x, middle - style.size * 0.55f, kCaretWidth, style.size * 1.1f}, style.color);
}

}  // namespace engine
