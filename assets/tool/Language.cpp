/*
 * Merges the texts of all XML files in a folder and turns them into one property list per package.
 * addText checks each text as it enters the map that the files share, so a mistake stops the run
 * before any list is built. The finished list is itself the recipe, so writing the asset is just
 * saving that text.
 */
#include <array>
#include <map>
#include <sstream>

#include "Asset.h"
#include "Sources.h"

namespace assets {
namespace {

constexpr std::array kLanguages{"en", "hi", "bn"};

struct Package {
    const char* name;
    const char* language;
};
// English goes out under two names with the same content.
constexpr Package kPackages[] = {
    {"language/english.plist", "en"},
    {"language/en.plist", "en"},
    {"language/hindi.plist", "hi"},
    {"language/bengali.plist", "bn"},
};

struct Text {
    std::string source;
    std::map<std::string, std::string> translations;
};
using Texts = std::map<std::string, Text>;

void addText(pugi::xml_node node, const std::string& path, Texts& texts) {
    const std::string key = node.attribute("key").value();
    if (key.empty()) throw Error(path + ": a text has no key");
    Text text{path};
    for (const char* language : kLanguages) {
        const std::string translation = node.attribute(language).value();
        // An attribute that is missing reads as empty, so both cases end here.
        if (translation.empty()) throw Error(path + ": \"" + key + "\" lacks " + language);
        text.translations[language] = translation;
    }
    // emplace leaves a known key as it is, so `first` is either this text or the one read earlier.
    // A key may thus recur as long as its English agrees, and the first entry is the one kept.
    const Text& first = texts.emplace(key, text).first->second;
    if (first.translations.at("en") != text.translations.at("en")) {
        throw Error(path + ": \"" + key + "\" has a different English text in " + first.source);
    }
}

std::string toPropertyList(const Texts& texts, const std::string& language) {
    pugi::xml_document document;
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto dict = plist.append_child("dict");
    // The map runs in key order, so reordering different keys in the sources leaves the recipe
    // unchanged.
    for (const auto& [key, text] : texts) {
        // A property list pairs a key with the element right after it, so these two lines belong
        // together.
        dict.append_child("key").text() = key.c_str();
        dict.append_child("string").text() = text.translations.at(language).c_str();
    }
    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

}  // namespace

std::vector<Asset> readLanguages(const std::string& folder) {
    Texts texts;
    for (const auto& path : findFiles(folder, ".xml")) {
        const auto document = readXml(path);
        for (const auto node : document.document_element()) addText(node, path, texts);
    }
    std::vector<Asset> lists;
    for (const auto& [name, language] : kPackages) {
        lists.push_back({name, folder, toPropertyList(texts, language), writeFile});
    }
    return lists;
}

}  // namespace assets
