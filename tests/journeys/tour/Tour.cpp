/*
 * Sets up the practice app for the walk and gives it its two basic steps: wait for a screen and
 * record it, and close a screen and check that it went.
 */
#include "Tour.h"

#include <filesystem>

#include "desktop/PhoneServices.h"
#include "engine/core/Log.h"
#include "support/BridgeRecorder.h"

Tour::Tour(LanguageId language, std::string shotFolder)
    : language_(language), shotFolder_(std::move(shotFolder)) {
    // A folder that already exists is no error, and missing parent folders are created too.
    if (!shotFolder_.empty()) std::filesystem::create_directories(shotFolder_);
    // The store and the videos play out as on the desktop.
    desktop::setPracticeMode(true);
    BridgeRecorder::forwardTo(desktop::usePhoneService);
}

void Tour::look(std::string_view name, std::string_view sign) {
    waitFor(sign);
    // The count goes up even when no pictures are saved. The third screen, named "login", becomes
    // "03-login".
    const std::string title = fmt::format("{:02}-{}", ++screensSeen_, name);
    fmt::print("{}\n", title);
    if (!shotFolder_.empty()) savePng(fmt::format("{}/{}.png", shotFolder_, title));
}

void Tour::close(std::string_view button, std::string_view sign) {
    tap(button);
    if (!waitUntil([&] { return !isShown(sign); }, 10)) engine::reportMissing("way to close", sign);
}
