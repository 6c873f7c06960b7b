/*
 * Lays out rows one after another and scrolls them by finger, wheel or code. offset_ is how far
 * the content has moved past the start of the box; arrange clamps it and places the rows
 * accordingly. follow turns touches into a selection or a drag, and a drag starts the timer behind
 * coast, which measures the speed and then runs it down after release. Scrolled is reported from
 * scrollBy, not from scrollTo.
 */
#include "engine/widgets/ListView.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 18;
constexpr float kWheelStep = 120;
// A flung list keeps this part of its speed for a second, and stops below kSlowest units a second.
constexpr float kSpeedKept = 0.02f;
constexpr float kSlowest = 40;
constexpr std::string_view kCoastTimer = "coast";

}  // namespace

ListView::ListView(Size size, Direction direction) : Panel(size), direction_(direction) {
    setClips(true);
    setTouchable(true);
}

void ListView::setSpacing(float spacing) {
    spacing_ = spacing;
    arrange();
}

Node* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? children()[index].get() : nullptr;
}

// Children keep their order of insertion, so the rows behind the new one are put in again.
void ListView::insert(Node* row, int index) {
    // Copied before addChild alters the children. The clamp makes a negative index insert at the
    // front and one too large append.
    const std::vector behind(children().begin() + std::clamp(index, 0, itemCount()), children().end());
    addChild(row, 0);
    for (Node* later : behind) later->setZOrder(0);
    arrange();
}

void ListView::removeItem(int index) {
    if (Node* row = item(index)) row->removeFromParent();
}

Node* ListView::appendFromModel() {
    return append(model_ ? model_->clone() : make<Node>());
}

float ListView::lengthOf(Rect box) const {
    return direction_ == Direction::Vertical ? box.height : box.width;
}

float ListView::along(Vec2 movement) const {
    // Positive means towards the end of the content: the finger moves up in a vertical list, and
    // left in a horizontal one.
    return direction_ == Direction::Vertical ? movement.y : -movement.x;
}

float ListView::maxOffset() const {
    // Content shorter than the box cannot scroll.
    return std::max(0.0f, contentLength_ - lengthOf(box()));
}

void ListView::arrange() {
    // Starting one spacing short cancels the one added after the last row: three rows of 100 with
    // a spacing of 10 make 320.
    contentLength_ = -spacing_;
    for (const Node* row : children()) contentLength_ += lengthOf(row->boundsInParent()) + spacing_;
    offset_ = std::clamp(offset_, 0.0f, maxOffset());

    float start = -offset_;
    for (Node* row : children()) {
        const Rect bounds = row->boundsInParent();
        // Upward is positive, so rows hang from the top edge and a larger start means a lower row.
        const Vec2 topLeft =
            direction_ == Direction::Vertical ? Vec2{0, size().height - start} : Vec2{start, size().height};
        // Moves the row by the gap between its present top left corner and the wanted one, so its
        // anchor does not matter.
        row->setPosition(row->position() + topLeft - Vec2{bounds.x, bounds.top()});
        start += lengthOf(bounds) + spacing_;
    }
}

void ListView::jumpToItem(int index) {
    float start = 0;
    // A negative index leads to the start; one past the end is held back by the clamp in arrange.
    for (int before = 0; before < std::min(index, itemCount()); ++before) {
        start += lengthOf(item(before)->boundsInParent()) + spacing_;
    }
    scrollTo(start);
}

void ListView::scrollTo(float offset) {
    offset_ = offset;
    // Ends any coasting, which would otherwise carry the list away from the new offset.
    speed_ = 0;
    arrange();
}

void ListView::scrollBy(float distance) {
    const float before = offset_;
    offset_ += distance;
    arrange();
    // Compared after the clamp, so pushing against either end reports nothing.
    if (offset_ != before) report(ListEvent::Scrolled);
}

void ListView::onSelect(std::function<void(int)> listener) {
    onEvent([this, listener = std::move(listener)](ListEvent event) {
        if (event == ListEvent::SelectionEnded) listener(selected_);
    });
}

void ListView::report(ListEvent event) {
    if (const auto listener = listener_) listener(event);
}

int ListView::indexAt(Vec2 screenPoint) const {
    for (int index = 0; index < itemCount(); ++index) {
        if (item(index)->contains(screenPoint)) return index;
    }
    return -1;
}

bool ListView::onWheel(float notches) {
    scrollBy(-notches * kWheelStep);
    return true;
}

bool ListView::follow(TouchPhase phase, const Touch& touch) {
    // The result tells whether a drag has the touch, and is still true for the touch that ends the
    // drag.
    const bool wasDragging = dragging_;
    switch (phase) {
        case TouchPhase::Began:
            dragging_ = false;
            speed_ = 0;
            selected_ = indexAt(touch.location);
            if (selected_ >= 0) report(ListEvent::SelectionStarted);
            return false;
        case TouchPhase::Moved: drag(touch); return dragging_;
        case TouchPhase::Ended:
            // A selection needs a touch that never became a drag and that ends on the row where it
            // began.
            if (!wasDragging && selected_ >= 0 && indexAt(touch.location) == selected_)
                report(ListEvent::SelectionEnded);
            break;
        case TouchPhase::Cancelled: break;
    }
    dragging_ = false;
    return wasDragging;
}

void ListView::drag(const Touch& touch) {
    if (!dragging_) {
        // Only movement along the list counts, so a sideways swipe does not start a drag in a
        // vertical list.
        if (std::abs(along(touch.location - touch.start)) < kDragThreshold) return;
        dragging_ = true;
        // Starting from the first touch point makes the list catch up with the distance spent on
        // reaching the threshold.
        lastPoint_ = touch.start;
        frameDistance_ = 0;
        schedule(kCoastTimer, 0, [this](float seconds) { coast(seconds); });
    }
    // Both points are converted before subtracting, so the distance is in the list's own units.
    // The exchange also stores the new point for the next move.
    const float distance =
        along(fromScreen(touch.location) - fromScreen(std::exchange(lastPoint_, touch.location)));
    frameDistance_ += distance;
    scrollBy(distance);
}

// Measures the finger's speed during a drag, and lets the list run out after it.
void ListView::coast(float seconds) {
    // The time is a divisor below.
    if (seconds <= 0) return;
    if (dragging_) {
        // The new measurement weighs 0.6, which smooths uneven frames: from rest, 30 units in 0.1
        // seconds give 180. The distance is reset each time, so a finger held still brings that to
        // 72 on the next call.
        speed_ = std::lerp(speed_, std::exchange(frameDistance_, 0) / seconds, 0.6f);
    } else if (std::abs(speed_) < kSlowest) {
        unschedule(kCoastTimer);
    } else {
        // The power makes the slowdown independent of the frame rate: half a second keeps about
        // 0.14 of the speed, and two halves keep 0.02.
        speed_ *= std::pow(kSpeedKept, seconds);
        scrollBy(speed_ * seconds);
    }
}

}  // namespace engine
