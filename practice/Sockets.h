#pragma once

#include <memory>

namespace practice {

class World;

// Carries frames between TCP clients and the world. It never waits, and has no thread.
class Sockets {
public:
    // Listens on a free port for the broadcast server and for each game, and tells the world which.
    explicit Sockets(World& world);
    ~Sockets();

    // Accepts, reads and writes whatever is ready. False when nothing was.
    bool serve();
    // Closes the sockets of the service's clients, as a failing network would. Tells how many.
    int drop(int vid);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace practice
