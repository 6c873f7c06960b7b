/*
 * Routes one touch at a time, the wheel and keys to the nodes of the running scene, top-most
 * first. A touch is offered to the nodes when it begins; those that accept it are kept as claims
 * and alone hear its moves and its end. Text goes straight to the focused edit box.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"

namespace engine {

// Takes input to the nodes' listeners.
class InputRouter {
public:
    using Phase = std::function<void(const Touch&)> TouchListener::*;

    void begin(Vec2 point) {
        // A touch that was never ended is cancelled first, so its claimants are not left waiting.
        finish(&TouchListener::cancelled, touch_.location);
        touch_ = {point, point};
        for (Node* node : receivers()) {
            // Asked again for each node, since a listener called earlier in this loop may have
            // hidden it.
            if (!node->isShown()) continue;
            const TouchListener listener = node->touchListener();
            if (!listener.began || !listener.began(touch_)) continue;
            claims_.push_back({node, listener});
            if (listener.swallows) break;
        }
    }

    void follow(Phase phase, Vec2 point) {
        touch_.location = point;
        // Walks a copy, because a listener may cancel the touch or begin another and so change
        // claims_.
        for (const auto& [node, listener] : std::vector(claims_)) {
            if (!node || !node->isOnStage()) continue;
            // A node hidden during the touch hears a cancel instead of an end, so it does not act
            // on a release the player could not aim at it.
            const bool lostFromSight = phase == &TouchListener::ended && !node->isShown();
            if (const auto& hear = lostFromSight ? listener.cancelled : listener.*phase) hear(touch_);
        }
    }

    void finish(Phase phase, Vec2 point) {
        follow(phase, point);
        claims_.clear();
    }

    // The wheel goes to what a touch would hit, or to the nearest ancestor that has a use for it.
    static void wheel(Vec2 point, float notches) {
        for (Node* node : receivers()) {
            const TouchListener listener = node->touchListener();
            if (!listener.began || !listener.swallows || !node->contains(point)) continue;
            while (node && !node->onWheel(notches)) node = node->parent();
            return;
        }
    }

    static void key(KeyEvent event) {
        for (Node* node : receivers()) {
            if (const auto listener = node->keyListener_; listener && node->isShown()) listener(event);
            if (event.stopped) return;
        }
    }

private:
    struct Claim {
        Weak<Node> node;
        TouchListener listener;
    };

    // The nodes that are shown, top-most first.
    static std::vector<Handle<Node>> receivers() {
        // Handles rather than plain pointers, so the nodes outlive a listener that removes them.
        std::vector<Handle<Node>> nodes;
        if (runningScene() && !director().isFading()) collect(runningScene(), nodes);
        std::ranges::reverse(nodes);
        return nodes;
    }

    // Gathers in the order back to front: children below zero, the node, then the rest. With A at
    // -1 and B at 0 in P this gives A, P, B, which receivers() turns into B, P, A. A hidden node
    // leaves out its whole subtree.
    static void collect(Node* node, std::vector<Handle<Node>>& nodes) {
        if (!node->isVisible()) return;
        for (Node* child : node->children()) {
            if (child->zOrder() < 0) collect(child, nodes);
        }
        nodes.emplace_back(node);
        for (Node* child : node->children()) {
            if (child->zOrder() >= 0) collect(child, nodes);
        }
    }

    Touch touch_;
    std::vector<Claim> claims_;
};

namespace input {
namespace {

InputRouter router;

}  // namespace

void touchBegan(Vec2 point) {
    // A touch outside the focused box ends the editing before any node hears of it.
    if (EditBox* box = EditBox::focused(); box && !box->contains(point)) box->blur();
    router.begin(point);
}

void touchMoved(Vec2 point) {
    router.follow(&TouchListener::moved, point);
}

void touchEnded(Vec2 point) {
    router.finish(&TouchListener::ended, point);
}

void cancelTouch() {
    router.finish(&TouchListener::cancelled, {-1, -1});
}

void wheel(Vec2 point, float notches) {
    InputRouter::wheel(point, notches);
}

void keyReleased(Key key) {
    if (EditBox* box = EditBox::focused(); box && key == Key::Back) box->blur();
    InputRouter::key({key});
}

void typeText(std::string_view text) {
    if (EditBox* box = EditBox::focused()) box->type(text);
}

void eraseCharacter() {
    if (EditBox* box = EditBox::focused()) box->eraseCharacter();
}

void pressReturn() {
    if (EditBox* box = EditBox::focused()) box->pressReturn();
}

}  // namespace input
}  // namespace engine
