/*
 * Polls a condition against the machine's steady clock, every 100 microseconds.
 */
#include "support/RealTime.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "net/CCTcpClient.h"

using namespace std::chrono_literals;

void waitInRealTime(std::string_view what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return engine::reportMissing("in time", what);
        std::this_thread::sleep_for(100us);
    }
}

void waitForQuietClients() {
    waitInRealTime("quiet TCP clients", CCTcpClient::allQuiet);
}
