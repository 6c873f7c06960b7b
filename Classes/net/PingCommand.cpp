/*
 * Sends a POST at intervals and keeps the whole seconds until its answer. getData notes the start
 * in sendTime, and onAnswer subtracts it.
 */
#include "net/PingCommand.h"

#include <algorithm>

#include "Utils/Utils.h"
#include "net/CCHttpAgent.h"

namespace {

constexpr int kShortestInterval = 10;
constexpr float kFirstDelay = 0.1f;

}  // namespace

PingCommand* PingCommand::getInstance() {
    // Not deleted, so the timers and callbacks that hold `this` stay valid.
    static auto* const instance = new PingCommand;
    return instance;
}

void PingCommand::start() {
    interval = std::max(interval, kShortestInterval);
    scheduleOnce("first", kFirstDelay, [this] {
        getData();
        // The period is fixed here; a later change of `interval` does not reach the running timer.
        schedule("probe", static_cast<float>(interval), [this](float elapsed) { getData(elapsed); });
    });
}

void PingCommand::getData(float /*elapsed*/) {
    sendTime = Utils::getCurrentSecend();
    CCHttpAgent::getInstance()->sendHttpPost(std::bind_front(&PingCommand::onAnswer, this),
                                             std::string("http://") + kProbeHost, "", "PingCommand");
}

void PingCommand::onAnswer(const std::string& tag) {
    const CCHttpPacket* packet = CCHttpAgent::getInstance()->findPacket(tag);
    // Without a packet the last result stands; an answer with another code resets it to
    // kNoRoundTrip.
    if (!packet) return;
    const bool answered = packet->code == CCHttpAgent::kHttpOk;
    lastRoundTrip = answered ? static_cast<float>(Utils::getCurrentSecend() - sendTime) : kNoRoundTrip;
}
