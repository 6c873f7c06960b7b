#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

using Error = std::runtime_error;

// The files below a folder that have the extension, sorted.
std::vector<std::string> findFiles(const std::string& folder, const std::string& extension);

std::string readFile(const std::string& path);
void writeFile(const std::string& content, const std::string& path);

pugi::xml_document readXml(const std::string& path);
std::string toText(pugi::xml_node node);

}  // namespace assets
