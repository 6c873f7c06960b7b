#pragma once

#include <string>
#include <vector>

namespace assets {

// One file of the package. It is written again only when its recipe changes.
struct Asset {
    std::string name;
    std::string source;
    std::string recipe;
    void (*write)(const std::string& recipe, const std::string& path);
};

// Each reads one source folder and throws an Error at the first mistake in it.
std::vector<Asset> readPictures(const std::string& folder);
std::vector<Asset> readSounds(const std::string& folder);
std::vector<Asset> readLanguages(const std::string& folder);

}  // namespace assets
