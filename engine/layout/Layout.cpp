/*
 * Turns the element tree from readLayout() into live nodes, and its timelines into one action.
 * build() is the centre: it picks a maker by the element's kind, applies the attributes that all
 * kinds share, then calls itself for the children with their parent's finished size, since lengths
 * may be percentages of it. loadTimeline() walks the same tree on its own, and its tracks find
 * their nodes by name when the action starts. The translator is shared state that is read while
 * nodes are built, so it has to be set before loadLayout().
 */
#include "engine/layout/Layout.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/layout/Element.h"

namespace engine {
namespace {

// Empty until setLayoutTranslator() fills it; until then textOf() uses the written text even where
// there is a key.
std::function<std::string(const std::string&)> translate;

std::string textOf(const Element& element) {
    const std::string key = element.text("key");
    return key.empty() || !translate ? element.text("text") : translate(key);
}

// Serves both axes, with top as Start and bottom as End. An absent or unknown word gives the
// fallback.
Align alignOf(const std::string& name, Align fallback) {
    if (name == "left" || name == "top") return Align::Start;
    if (name == "right" || name == "bottom") return Align::End;
    return name == "center" ? Align::Center : fallback;
}

// The wrap attribute is either true, which breaks lines at the element's own width, or a width in
// itself. On an element 500 wide, true breaks at 500 and 300 breaks at 300; without the attribute
// the width is 0, which means no wrapping.
TextStyle textStyleOf(const Element& element, Size size) {
    const TextStyle plain;
    return {.size = element.number("font", plain.size),
            .color = element.color("color", plain.color),
            .bold = element.flag("bold", plain.bold),
            .align = alignOf(element.text("align"), plain.align),
            .wrapWidth = element.flag("wrap", false) ? size.width : element.number("wrap", 0),
            .outline = element.number("outline", 0),
            .outlineColor = element.color("outline-color", plain.outlineColor)};
}

// Four numbers set the sides one by one. Any other count except zero uses the first for all sides,
// so a lone 8 gives 8 all round.
Insets insetsOf(const Element& element, std::string_view name) {
    const auto sides = element.numbers(name);
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    return sides.empty() ? Insets{} : Insets{sides[0], sides[0], sides[0], sides[0]};
}

// The extra arguments are attribute names, not paths. For a button, the texts of src, pressed and
// disabled reach the constructor in that order.
template <class T, class... Args>
T* makePicture(const Element& element, const Args&... morePictures) {
    T* sprite = make<T>(element.text("src"), element.text(morePictures)...);
    sprite->setInsets(insetsOf(element, "slice"));
    sprite->setFlipped(element.text("flip") == "x", element.text("flip") == "y");
    return sprite;
}

Node* makeLabel(const Element& element, Size size) {
    auto* label = make<Label>(textOf(element), textStyleOf(element, size));
    label->setVerticalAlign(alignOf(element.text("valign"), Align::Center));
    return label;
}

Node* makeButton(const Element& element, Size size) {
    auto* button = makePicture<Button>(element, "pressed", "disabled");
    TextStyle style = textStyleOf(element, size);
    // An align attribute has no effect on a button's title.
    style.align = Align::Center;
    button->setTitleStyle(style);
    button->setTitle(textOf(element));
    // Without the attribute the button keeps the padding it was made with.
    if (element.has("padding")) button->setTitlePadding(insetsOf(element, "padding"));
    return button;
}

Node* makeCheckBox(const Element& element, Size) {
    auto* box = makePicture<CheckBox>(element, "on");
    box->setSelected(element.flag("selected", false));
    return box;
}

Node* makeBar(const Element& element, Size) {
    auto* bar = makePicture<LoadingBar>(element);
    bar->setPercent(element.number("percent", 100));
    return bar;
}

Node* makeSlider(const Element& element, Size) {
    auto* slider = makePicture<Slider>(element, "fill", "knob");
    slider->setMaximum(static_cast<int>(element.number("max", 100)));
    return slider;
}

Node* makeList(const Element& element, Size size) {
    const bool horizontal = element.text("direction") == "horizontal";
    auto* list =
        make<ListView>(size, horizontal ? ListView::Direction::Horizontal : ListView::Direction::Vertical);
    list->setSpacing(element.number("spacing", 0));
    return list;
}

Node* makeEditBox(const Element& element, Size size) {
    auto* box = make<EditBox>(size, textStyleOf(element, size));
    // The element's text is the hint shown here, not the initial content.
    box->setPlaceholder(textOf(element));
    box->setMaxLength(static_cast<int>(element.number("max", 0)));
    const std::string mode = element.text("mode");
    if (mode == "password") box->setMode(EditBox::Mode::Password);
    if (mode == "numeric") box->setMode(EditBox::Mode::Numeric);
    if (mode == "paragraph") box->setMode(EditBox::Mode::Paragraph);
    return box;
}

// The makers share one signature so that a single table can hold them. An unknown kind is reported
// and becomes a plain node, so its children are still built and placed.
Node* makeNode(const Element& element, Size size) {
    static const std::map<std::string_view, Node* (*)(const Element&, Size)> kMakers = {
        {"node", [](const Element&, Size) { return make<Node>(); }},
        {"panel",
         [](const Element& e, Size s) -> Node* { return make<Panel>(s, e.color("fill", kTransparent)); }},
        {"image", [](const Element& e, Size) -> Node* { return makePicture<Sprite>(e); }},
        {"text", makeLabel},
        {"button", makeButton},
        {"check", makeCheckBox},
        {"bar", makeBar},
        {"slider", makeSlider},
        {"list", makeList},
        {"edit", makeEditBox},
    };
    if (const auto maker = kMakers.find(element.kind); maker != kMakers.end())
        return maker->second(element, size);
    reportMissing("kind of layout element", element.kind);
    return make<Node>();
}

// Runs after the maker, so anchor, clip and touchable can fall back on what the node's type chose.
// The other attributes fall back on fixed values, which replace whatever the maker set.
void applyCommon(Node& node, const Element& element, Size parent) {
    node.setName(element.text("name"));
    node.setTag(static_cast<int>(element.number("tag", -1)));
    node.setZOrder(static_cast<int>(element.number("z", 0)));
    // Percentages refer to the parent; the shift from surrounding repeats is added after they are
    // worked out.
    node.setPosition(element.pair("at", {}, parent) + element.shift);
    node.setAnchor(element.pair("anchor", node.anchor()));
    const Vec2 scale = element.pair("scale", {1, 1});
    node.setScale(scale.x, scale.y);
    node.setRotation(element.number("rotation", 0));
    node.setOpacity(static_cast<int>(element.number("opacity", 255)));
    node.setColor(element.color("tint", kWhite));
    node.setVisible(element.flag("visible", true));
    node.setClips(element.flag("clip", node.clips()));
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setEnabled(element.flag("enabled", true));
        widget->setTouchable(element.flag("touchable", widget->isTouchable()));
    }
}

Node* build(const Element& element, Size parent) {
    const Vec2 extent = element.pair("size", {}, parent);
    Node* node = makeNode(element, {extent.x, extent.y});
    // Without the attribute, extent is just the empty fallback, and setting it would wipe out a
    // size that the node got from its maker.
    if (element.has("size")) node->setSize({extent.x, extent.y});
    applyCommon(*node, element, parent);
    for (const Element& child : element.children) {
        // Timelines are not nodes; loadTimeline() reads them. Children measure percentages against
        // the node's size, so this has to follow setSize(): 50% in a parent 800 wide is 400.
        if (child.kind != "timeline") node->addChild(build(child, node->size()));
    }
    // Arranging has to wait until the children are in the list.
    if (auto* list = dynamic_cast<ListView*>(node)) list->arrange();
    return node;
}

// `keys` alternates between times and values.
float valueAt(const std::vector<float>& keys, float time) {
    // Needs at least one pair, and times in ascending order. The first value holds before the
    // first key, as the last one does after the last key.
    if (time <= keys[0]) return keys[1];
    // Looks for the first key later than the given time and blends towards it from the key before.
    // With keys 0 10 1 20 3 40 and time 2, it stops at the key for 3 and gives 30, halfway from 20
    // to 40. Two keys at the same time make a jump: a time that reaches them passes both, so the
    // division does not meet a zero span.
    for (size_t next = 2; next + 1 < keys.size(); next += 2) {
        if (time >= keys[next]) continue;
        return std::lerp(keys[next - 1], keys[next + 1],
                         (time - keys[next - 2]) / (keys[next] - keys[next - 2]));
    }
    return keys.back();
}

Action trackOf(const Element& track) {
    static const std::map<std::string_view, void (*)(Node&, float)> kSetters = {
        {"x", [](Node& node, float value) { node.setX(value); }},
        {"y", [](Node& node, float value) { node.setY(value); }},
        {"scale", [](Node& node, float value) { node.setScale(value); }},
        {"rotation", [](Node& node, float value) { node.setRotation(value); }},
        {"opacity", [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); }},
    };
    const auto keys = track.numbers("keys");
    const auto setter = kSetters.find(track.text("property"));
    // valueAt() relies on whole pairs, so empty and odd lists stop here. An action of no length
    // takes the track's place, and the other tracks still play.
    if (keys.empty() || keys.size() % 2 != 0 || setter == kSetters.end()) {
        reportMissing("keys or property of the track for", track.text("node"));
        return act::delay(0);
    }
    // The time of the last key is the length of the action.
    return {keys[keys.size() - 2],
            [keys, set = setter->second, name = track.text("node")](Node& root) -> Action::Run {
                // The node is looked up when the action starts, so a track works on whichever root
                // it is run on. The weak handle lets the node go away midway, after which the
                // steps do nothing.
                return [keys, set, node = Weak(root.descendant(name))](float time) {
                    if (node) set(*node, valueAt(keys, time));
                };
            }};
}

}  // namespace

Node* loadLayout(std::string_view path) {
    Node* root = build(readLayout(path), kScreen);
    // A name written in the layout wins over the path.
    if (root->name().empty()) root->setName(path);
    return root;
}

Action loadTimeline(std::string_view path) {
    std::vector<Action> tracks;
    for (const Element& child : readLayout(path).children) {
        // Timelines count as direct children of the root; deeper ones are not searched for.
        if (child.kind != "timeline") continue;
        for (const Element& track : child.children) tracks.push_back(trackOf(track));
    }
    return act::spawn(std::move(tracks));
}

// Layouts built earlier keep their texts, since translation happens during building.
void setLayoutTranslator(std::function<std::string(const std::string&)> translator) {
    translate = std::move(translator);
}

}  // namespace engine
