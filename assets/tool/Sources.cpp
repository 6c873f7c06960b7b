/*
 * Gives the asset tool its file access: listing a source tree, reading and writing whole files,
 * and parsing and printing XML. A file that cannot be opened, written or parsed ends in an Error
 * whose message names the path. readXml goes through readFile so that it holds the text itself and
 * can turn the place of a parse error into a line number.
 */
#include "Sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assets {

std::vector<std::string> findFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const std::string& content, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) throw Error("cannot write " + path);
}

pugi::xml_document readXml(const std::string& path) {
    const std::string text = readFile(path);
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size());
    if (result) return document;
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    throw Error(path + ":" + std::to_string(line) + ": " + result.description());
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace assets
