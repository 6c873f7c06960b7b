/*
 * Starts the game from the command line, against the server given by --api or else against a
 * practice server within this process. main parses the options, checks the assets and opens the
 * data folder before either kind of play, since the folder depends on the server chosen. Failures
 * on the way are thrown as runtime_error and end in one message and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "desktop/DataFolder.h"
#include "desktop/PhoneServices.h"
#include "engine/services/Files.h"
#include "practice/Server.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string apiUrl;
    std::string imageUrl;
    // Set before parsing, so that the help can show it as the default. It may be empty, which
    // openDataFolder refuses.
    std::string dataRoot = desktop::defaultDataRoot();
};

void declareOptions(CLI::App& parser, Options& options) {
    // For CLI11 an empty string means that the value is accepted; any other is the error message.
    const auto isWebAddress = [](const std::string& url) {
        return desktop::originOf(url).empty() ? "not an http(s) URL: " + url : "";
    };
    auto* api = parser.add_option("--api", options.apiUrl, "A server's API, in place of the practice server")
                    ->type_name("URL")
                    ->check(isWebAddress);
    parser.add_option("--images", options.imageUrl, "That server's pictures (default: the API's host)")
        ->type_name("URL")
        ->check(isWebAddress)
        ->needs(api);
    parser.add_option("--data-dir", options.dataRoot, "Where settings are kept, each server's apart")
        ->type_name("DIR")
        ->capture_default_str();
}

void checkAssets() {
    // One file stands for the whole set here; the others are not looked for.
    if (engine::files::exists("layouts/styles.xml")) return;
    throw std::runtime_error("the assets are missing from " + engine::files::assetPath());
}

void openDataFolder(const Options& options) {
    if (options.dataRoot.empty()) throw std::runtime_error("there is no home folder: give --data-dir");
    const std::string folder = desktop::dataFolderFor(options.dataRoot, options.apiUrl);
    std::error_code error;
    // create_directories gives true only if it made the folder, so the permissions of an existing
    // one stay as they are. Both calls report through error, and the check below covers either.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) throw std::runtime_error(fmt::format("cannot create {}: {}", folder, error.message()));
    engine::files::setWritablePath(folder);
}

void play(const std::string& apiUrl, const std::string& imageUrl) {
    // Without --images the pictures come from the API's origin, its URL without the path.
    AppDelegate game(apiUrl, imageUrl.empty() ? desktop::originOf(apiUrl) : imageUrl);
    if (const auto failure = engine::run(game)) throw std::runtime_error(*failure);
}

void playPractice() {
    // A local of this function, so the server outlives the game, which play runs to its end.
    practice::Server server({.seed = std::random_device()()});
    server.start();
    desktop::setPracticeMode(true);
    play(server.apiUrl(), server.imageUrl());
}

}  // namespace

int main(int argc, char** argv) {
    // Declared outside the try block because the handler for help still needs it.
    CLI::App parser("The PLK card room. Without options it plays against a built-in practice server.", "plk");
    try {
        Options options;
        declareOptions(parser, options);
        parser.parse(argc, argv);
        checkAssets();
        openDataFolder(options);
        if (options.apiUrl.empty()) {
            playPractice();
        } else {
            play(options.apiUrl, options.imageUrl);
        }
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. CLI11's exceptions derive from
        // std::runtime_error, so this handler must stand before the general one, which would
        // report the help as a failure.
        return parser.exit(help);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "plk: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
