/*
 * Keeps a tree of nodes: links children in drawing order, passes entering and leaving the stage
 * down the tree, maps points between node and screen, and draws. Actions are owned by their node,
 * while one shared list of weak pointers lets advanceActions drive them in starting order. Hooks
 * and action callbacks may change the tree or the lists while these are being walked, so loops
 * work on copies, or by index up to a fixed count.
 */
#include "engine/scene/Node.h"

#include <atomic>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Canvas.h"

namespace engine {

// The node pointer is not owning. It stays usable because stopAllActions, which the node's
// destructor calls, sets `ended`, and advance tests that before touching the node.
struct RunningAction {
    Node* node = nullptr;
    Action action;
    Action::Run run;
    double time = 0;
    bool ended = false;
};

namespace {

// Every node's actions, in the order they were started.
std::vector<std::weak_ptr<RunningAction>> runningActions;

std::atomic<int> liveNodes{0};

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

void advance(RunningAction& running, float seconds) {
    if (running.ended || !running.node->isOnStage()) return;
    // Started on the first step on stage, not in run(), so the action sees the node as it is then.
    if (!running.run) running.run = running.action.start(*running.node);
    running.time += seconds;
    // Set before the call, so that a stopAllActions inside the callback is not overwritten. The
    // last call gets the exact duration: with 0.5 s and steps of 0.3 s, the action is run at 0.3
    // and then at 0.5, not 0.6.
    running.ended = running.time + kTimeTolerance >= running.action.duration;
    running.run(running.ended ? running.action.duration : static_cast<float>(running.time));
}

}  // namespace

Node::Census::Census() {
    ++liveNodes;
}

Node::Census::~Census() {
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Node::~Node() {
    stopAllActions();
    // A child that something else still holds outlives its parent and must not point back to it.
    for (Node* child : links_.children) child->links_.parent = nullptr;
}

bool Node::isShown() const {
    return visible_ && (parent() ? parent()->isShown() : isOnStage());
}

Transform Node::toParent() const {
    Transform result{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float cos = std::cos(radians(rotation_));
        const float sin = std::sin(radians(rotation_));
        result.xAxis = Vec2{cos, -sin} * scale_.x;
        result.yAxis = Vec2{sin, cos} * scale_.y;
    }
    if (skew_ != Vec2{}) {
        result = result * Transform{{1, std::tan(radians(skew_.y))}, {std::tan(radians(skew_.x)), 1}, {}};
    }
    const Size extent = size();
    // Shifts the origin so that the anchor lands on position_. With size 100 x 40, anchor (0.5,
    // 0.5), scale 2 and position (200, 100), the point (-50, -20) maps to (100, 60), the new
    // origin.
    result.origin = result({-anchor_.x * extent.width, -anchor_.y * extent.height});
    return result;
}

Transform Node::toScreen() const {
    return parent() ? parent()->toScreen() * toParent() : toParent();
}

bool Node::contains(Vec2 screenPoint) const {
    if (box().empty() || toScreen().determinant() == 0) return false;
    for (const Node* above = parent(); above; above = above->parent()) {
        // Asking the nearest clipping ancestor is enough, since its own contains goes on to the
        // next one above.
        if (above->clips_) return above->contains(screenPoint) && box().contains(fromScreen(screenPoint));
    }
    return box().contains(fromScreen(screenPoint));
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent()) return;
    // The parent's list may hold the last handle, and the erase below would then destroy the node.
    const Handle<Node> self = this;
    std::erase(parent()->links_.children, this);
    parent()->insertInOrder(this);
}

void Node::adopt(Node* child, int z) {
    // Moving a node goes through a full removal, so its actions, timers and observations end even
    // if the new parent is the same.
    if (child->parent()) child->removeFromParent();
    child->z_ = z;
    child->links_.parent = this;
    insertInOrder(child);
    if (isOnStage()) child->enter();
}

void Node::adoptBlank(Node* blank, std::string_view name) {
    reportMissing("widget", fmt::format("\"{}\" in \"{}\"", name, name_));
    blank->setVisible(false);
    addChild(blank);
}

void Node::insertInOrder(Node* child) {
    auto& siblings = links_.children;
    // Needs the list sorted by z, and puts the node after its equals: among z values -1, 0, 0, 5 a
    // new 0 goes in at index 3.
    const auto place = std::ranges::upper_bound(siblings, child->z_, {}, [](Node* node) { return node->z_; });
    siblings.insert(place, child);
}

void Node::removeFromParent() {
    if (!parent()) return;
    // The erase below drops the parent's handle, yet the node is still used afterwards, here and
    // by callers.
    keepForThisFrame(this);
    leave();
    // An exit hook may have removed the node already.
    if (Node* former = std::exchange(links_.parent, nullptr)) {
        std::erase(former->links_.children, this);
        former->onChildRemoved();
    }
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children())) child->removeFromParent();
}

void Node::enter() {
    // The flag is set first, so a repeated call does nothing. Children enter before their parent's
    // onEnter, and the checks in the loop skip those that a hook has meanwhile removed.
    if (std::exchange(links_.onStage, true)) return;
    for (Node* child : std::vector(children())) {
        if (child->parent() == this && isOnStage()) child->enter();
    }
    if (isOnStage()) onEnter();
}

void Node::leave() {
    if (std::exchange(links_.onStage, false)) onExit();
    for (Node* child : std::vector(children())) child->leave();
    // Comes after onExit, so that whatever the hook starts is ended too. It also runs for a node
    // that was never on stage.
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
}

// The first child that matches a path segment decides: if it lacks the rest of the path, later
// siblings of the same name are not tried.
Node* Node::childAt(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children()) {
        if (child->name_ != path.substr(0, slash)) continue;
        return slash == path.npos ? child : child->childAt(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::childTagged(int tag) const {
    for (Node* child : children()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// Only the first segment is searched for at any depth, each child's subtree before the next
// sibling. The rest must be direct children: "Panel/Title" finds the first Panel, then a Title
// right inside it.
Node* Node::descendantNamed(std::string_view name) const {
    const size_t slash = name.find('/');
    for (Node* child : children()) {
        Node* found =
            child->name_ == name.substr(0, slash) ? child : child->descendantNamed(name.substr(0, slash));
        if (found) return slash == name.npos ? found : found->childAt(name.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::clone() const {
    Node* copy = cloneSelf();
    for (const Node* child : children()) copy->addChild(child->clone());
    return copy;
}

void Node::run(Action action) {
    // Finished actions stay in the node's list until this clean-up or stopAllActions.
    std::erase_if(links_.actions, [](const auto& running) { return running->ended; });
    links_.actions.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action)}));
    runningActions.push_back(links_.actions.back());
}

void Node::after(float seconds, std::function<void()> function) {
    run(act::sequence(act::delay(seconds), act::call(std::move(function))));
}

void Node::stopAllActions() {
    // Marking them matters besides dropping them, because advanceActions may be holding one of
    // them at this moment.
    for (const auto& running : std::exchange(links_.actions, {})) running->ended = true;
}

bool Node::hasActions() const {
    return std::ranges::any_of(links_.actions, [](const auto& running) { return !running->ended; });
}

void Node::advanceActions(float seconds) {
    std::erase_if(runningActions, [](const auto& weak) { return weak.expired() || weak.lock()->ended; });
    // Callbacks may append to the list and move its storage, hence the index. Actions added
    // meanwhile lie beyond `count` and wait for the next call.
    for (size_t i = 0, count = runningActions.size(); i < count; ++i) {
        if (const auto running = runningActions[i].lock()) advance(*running, seconds);
    }
}

void Node::setTouchListener(TouchListener listener) {
    // Clones share the listener object, so it is replaced, not changed, and the other copies keep
    // theirs.
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::swallowTouches() {
    setTouchListener({.began = [](const Touch&) { return true; }});
}

TouchListener Node::touchListener() {
    return touchListener_ ? *touchListener_ : TouchListener{};
}

void Node::drawTree(Canvas& canvas) {
    if (!visible_ || opacity_ == 0 || scale_.x == 0 || scale_.y == 0) return;
    const Canvas::Scope scope(canvas);
    canvas.transform(toParent());
    canvas.tint({color_.r, color_.g, color_.b, static_cast<std::uint8_t>(opacity_)});
    if (clips_ && !canvas.clip(box())) return;

    const auto drawChild = [&](Node* child) {
        const bool clippedAway =
            clips_ && !child->box().empty() && child->boundsInParent().intersection(box()).empty();
        if (!clippedAway) child->drawTree(canvas);
    };
    // Relies on the z order of the list: with children at -1, 0 and 3, the first is drawn before
    // this node and the others after it.
    const auto front = std::ranges::partition_point(children(), [](Node* child) { return child->z_ < 0; });
    std::for_each(children().begin(), front, drawChild);
    draw(canvas);
    std::for_each(front, children().end(), drawChild);
}

}  // namespace engine
