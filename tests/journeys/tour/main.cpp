/*
 * Runs all the area walks in a row with one player and turns what went missing into the exit code.
 * Faults don't stop the walk; they're counted through the engine's handler and summed up at the
 * end.
 */
#include <CLI/CLI.hpp>

#include "Tour.h"
#include "engine/core/Log.h"
#include "support/Sandbox.h"

// The try spans the whole body, so an exception from the set-up or from a walk ends in the handler
// below with exit code 1.
int main(int argc, char** argv) try {
    int language = LANG_ENGLISH;
    std::string shotFolder;
    CLI::App app("Taps through every screen of PLK without a display, and fails on anything missing.");
    app.add_option("--language", language, "0 English, 19 Hindi, 20 Bengali")
        ->check(CLI::IsMember(std::vector<int>{LANG_ENGLISH, LANG_HINDI, LANG_BENGALI}));
    app.add_option("--shots", shotFolder, "Folder for a PNG of each screen");
    CLI11_PARSE(app, argc, argv);

    // Declared before the tour, so it's set up first and taken down last.
    const Sandbox sandbox;
    // Writes each title out as its line ends, also into a pipe, so it keeps its place among the
    // faults on stderr.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int faults = 0;
    engine::setMissingHandler([&](std::string_view line) {
        ++faults;
        fmt::print(stderr, "{}\n", line);
    });

    Tour tour(static_cast<LanguageId>(language), shotFolder);
    tourLogin(tour);
    tourLobby(tour);
    tourSocial(tour);
    tourShop(tour);
    tourClassicRoom(tour);
    tourAndarBaharRoom(tour);
    tourRedBlackRoom(tour);
    tourTexasRoom(tour);
    tourGameResult(tour);

    fmt::print("{} screens, {} faults\n", tour.screensSeen(), faults);
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "plk-tour: {}\n", error.what());
    return 1;
}
