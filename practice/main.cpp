/*
 * Parses the options, starts the server, prints the command to play with and then sleeps in
 * sigwait() until SIGINT or SIGTERM arrives. An exception on the way is printed to stderr and
 * gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <random>

#include "practice/Server.h"

int main(int argc, char** argv) try {
    // Drawn before parsing, so that --seed replaces it when given.
    practice::Options options{.seed = std::random_device()()};
    CLI::App app("The PLK practice server, for players on this machine.");
    app.add_option("--port", options.port, "Port of the API and the pictures (default: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", options.seed, "Seed of the deals and the bots (default: by chance)");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread exists, so that only sigwait() sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    practice::Server server(options);
    server.start();
    fmt::print("Play with: plk --api {} --images {}\n", server.apiUrl(), server.imageUrl());
    fmt::print("Give each player a --data-dir of their own. Ctrl+C stops the server.\n");
    // Without the flush the lines could stay in the buffer while main() waits, when stdout is a
    // pipe.
    std::fflush(stdout);

    int received = 0;
    // sigwait() returns 0 on success, which becomes the exit code.
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "plk-server: {}\n", error.what());
    return 1;
}
