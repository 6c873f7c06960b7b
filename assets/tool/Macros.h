#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

namespace assets {

// Expands <template>, <apply>, <for> and {placeholders} in a sheet; see docs/assets.md.
class Macros {
public:
    // Appends the expansion of the sheet's children to `target`. Templates are remembered for later
    // sheets, so the sheet's document must outlive this object.
    void expand(pugi::xml_node sheet, pugi::xml_node target);

private:
    using Values = std::map<std::string, std::string>;

    void expandChildren(pugi::xml_node parent, pugi::xml_node target, const Values& values);
    void expandNode(pugi::xml_node node, pugi::xml_node target, const Values& values);
    void expandLoop(pugi::xml_node loop, pugi::xml_node target, Values values);
    void expandCall(pugi::xml_node call, pugi::xml_node target, const Values& values);

    std::map<std::string, pugi::xml_node> templates_;
};

}  // namespace assets
