/*
 * Runs one world behind two fronts, HTTP calls and sockets, which may be served on different
 * threads. answer(), advance(), pump() and dropConnections() take the same mutex before they touch
 * the world or the sockets, so these calls change the game one at a time. start() adds a clock
 * thread that repeats advance() and pump(); without it a caller can drive the two directly.
 */
#include "practice/Server.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>
#include <utility>

#include "practice/HttpListener.h"
#include "practice/Sockets.h"
#include "practice/World.h"
#include "practice/api/Api.h"

namespace practice {
namespace {

constexpr std::chrono::milliseconds kTick(20);

}  // namespace

// Members are built in this order and destroyed in reverse. The listener may call answer() as soon
// as it runs, so the mutex and the world have to come before it and outlast it.
struct Server::Parts {
    explicit Parts(const Options& options)
        : world(options.seed, options.startTime.value_or(std::time(nullptr))),
          http(options.port, std::bind_front(&Parts::answer, this)) {}

    std::string answer(const std::string& body, const std::string& userKey) {
        const std::scoped_lock lock(mutex);
        return callApi(world, parseForm(body), userKey).toStyledString();
    }

    std::mutex mutex;
    World world;
    Sockets sockets{world};
    HttpListener http;
    std::jthread clock;
};

Server::Server(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

// The clock calls this object, so it ends first.
Server::~Server() {
    // Assigning an empty jthread asks the old one to stop and joins it, while parts_ is still
    // there for its last round.
    parts_->clock = {};
}

std::string Server::apiUrl() const {
    return imageUrl() + HttpListener::kApiPath;
}

std::string Server::imageUrl() const {
    return fmt::format("http://{}:{}", kHost, parts_->http.port());
}

void Server::start() {
    parts_->clock = std::jthread([this](const std::stop_token& stop) {
        auto last = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(kTick);
            const auto now = std::chrono::steady_clock::now();
            // Passes on the time measured since the last round, not kTick, so a late wake-up loses
            // nothing: after 35 ms the world advances by 0.035 seconds.
            advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
            pump();
        }
    });
}

void Server::advance(double seconds) {
    const std::scoped_lock lock(parts_->mutex);
    parts_->world.advance(seconds);
}

bool Server::pump() {
    // The lock is released after each round, so that a waiting HTTP call can get in between.
    const auto serve = [this] {
        const std::scoped_lock lock(parts_->mutex);
        return parts_->sockets.serve();
    };
    if (!serve()) return false;
    while (serve()) continue;
    return true;
}

int Server::dropConnections(int vid) {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->sockets.drop(vid);
}

World& Server::world() {
    return parts_->world;
}

}  // namespace practice
