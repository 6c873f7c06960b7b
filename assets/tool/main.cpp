// plk-assets SOURCES OUTPUT: brings the packaged assets up to date with their sources.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "Asset.h"
#include "Sources.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = ".manifest";

using Package = std::map<std::string, Asset>;
// The fingerprint of the recipe that each file in the output folder was made from.
using Manifest = std::map<std::string, size_t>;

std::vector<Asset> readLayouts(const std::string& folder) {
    std::vector<Asset> layouts;
    for (const auto& path : findFiles(folder, ".xml")) {
        const auto name = "layouts" / fs::path(path).lexically_relative(folder);
        layouts.push_back({name, path, readFile(path), writeFile});
    }
    return layouts;
}

Package readPackage(const fs::path& sources) {
    Package package;
    for (const auto& group : {readPictures(sources / "art"), readSounds(sources / "sounds"),
                              readLanguages(sources / "language"), readLayouts(sources / "layouts")}) {
        for (const Asset& asset : group) {
            const auto [first, isNew] = package.emplace(asset.name, asset);
            if (isNew) continue;
            throw Error(asset.source + ": " + asset.name + " is already defined in " + first->second.source);
        }
    }
    return package;
}

// A rebuilt tool may draw differently, so its age is part of every fingerprint.
size_t fingerprint(const Asset& asset) {
    static const size_t toolAge = fs::last_write_time("/proc/self/exe").time_since_epoch().count();
    return std::hash<std::string>{}(asset.recipe) ^ toolAge;
}

Manifest readManifest(const fs::path& output) {
    Manifest manifest;
    std::ifstream file(output / kManifest);
    std::string name;
    for (size_t print = 0; file >> print && std::getline(file >> std::ws, name);) manifest[name] = print;
    return manifest;
}

void writeManifest(const Package& package, const fs::path& output) {
    std::string lines;
    for (const auto& [name, asset] : package) lines += std::to_string(fingerprint(asset)) + ' ' + name + '\n';
    writeFile(lines, output / kManifest);
}

// Of the files that an earlier run made, leaves only those that the package would make again just as they
// are. Anything else in the folder, such as the build's own files beside the assets, is not ours to remove.
void removeOutdated(const Package& package, const fs::path& output) {
    const Manifest manifest = readManifest(output);
    std::vector<fs::path> outdated;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        const std::string name = entry.path().lexically_relative(output);
        const bool isOurs =
            manifest.contains(name) || entry.path().filename().string().starts_with(".draft-");
        const bool isCurrent = package.contains(name) && manifest.contains(name) &&
                               manifest.at(name) == fingerprint(package.at(name));
        if (isOurs && !isCurrent && !entry.is_directory()) outdated.push_back(entry);
    }
    for (const auto& path : outdated) fs::remove(path);
}

// Writes under another name first, so that a failed or interrupted build leaves no half file.
bool make(const Asset& asset, const fs::path& path) {
    try {
        fs::create_directories(path.parent_path());
        const auto draft = path.parent_path() / (".draft-" + path.filename().string());
        asset.write(asset.recipe, draft);
        fs::rename(draft, path);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", asset.source.c_str(), asset.name.c_str(), error.what());
        return false;
    }
}

bool makeMissing(const Package& package, const fs::path& output) {
    std::vector<const Asset*> missing;
    for (const auto& [name, asset] : package) {
        if (!fs::exists(output / name)) missing.push_back(&asset);
    }
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        for (size_t index = next++; index < missing.size(); index = next++) {
            if (!make(*missing[index], output / missing[index]->name)) succeeded = false;
        }
    };
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::thread(work);
    for (auto& worker : workers) worker.join();
    return succeeded;
}

bool build(const fs::path& sources, const fs::path& output) {
    const Package package = readPackage(sources);
    fs::create_directories(output);
    removeOutdated(package, output);
    writeManifest(package, output);
    return makeMissing(package, output);
}

}  // namespace
}  // namespace assets

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: plk-assets SOURCES OUTPUT\n", stderr);
        return 2;
    }
    try {
        return assets::build(argv[1], argv[2]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
