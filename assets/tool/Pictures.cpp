/*
 * Turns SVG sheets into one asset per <picture>. The shared sheets fill one Scope, and each other
 * sheet works on a copy of it. A sheet's macros are expanded first, then its definitions are
 * stored, and then each picture is built as an SVG text that stands on its own. That text is the
 * recipe, so a picture is drawn again only when something it uses has changed.
 */
#include <cstdio>
#include <set>

#include "Asset.h"
#include "Macros.h"
#include "Render.h"
#include "Sources.h"

namespace assets {
namespace {

// What a sheet can refer to: its own templates and definitions on top of the shared ones.
struct Scope {
    Macros macros;
    std::map<std::string, std::string> definitions;
};

// Adds the ids that `svg` refers to, directly or through other definitions. A picture carries only
// these, so that it renders quickly and an edit elsewhere leaves it alone.
void collectReferences(const std::string& svg, const Scope& scope, std::set<std::string>& ids) {
    for (const std::string_view marker : {"url(#", "href=\"#"}) {
        for (size_t at = svg.find(marker); at != std::string::npos; at = svg.find(marker, at)) {
            at += marker.size();
            // The id ends at the bracket or the quote: url(#sky) and href="#sky" both give "sky".
            const std::string id = svg.substr(at, svg.find_first_of(")\"", at) - at);
            // What the text defines itself needs no definition from the scope.
            if (svg.find(" id=\"" + id + '"') != std::string::npos) continue;
            if (!scope.definitions.contains(id)) throw Error("unknown reference #" + id);
            // insert tells whether the id is new, so each definition is followed once and a circle
            // of references comes to an end.
            if (ids.insert(id).second) collectReferences(scope.definitions.at(id), scope, ids);
        }
    }
}

std::string toSvg(pugi::xml_node picture, const Scope& scope) {
    int width = 0;
    int height = 0;
    if (std::sscanf(picture.attribute("size").value(), "%d %d", &width, &height) != 2) {
        throw Error(std::string(picture.attribute("name").value()) + " needs size=\"width height\"");
    }
    const std::string wholeView = "0 0 " + std::to_string(width) + ' ' + std::to_string(height);

    std::string body;
    for (const auto child : picture.children()) body += toText(child);
    std::set<std::string> ids;
    collectReferences(body, scope, ids);

    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Noto Sans")";
    svg += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"";
    // Without `view` one drawing unit is one pixel: size="200 100" gives "0 0 200 100". With it,
    // that region is fitted into the same pixel size.
    svg += picture.attribute("view").as_string(wholeView.c_str());
    svg += "\"><defs>";
    for (const auto& id : ids) svg += scope.definitions.at(id);
    return svg + "</defs>" + body + "</svg>";
}

void readSheet(const std::string& path, pugi::xml_node sheet, Scope& scope, std::vector<Asset>& pictures) {
    try {
        pugi::xml_document expanded;
        scope.macros.expand(sheet, expanded);
        for (const auto defs : expanded.children("defs")) {
            // All definitions are in place before the first picture is built, so a picture may
            // stand above those it uses. An id that is already known is replaced.
            for (const auto node : defs) scope.definitions[node.attribute("id").value()] = toText(node);
        }
        for (const auto picture : expanded.children("picture")) {
            pictures.push_back({picture.attribute("name").value(), path, toSvg(picture, scope), renderPng});
        }
    } catch (const Error& error) {
        // The code that throws doesn't know the sheet, so its path is added here.
        throw Error(path + ": " + error.what());
    }
}

}  // namespace

std::vector<Asset> readPictures(const std::string& folder) {
    std::vector<Asset> pictures;
    // The templates in a Macros are nodes inside these documents, so the documents must outlive
    // `shared` and its copies. Being declared first, they are destroyed last.
    std::map<std::string, pugi::xml_document> sharedSheets;
    Scope shared;
    for (const auto& path : findFiles(folder + "/shared", ".svg")) {
        const auto& sheet = sharedSheets[path] = readXml(path);
        readSheet(path, sheet.document_element(), shared, pictures);
    }
    for (const auto& path : findFiles(folder, ".svg")) {
        if (sharedSheets.contains(path)) continue;
        const auto sheet = readXml(path);
        // A fresh copy for each sheet keeps its templates and definitions from reaching the next
        // one.
        Scope scope = shared;
        readSheet(path, sheet.document_element(), scope, pictures);
    }
    return pictures;
}

}  // namespace assets
