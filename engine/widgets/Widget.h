#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ListView;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A node that can be tapped. It is anchored at its centre, and swallows the touches that it takes.
class Widget : public Node {
public:
    Widget() { setAnchor({0.5f, 0.5f}); }

    // Giving a widget a listener also makes it touchable.
    void onClick(std::function<void()> listener);
    void onTouch(std::function<void(TouchPhase)> listener);

    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    // A disabled widget, and every widget inside it, takes no touch.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // True while a finger holds it, or when set from code.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

protected:
    TouchListener touchListener() override;
    // Runs before the listeners hear of the phase.
    virtual void touched(TouchPhase, const Touch&) {}

private:
    bool takes(const Touch& touch) const;
    ListView* enclosingList();
    void track(TouchPhase phase, const Touch& touch);

    std::function<void()> clickListener_;
    std::function<void(TouchPhase)> phaseListener_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool highlighted_ = false;
};

// A container, optionally filled with a colour. Anchored at its bottom left corner.
class Panel : public Widget {
public:
    explicit Panel(Size size = {}, Color fill = kTransparent);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override { return make<Panel>(*this); }

private:
    Color fill_;
};

}  // namespace engine
