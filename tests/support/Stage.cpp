/*
 * Steps the engine in frames of a thirtieth of a second and turns a test's calls into touches,
 * keys and node lookups. The input methods end in step, so their effect has had one frame when
 * they return. Lookups flatten the running scene anew each time, top-most node first, and compare
 * names and ancestors with a path; no node is remembered between calls.
 */
#include "support/Stage.h"

#include <cstdlib>

#include "app/MultiLanguage.h"
#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "support/RealTime.h"

using engine::Node;

namespace {

constexpr float kFrame = 1.0f / 30;

int framesIn(float seconds) {
    // The 0.01 keeps float error from adding a frame: 1 second gives 29.99 and so 30 frames, 0.05
    // seconds gives 1.49 and so 2.
    return static_cast<int>(std::ceil(seconds / kFrame - 0.01f));
}

void collect(Node* node, std::vector<Node*>& nodes) {
    nodes.push_back(node);
    for (Node* child : node->children()) collect(child, nodes);
}

// The last segment must be the node's own name; the rest is tried on each ancestor, so levels
// between may be left out. For Row_3/Button_ok, any ancestor named Row_3 will do. Without a slash,
// npos + 1 wraps to 0 and the whole path is the name.
bool matches(const Node* node, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (node->name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (const Node* above = node->parent(); above; above = above->parent()) {
        if (matches(above, path.substr(0, slash))) return true;
    }
    return false;
}

std::string textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) return label->string();
    if (const auto* button = dynamic_cast<const engine::Button*>(node)) return button->title();
    if (const auto* box = dynamic_cast<const engine::EditBox*>(node)) return box->text();
    return {};
}

// The root comes first, so a path may name the edit box itself or something around it. A null root
// gives null.
engine::EditBox* editBoxIn(Node* root) {
    std::vector<Node*> nodes;
    if (root) collect(root, nodes);
    for (Node* node : nodes) {
        if (auto* box = dynamic_cast<engine::EditBox*>(node)) return box;
    }
    return nullptr;
}

// Opened for the first picture and never closed: unloading the GL driver would make its own
// allocations look like leaks of ours.
engine::Window& window() {
    static auto& instance = *new engine::Window({.name = "test"});
    return instance;
}

}  // namespace

Stage::Stage() {
    engine::setLayoutTranslator(tr);
    show(engine::make<engine::Scene>());
}

Stage::~Stage() {
    engine::director().clear();
}

void Stage::show(engine::Scene* scene) {
    engine::director().replaceScene(scene);
    // Takes no game time and, unlike step(), runs no hooks.
    engine::director().step(0);
}

void Stage::step() {
    // The order makes runs repeatable: the hooks carry traffic, the clients finish with it, and
    // only then does the frame see the result.
    for (const auto& hook : hooks_) hook(kFrame);
    waitForQuietClients();
    engine::director().step(kFrame);
    for (const auto& hook : afterHooks_) hook();
}

void Stage::wait(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

bool Stage::waitUntil(const std::function<bool()>& condition, float seconds) {
    // Tested before each step and once after the last, so a condition that already holds costs no
    // frame, and one met in the final frame still counts.
    for (int frames = framesIn(seconds); frames > 0 && !condition(); --frames) step();
    return condition();
}

void Stage::beforeEachFrame(std::function<void(float)> hook) {
    hooks_.push_back(std::move(hook));
}

void Stage::afterEachFrame(std::function<void()> hook) {
    afterHooks_.push_back(std::move(hook));
}

void Stage::tap(std::string_view path) {
    if (Node* node = findNode(path)) return tap(node);
    engine::reportMissing("node to tap", path);
}

void Stage::tap(Node* node) {
    if (!node || !node->isShown())
        return engine::reportMissing("node to tap", node ? node->name() + " (hidden)" : "null");
    // Passes on a position, not the node, so the engine's own hit test decides what gets the
    // touch.
    tapAt(node->toScreen(node->size().center()));
}

void Stage::tapAt(engine::Vec2 point) {
    engine::input::touchBegan(point);
    engine::input::touchEnded(point);
    step();
}

void Stage::drag(engine::Vec2 from, engine::Vec2 to) {
    engine::input::touchBegan(from);
    // A drag from x 0 to 100 passes through 50 first, so the target sees two moves within the one
    // frame.
    engine::input::touchMoved((from + to) * 0.5f);
    engine::input::touchMoved(to);
    engine::input::touchEnded(to);
    step();
}

void Stage::type(std::string_view path, std::string_view text) {
    // A path without a node gives null here too, so both cases share one report.
    engine::EditBox* box = editBoxIn(findNode(path));
    if (!box) return engine::reportMissing("edit box", path);
    // typeText names no target, so the box is tapped first to take the input.
    tap(box);
    engine::input::typeText(text);
    step();
}

void Stage::pressBack() {
    engine::input::keyReleased(engine::Key::Back);
    step();
}

bool Stage::isShown(std::string_view path) const {
    const Node* node = findNode(path);
    return node && node->isShown();
}

int Stage::count(std::string_view name) const {
    return static_cast<int>(
        std::ranges::count_if(nodes(), [&](Node* node) { return matches(node, name) && node->isShown(); }));
}

std::string Stage::text(std::string_view path) const {
    const Node* node = findNode(path);
    if (!node) engine::reportMissing("node to read", path);
    // After the report a null node still arrives here; its casts all give null, so the result is
    // empty.
    return textOf(node);
}

std::vector<std::string> Stage::texts() const {
    std::vector<std::string> texts;
    for (const Node* node : nodes()) {
        if (auto text = textOf(node); !text.empty() && node->isShown()) texts.push_back(std::move(text));
    }
    return texts;
}

bool Stage::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

void Stage::openWindow() {
    (void)window();
}

engine::Bitmap Stage::capture() {
    return window().capture();
}

void Stage::savePng(const std::string& file) {
    if (!window().savePng(file)) engine::reportMissing("screenshot", file + " " + window().error());
}

void Stage::shot(std::string_view name) {
    // Without the variable no picture is taken, so this call does not open the window.
    if (const char* folder = std::getenv("PLK_SHOTS")) savePng(fmt::format("{}/{}.png", folder, name));
}

std::vector<Node*> Stage::nodes() {
    std::vector<Node*> nodes;
    if (Node* scene = engine::runningScene()) collect(scene, nodes);
    // collect puts parents before children and earlier siblings before later ones; reversed, what
    // lies on top comes first.
    std::ranges::reverse(nodes);
    return nodes;
}

Node* Stage::findNode(std::string_view path) {
    // The first hidden match is the fallback, so tap can report a node as hidden rather than
    // absent, and text can still read it.
    Node* hidden = nullptr;
    for (Node* node : nodes()) {
        if (!matches(node, path)) continue;
        if (node->isShown()) return node;
        if (!hidden) hidden = node;
    }
    return hidden;
}
