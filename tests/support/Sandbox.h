#pragma once

#include <string>

// Cuts the process off from the machine: a data folder of its own that goes with the sandbox, no
// display, sound device or keyring, a stepped clock in UTC and seeded chance.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::string folder_;
};
