#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// An element of a layout file, with its includes, repeats, styles and colour names worked in.
struct Element {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    std::string kind;
    Attributes attributes;
    Vec2 shift;  // added to its position by the repeats around it
    std::vector<Element> children;

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string text(std::string_view name) const;
    bool flag(std::string_view name, bool fallback) const {
        return has(name) ? text(name) == "true" : fallback;
    }
    float number(std::string_view name, float fallback) const;
    // Every number in the attribute, whatever separates them.
    std::vector<float> numbers(std::string_view name) const;
    // Two lengths, or one for both; each may start with a percentage of `whole`.
    Vec2 pair(std::string_view name, Vec2 fallback, Size whole = {}) const;
    Color color(std::string_view name, Color fallback) const;
};

// The root element of the layout with that packaged path (cached). A layout that cannot be read is
// reported and has no children.
const Element& readLayout(std::string_view path);

}  // namespace engine
