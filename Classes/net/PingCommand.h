#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

// Measures how long the API server takes to answer, for the record of slow answers.
class PingCommand : public engine::Object {
public:
    // It only names the probe in the log: the request goes to the API server like any other.
    static constexpr char kProbeHost[] = "probe.plk.example";
    static constexpr float kNoRoundTrip = -1;

    static PingCommand* getInstance();

    // Probes every `interval` seconds, 10 at least, for the rest of the process.
    void start();
    void getData(float elapsed = 0);

    std::int64_t sendTime = 0;
    int interval = 0;
    // In whole seconds.
    float lastRoundTrip = kNoRoundTrip;

private:
    PingCommand() = default;

    void onAnswer(const std::string& tag);
};
