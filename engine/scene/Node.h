#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"

namespace engine {

class Canvas;
struct RunningAction;

// An element of the scene graph. Create nodes with make<T>(); a parent owns its children.
//
// The anchor (a fraction of the size) is the point that sits at position() in the parent and around
// which the node scales and turns. Children are placed from the node's bottom left corner.
class Node : public Object {
public:
    Node() = default;
    Node(const Node&) = default;  // for clone()
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // On stage, and visible like all its ancestors.
    bool isShown() const;
    // Tint and opacity (0 to 255) multiply down the tree.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
    // Whether children are drawn, and touched, only inside this node's box.
    bool clips() const { return clips_; }
    void setClips(bool clips) { clips_ = clips; }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toScreen(Vec2 localPoint) const { return toScreen()(localPoint); }
    Vec2 fromScreen(Vec2 screenPoint) const { return toScreen().inverse()(screenPoint); }
    Rect boundsInParent() const { return toParent().bounds(box()); }
    Rect boundsOnScreen() const { return toScreen().bounds(box()); }
    // Whether the point lies in this node's box and is not clipped away.
    virtual bool contains(Vec2 screenPoint) const;

    Node* parent() const { return links_.parent; }
    // In drawing order: by z, then by insertion. Those with a negative z lie behind their parent.
    const std::vector<Handle<Node>>& children() const { return links_.children; }
    int zOrder() const { return z_; }
    void setZOrder(int z);

    template <class T>
    T* addChild(T* child, int z) {
        adopt(child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child->zOrder());
    }
    // Ends the actions, timers and observations of the node and its descendants. The node lives
    // until the end of the frame, so it may remove itself in any callback.
    void removeFromParent();
    void removeAllChildren();

    // A direct child, or with "Image_bg/Text_1" a child's child; null when absent or of another kind.
    template <class T = Node>
    T* findChild(std::string_view path) const {
        return dynamic_cast<T*>(childAt(path));
    }
    template <class T = Node>
    T* findChildByTag(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    // The first node of that name below this one, parents before children; or null.
    template <class T = Node>
    T* findDescendant(std::string_view name) const {
        return dynamic_cast<T*>(descendantNamed(name));
    }
    // The same look-ups for widgets that a layout must have. Never null: an absent one is reported,
    // and a hidden blank stands in for it.
    template <class T = Node>
    T* child(std::string_view path) {
        return orBlank(findChild<T>(path), path);
    }
    template <class T = Node>
    T* descendant(std::string_view name) {
        return orBlank(findDescendant<T>(name), name);
    }

    // A detached deep copy, listeners included. Only the engine's own kinds of node can be cloned.
    Node* clone() const;

    // How many nodes exist, on stage or not.
    static int liveCount();

    // Actions and timers run only while the node is on stage; several may run at once.
    void run(Action action);
    // Calls the function after a delay; unlike scheduleOnce, any number may be waiting.
    void after(float seconds, std::function<void()> function);
    void stopAllActions();
    bool hasActions() const;

    void setTouchListener(TouchListener listener);
    void swallowTouches();
    // Hears key releases, top-most node first.
    void setKeyListener(std::function<void(KeyEvent&)> listener) { keyListener_ = std::move(listener); }

    bool isOnStage() const { return links_.onStage; }
    bool isActive() const override { return isOnStage(); }

protected:
    // Called as the node joins and leaves the running scene; overrides need not call the base.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onChildRemoved() {}

    virtual void draw(Canvas&) {}
    virtual Node* cloneSelf() const { return make<Node>(*this); }
    // The listener that gets this node's touches; it has no `began` if there is none.
    virtual TouchListener touchListener();
    // Answers whether the wheel was used.
    virtual bool onWheel(float /*notches*/) { return false; }

    Rect box() const { return {0, 0, size().width, size().height}; }

private:
    friend class Director;
    friend class InputRouter;

    // A node's place in the tree, which a copy does not share.
    struct Links {
        Links() = default;
        Links(const Links&) {}

        Node* parent = nullptr;
        std::vector<Handle<Node>> children;
        std::vector<std::shared_ptr<RunningAction>> actions;
        bool onStage = false;
    };

    template <class T>
    T* orBlank(T* found, std::string_view name) {
        if (found) return found;
        T* blank = make<T>();
        adoptBlank(blank, name);
        return blank;
    }

    static void advanceActions(float seconds);

    Node* childAt(std::string_view path) const;
    Node* childTagged(int tag) const;
    Node* descendantNamed(std::string_view name) const;
    void adopt(Node* child, int z);
    void adoptBlank(Node* blank, std::string_view name);
    void insertInOrder(Node* child);
    void enter();
    void leave();
    void drawTree(Canvas& canvas);

    // Counts the nodes that exist.
    struct Census {
        Census();
        Census(const Census&) : Census() {}
        Census& operator=(const Census&) = delete;
        ~Census();
    };

    Census census_;
    Links links_;
    std::string name_;
    int tag_ = -1;
    int z_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;
    Color color_;
    int opacity_ = 255;
    bool visible_ = true;
    bool clips_ = false;
    std::shared_ptr<const TouchListener> touchListener_;
    std::function<void(KeyEvent&)> keyListener_;
};

// A node as large as the screen: the base of screens and pop-ups.
class Layer : public Node {
public:
    Layer() { Node::setSize(kScreen); }
};

// The root of what is on screen.
class Scene : public Layer {};

}  // namespace engine
