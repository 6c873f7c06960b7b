/*
 * Fits a bubble to a text, shows it for about three seconds and hides it again. Both public
 * functions measure the text unwrapped and choose a width, then fill() rebuilds the content and
 * restarts the timing, and the label it returns gives the bubble its height.
 */
#include "rooms/common/Bubbles.h"

#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr float kFontSize = 40;
constexpr float kTextPadding = 20;
constexpr float kBubblePadding = 50;
constexpr float kWidestSystemLine = 460;
constexpr float kWidestSeatLine = 300;

float lineWidth(std::string_view text) {
    return std::floor(measureText(text, {.size = kFontSize}).width);
}

// Empties the bubble, gives it the label and starts its appearance.
Label* fill(Sprite* bubble, std::string_view text, Color color, float width, bool centered) {
    // Stopping the old sequence keeps its hide step from cutting the new text short. The new one
    // lasts 0.3 + 2.5 + 0.3 = 3.1 seconds.
    bubble->stopAllActions();
    bubble->removeAllChildren();
    bubble->setVisible(true);
    bubble->run(act::sequence(act::fadeIn(0.3f), act::delay(2.5f), act::fadeOut(0.3f), act::hide()));

    const TextStyle style{.size = kFontSize,
                          .color = color,
                          .align = centered ? Align::Center : Align::Start,
                          .wrapWidth = width};
    auto* label = bubble->addChild(make<Label>(text, style));
    label->setSize({width, label->textSize().height});
    // The anchor decides what x means to the callers: the label's middle when centred, otherwise
    // its left edge.
    label->setAnchor({centered ? 0.5f : 0, 0.5f});
    return label;
}

}  // namespace

void showSystemLine(Sprite* bubble, std::string_view text, float centerShift) {
    const float natural = lineWidth(text);
    // A natural width of 100 gives 120, centred; 450 gives 470, unwrapped but set from the left;
    // 600 is held to 460 and wraps.
    const float width = natural <= kWidestSystemLine ? natural + kTextPadding : kWidestSystemLine;
    const bool centered = width < kWidestSystemLine;
    Label* label = fill(bubble, text, kBlack, width, centered);
    label->setName("Text_msg");

    const Size size{std::max(width + kBubblePadding, 136.0f), std::max(label->size().height + 20, 112.0f)};
    bubble->setSize(size);
    bubble->setCapInsets({45, 78, 30, 30});
    label->setPosition({centered ? size.width / 2 + centerShift : kBubblePadding, size.height / 2 + 5});
}

void showSeatBubble(Sprite* bubble, std::string_view text, BubbleTail tail) {
    // The cap comes before the padding: 400 becomes 300 + 20 = 320.
    const float width = std::min(lineWidth(text), kWidestSeatLine) + kTextPadding;
    const bool centered = width < kWidestSeatLine;
    Label* label = fill(bubble, text, {170, 5, 4}, width, centered);
    label->setName("chat_text");

    const Size size{width + kBubblePadding, label->size().height + 30};
    bubble->setSize(size);
    if (tail == BubbleTail::Left) {
        bubble->setCapInsets({48, 48, 22, 22});
        label->setPosition({centered ? size.width / 2 + 20 : 45, size.height / 2});
    } else {
        bubble->setCapInsets({48, 48, 45, 45});
        label->setPosition({centered ? size.width / 2 - 17 : 17, size.height / 2});
    }
}
