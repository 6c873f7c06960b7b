/*
 * Collects the text and number entries of a property list by pairing each key element of the top
 * dictionary with the node after it.
 */
#include "engine/services/PropertyList.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

PropertyList readPropertyList(std::string_view path) {
    pugi::xml_document document;
    // The extra flag keeps a value made only of spaces, while whitespace between elements is still
    // dropped.
    if (!document.load_file(files::fullPath(path).c_str(),
                            pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        reportMissing("property list", path);
        return {};
    }
    PropertyList values;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const pugi::xml_node value = key.next_sibling();
        const std::string_view kind = value.name();
        // Other kinds, such as arrays, are skipped; a repeated key keeps its last value.
        if (kind == "string" || kind == "integer" || kind == "real")
            values[key.text().get()] = value.text().get();
    }
    return values;
}

}  // namespace engine
