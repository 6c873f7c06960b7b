#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace practice {

class World;

struct Options {
    int port = 0;  // of the API and the pictures; 0 takes a free one, as the game sockets always do
    std::uint32_t seed = 1;
    std::optional<std::int64_t> startTime;  // seconds since 1970; by default the system's
};

// The practice server: API, pictures, broadcast and tables, on the loopback interface, all in memory.
// It listens and answers HTTP from construction to destruction. Its game sockets and its clock move
// either by themselves, after start(), or when a test calls pump() and advance().
class Server {
public:
    // Throws std::runtime_error when it cannot listen.
    explicit Server(const Options& options = {});
    ~Server();

    // What the game takes as --api and --images.
    std::string apiUrl() const;
    std::string imageUrl() const;

    // Runs on a thread of its own and the real clock.
    void start();

    void advance(double seconds);
    // Serves the game sockets until none has anything to do, without waiting. False if none had.
    bool pump();
    // Cuts every connection to a game's server (or the broadcast server, 0), as a failing network
    // would; the clients may connect again. Tells how many there were.
    int dropConnections(int vid);
    // For a test to arrange and inspect: only without start(), and while no request is out.
    World& world();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace practice
