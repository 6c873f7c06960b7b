#pragma once

#include <random>

#include "practice/Accounts.h"
#include "practice/Broadcast.h"
#include "practice/Rooms.h"

namespace practice {

// All that the server holds, without a socket or a thread.
class World {
public:
    World(std::uint32_t seed, Time start) : accounts(start), random(seed), start_(start) {}

    void onMessage(Connection& connection, const Json::Value& message) {
        if (connection.vid == kBroadcastVid) return broadcast.onMessage(connection, message);
        rooms.onMessage(connection, message);
    }
    // Must be called before a connection that has sent anything is destroyed.
    void onClosed(Connection& connection) {
        if (connection.vid == kBroadcastVid) return broadcast.onClosed(connection);
        rooms.onClosed(connection);
    }
    void advance(double seconds) {
        elapsed_ += seconds;
        broadcast.advance(seconds);
        rooms.advance(seconds);
    }
    Time now() const { return start_ + static_cast<Time>(elapsed_); }

    Accounts accounts;
    Rooms rooms{*this};
    Broadcast broadcast{*this};
    Ports ports;
    std::mt19937 random;

private:
    Time start_;
    double elapsed_ = 0;
};

}  // namespace practice
