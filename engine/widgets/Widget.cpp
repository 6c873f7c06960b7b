/*
 * Turns raw touches into highlights, phases and clicks. A touch must first be accepted by takes;
 * from then on each phase goes through track, which lets an enclosing list look at it, updates the
 * highlight, and then calls the touched hook, the phase listener and the click listener in that
 * order.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/ListView.h"

namespace engine {

void Widget::onClick(std::function<void()> listener) {
    clickListener_ = std::move(listener);
    touchable_ = true;
}

void Widget::onTouch(std::function<void(TouchPhase)> listener) {
    phaseListener_ = std::move(listener);
    touchable_ = true;
}

TouchListener Widget::touchListener() {
    // A began handler set on the node itself replaces the widget's own handling altogether.
    if (TouchListener custom = Node::touchListener(); custom.began || !touchable_) return custom;
    const auto tracking = [this](TouchPhase phase) {
        return [this, phase](const Touch& touch) { track(phase, touch); };
    };
    return {.began =
                [this](const Touch& touch) {
                    if (!takes(touch)) return false;
                    track(TouchPhase::Began, touch);
                    return true;
                },
            .moved = tracking(TouchPhase::Moved),
            .ended = tracking(TouchPhase::Ended),
            .cancelled = tracking(TouchPhase::Cancelled)};
}

bool Widget::takes(const Touch& touch) const {
    // Starts at the widget itself, so its own flag counts as well as those of its ancestors.
    for (const Node* node = this; node; node = node->parent()) {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->enabled_) return false;
    }
    return contains(touch.location);
}

ListView* Widget::enclosingList() {
    // A list counts as its own enclosing list, so touches on its bare background can drag it too.
    for (Node* node = this; node; node = node->parent()) {
        if (auto* list = dynamic_cast<ListView*>(node)) return list;
    }
    return nullptr;
}

void Widget::track(TouchPhase phase, const Touch& touch) {
    ListView* list = enclosingList();
    // The list must see the phase as it arrived, before it may be turned into Cancelled below.
    const bool dragged = list && list->follow(phase, touch);
    const bool held = !dragged && enabled_ && contains(touch.location);
    // Lifting the finger outside the widget, after a drag or once it is disabled is no click.
    if (phase == TouchPhase::Ended && !held) phase = TouchPhase::Cancelled;
    highlighted_ = held && (phase == TouchPhase::Began || phase == TouchPhase::Moved);

    // The listeners are copied because they may replace themselves.
    touched(phase, touch);
    if (const auto listener = phaseListener_) listener(phase);
    if (const auto listener = clickListener_; listener && phase == TouchPhase::Ended) listener();
}

Panel::Panel(Size size, Color fill) : fill_(fill) {
    setAnchor({0, 0});
    Node::setSize(size);
}

void Panel::draw(Canvas& canvas) {
    canvas.fill(box(), fill_);
}

}  // namespace engine
