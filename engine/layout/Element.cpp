/*
 * Turns layout XML into Element trees whose attributes stay text until a getter parses them.
 * readLayout() copies the shared styles and colours, adds the file's own and expands the elements
 * recursively; includes and repeats leave no element of their own but add their children to the
 * parent's list. A Context carries the inherited state down, and branches that change it work on a
 * copy, so nothing leaks to siblings. Finished trees are cached by path.
 */
#include "engine/layout/Element.h"

#include <pugixml.hpp>

#include <charconv>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

using Attributes = Element::Attributes;

// What an element inherits from the files and repeats around it.
struct Context {
    std::map<std::string, Attributes, std::less<>> styles;
    Attributes colors;
    Attributes variables;
    Vec2 shift;
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Takes a number off the front of the text; 0 if there is none.
float takeNumber(std::string_view& text) {
    // from_chars accepts a minus but no plus, so "50%+10" would otherwise lose its 10.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), value).ptr - text.data());
    return value;
}

// "40", "50%" or "100%-40"
float lengthOf(std::string_view word, float whole) {
    const float first = takeNumber(word);
    if (!word.starts_with('%')) return first;
    word.remove_prefix(1);
    // With a `whole` of 1920, "100%-40" gives 1920 * 100 / 100 - 40 = 1880; after a plain "50%"
    // the second number is 0.
    return whole * first / 100 + takeNumber(word);
}

std::set<std::string>& filesRead() {
    static std::set<std::string> read;
    return read;
}

pugi::xml_document readFile(std::string_view path) {
    const std::string_view stem = path.substr(0, path.rfind('.'));
    filesRead().emplace(stem);
    const std::string file = fmt::format("layouts/{}.xml", stem);
    pugi::xml_document document;
    if (const auto result = document.load_file(files::fullPath(file).c_str()); !result) {
        reportMissing("layout", fmt::format("{} ({} at byte {})", file, result.description(), result.offset));
        // Drops what was parsed before the error; callers then find an empty document with nothing
        // to expand.
        document.reset();
    }
    return document;
}

std::string substituted(std::string value, const Attributes& variables) {
    if (value.find('{') == value.npos) return value;
    for (const auto& [name, replacement] : variables) {
        const std::string slot = "{" + name + "}";
        // Continues behind the inserted text, so a replacement that contains its own slot cannot
        // loop forever. A slot without a variable stays as it is.
        for (size_t at = 0; (at = value.find(slot, at)) != value.npos; at += replacement.size()) {
            value.replace(at, slot.size(), replacement);
        }
    }
    return value;
}

Attributes attributesOf(pugi::xml_node source, const Context& context) {
    Attributes attributes;
    for (const auto attribute : source.attributes()) {
        attributes[attribute.name()] = substituted(attribute.value(), context.variables);
    }
    return attributes;
}

Attributes styled(Attributes attributes, const Context& context) {
    auto names = wordsOf(attributes["style"]);
    // insert() keeps existing keys, so the element's own attributes win, then the style named
    // last: in "big red", red goes in first and its colour beats big's.
    std::ranges::reverse(names);
    for (const auto& name : names) {
        if (const auto style = context.styles.find(name); style != context.styles.end()) {
            attributes.insert(style->second.begin(), style->second.end());
        } else {
            reportMissing("style", name);
        }
    }
    for (const char* name : {"color", "outline-color", "fill", "tint"}) {
        if (const auto value = attributes.find(name);
            value != attributes.end() && context.colors.contains(value->second)) {
            value->second = context.colors.at(value->second);
        }
    }
    return attributes;
}

// Colours come first because styled() resolves them into each style as it is read. For the same
// reason a style can build only on styles above it or from outer files.
void readDefinitions(pugi::xml_node root, Context& context) {
    for (const auto color : root.children("color")) {
        context.colors[color.attribute("name").value()] = color.attribute("value").value();
    }
    for (const auto style : root.children("style")) {
        Attributes attributes = styled(attributesOf(style, context), context);
        attributes.erase("name");
        context.styles[style.attribute("name").value()] = std::move(attributes);
    }
}

const Context& sharedContext() {
    static const Context shared = [] {
        Context context;
        readDefinitions(readFile("styles").document_element(), context);
        return context;
    }();
    return shared;
}

void expandChildren(pugi::xml_node source, const Context& context, std::vector<Element>& into);

void expandInclude(const Element& include, Context context, std::vector<Element>& into) {
    const auto document = readFile(include.text("file"));
    const auto root = document.document_element();
    Attributes variables = include.attributes;
    // merge() adds only missing keys, so the include's attributes win over those on the included
    // root, and these over the surrounding variables: a root with width="200", included with
    // width="300", makes {width} 300.
    variables.merge(attributesOf(root, context));
    variables.merge(context.variables);
    context.variables = std::move(variables);
    readDefinitions(root, context);
    expandChildren(root, context, into);
}

// With at="10 0", step="50 0", count="3" and from="1", the children are expanded with {i} as 1, 2
// and 3 and horizontal shifts of 10, 60 and 110. The repeat's own attributes were substituted
// beforehand, so {i} in them means an outer repeat's.
void expandRepeat(pugi::xml_node source, const Element& repeat, Context context, std::vector<Element>& into) {
    context.shift = context.shift + repeat.pair("at", {});
    const auto first = static_cast<int>(repeat.number("from", 0));
    for (int i = 0; i < static_cast<int>(repeat.number("count", 0)); ++i) {
        context.variables["i"] = std::to_string(first + i);
        expandChildren(source, context, into);
        context.shift = context.shift + repeat.pair("step", {});
    }
}

Element expand(pugi::xml_node source, const Context& context) {
    Element element{source.name(), styled(attributesOf(source, context), context), context.shift, {}};
    // The shift belongs to this element alone; passed on, it would be recorded again on the levels
    // below. The context is copied only when there is a shift to clear.
    if (context.shift == Vec2{}) {
        expandChildren(source, context, element.children);
    } else {
        Context inner = context;
        inner.shift = {};
        expandChildren(source, inner, element.children);
    }
    return element;
}

void expandChildren(pugi::xml_node source, const Context& context, std::vector<Element>& into) {
    for (const auto child : source.children()) {
        const std::string_view kind = child.name();
        if (child.type() != pugi::node_element || kind == "style" || kind == "color") continue;
        if (kind == "include") {
            expandInclude({.attributes = attributesOf(child, context)}, context, into);
        } else if (kind == "repeat") {
            expandRepeat(child, {.attributes = attributesOf(child, context)}, context, into);
        } else {
            into.push_back(expand(child, context));
        }
    }
}

}  // namespace

std::string Element::text(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

float Element::number(std::string_view name, float fallback) const {
    // The fallback stands in for an absent attribute; text without a leading number gives 0. A
    // percentage has no whole here, so "50%-4" gives -4.
    return has(name) ? lengthOf(text(name), 0) : fallback;
}

std::vector<float> Element::numbers(std::string_view name) const {
    std::string value = text(name);
    std::ranges::replace(value, ':', ' ');
    std::vector<float> numbers;
    for (const auto& word : wordsOf(value)) numbers.push_back(lengthOf(word, 0));
    return numbers;
}

Vec2 Element::pair(std::string_view name, Vec2 fallback, Size whole) const {
    if (!has(name)) return fallback;
    const auto words = wordsOf(text(name));
    // A single word serves both axes: "20" gives {20, 20}.
    return words.empty() ? fallback
                         : Vec2{lengthOf(words.front(), whole.width), lengthOf(words.back(), whole.height)};
}

Color Element::color(std::string_view name, Color fallback) const {
    std::string value = text(name);
    if (value.empty()) return fallback;
    // Six digits get an opaque alpha: "#ff8000" is read as ff8000ff, giving 255, 128, 0, 255.
    if (value.size() == 7) value += "ff";
    std::uint32_t rgba = 0;
    const char* end = value.data() + value.size();
    if (value.size() != 9 || value[0] != '#' || std::from_chars(value.data() + 1, end, rgba, 16).ptr != end) {
        reportMissing("colour", text(name));
        return fallback;
    }
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

const std::set<std::string>& layoutsRead() {
    return filesRead();
}

const Element& readLayout(std::string_view path) {
    static std::map<std::string, Element, std::less<>> cache;
    // Map entries stay put as others are added, so returned references remain valid. A file that
    // failed to load is cached too, as an empty node.
    if (const auto cached = cache.find(path); cached != cache.end()) return cached->second;

    const auto document = readFile(path);
    Context context = sharedContext();
    // The root's attributes are the default variables; they must be set before the definitions,
    // whose styles may use them.
    context.variables = attributesOf(document.document_element(), context);
    readDefinitions(document.document_element(), context);
    Element root = expand(document.document_element(), context);
    // The root's tag is dropped: whatever its name, it becomes a plain node.
    root.kind = "node";
    return cache[std::string(path)] = std::move(root);
}

}  // namespace engine
