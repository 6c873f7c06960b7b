#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

enum class ListEvent { SelectionStarted, SelectionEnded, Scrolled };

// Rows of any size, one after another from the top or the left, scrolled by dragging or the wheel.
// Every child is a row, and the list sets its position.
class ListView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ListView(Size size = {}, Direction direction = Direction::Vertical);

    void setSpacing(float spacing);

    int itemCount() const { return static_cast<int>(children().size()); }
    // Null when out of range.
    Node* item(int index) const;

    template <class T>
    T* append(T* row) {
        insert(row, itemCount());
        return row;
    }
    void insert(Node* row, int index);
    // An index out of range removes nothing.
    void removeItem(int index);
    void removeAllItems() { removeAllChildren(); }

    void setItemModel(Node* model) { model_ = model; }
    // Appends a clone of the item model.
    Node* appendFromModel();

    // Rows are arranged as they come and go; call this after resizing one.
    void arrange();
    void jumpToStart() { scrollTo(0); }
    void jumpToEnd() { scrollTo(maxOffset()); }
    void jumpToItem(int index);
    // How far the list is scrolled from its start.
    float offset() const { return offset_; }
    float maxOffset() const;
    void scrollTo(float offset);

    // A touch on a row, or on anything in it, starts a selection; lifting the finger without having
    // dragged ends it.
    int selectedIndex() const { return selected_; }
    void onEvent(std::function<void(ListEvent)> listener) { listener_ = std::move(listener); }
    // Hears only SelectionEnded, in place of onEvent.
    void onSelect(std::function<void(int index)> listener);

protected:
    bool onWheel(float notches) override;
    void onChildRemoved() override { arrange(); }
    Node* cloneSelf() const override { return make<ListView>(*this); }

private:
    friend class Widget;

    // Follows a touch on the list or on a widget in it; answers whether it has become a drag.
    bool follow(TouchPhase phase, const Touch& touch);
    void drag(const Touch& touch);
    void scrollBy(float distance);
    void coast(float seconds);
    void report(ListEvent event);
    float along(Vec2 movement) const;
    float lengthOf(Rect box) const;
    int indexAt(Vec2 screenPoint) const;

    Direction direction_;
    float spacing_ = 0;
    float offset_ = 0;
    float contentLength_ = 0;
    int selected_ = -1;
    bool dragging_ = false;
    Vec2 lastPoint_;
    float speed_ = 0;
    float frameDistance_ = 0;
    Handle<Node> model_;
    std::function<void(ListEvent)> listener_;
};

}  // namespace engine
