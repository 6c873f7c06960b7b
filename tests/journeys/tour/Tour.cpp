#include "Tour.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "desktop/PhoneServices.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/services/Files.h"
#include "support/BridgeRecorder.h"

Tour::Tour(LanguageId language, std::string shotFolder)
    : language_(language), shotFolder_(std::move(shotFolder)) {
    if (!shotFolder_.empty()) std::filesystem::create_directories(shotFolder_);
    // The store and the videos play out as on the desktop.
    desktop::setPracticeMode(true);
    BridgeRecorder::forwardTo(desktop::usePhoneService);
}

void Tour::look(std::string_view name, std::string_view sign) {
    waitFor(sign);
    const std::string title = fmt::format("{:02}-{}", ++screensSeen_, name);
    fmt::print("{}\n", title);
    if (!shotFolder_.empty()) savePng(fmt::format("{}/{}.png", shotFolder_, title));
}

void Tour::close(std::string_view button, std::string_view sign) {
    tap(button);
    if (!waitUntil([&] { return !isShown(sign); }, 10)) engine::reportMissing("way to close", sign);
}

int Tour::reportLayoutsNotSeen() const {
    const std::filesystem::path folder = engine::files::fullPath("layouts");
    std::vector<std::string> notSeen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        std::string layout = entry.path().lexically_relative(folder).replace_extension().generic_string();
        if (!engine::layoutsRead().contains(layout)) notSeen.push_back(std::move(layout));
    }
    std::ranges::sort(notSeen);
    for (const auto& layout : notSeen) fmt::print(stderr, "layout not seen: {}\n", layout);
    return static_cast<int>(notSeen.size());
}
