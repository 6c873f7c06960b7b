/*
 * Matches notifications to observers by name. The list here holds weak pointers and the observers
 * own the entries, so an observation drops out once its owner lets go.
 */
#include "engine/core/Notifications.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::weak_ptr<Observation>> observations;

void deliver(std::string_view name, const Notification& notification) {
    // Receivers are collected before the first handler runs, because a handler may add to or prune
    // `observations`. One added by a handler therefore misses the current notification.
    std::vector<std::shared_ptr<Observation>> receivers;
    for (const auto& weak : observations) {
        if (auto observation = weak.lock(); observation && observation->name == name) {
            receivers.push_back(std::move(observation));
        }
    }
    for (const auto& receiver : receivers) {
        // An earlier handler may have ended this one after it was collected.
        if (!receiver->ended) receiver->handler(notification);
    }
}

}  // namespace

void notify(std::string_view name) {
    deliver(name, {});
}

void notify(std::string_view name, std::string text) {
    deliver(name, {.text = std::move(text)});
}

void notify(std::string_view name, int number) {
    deliver(name, {.number = number});
}

std::shared_ptr<Observation> addObservation(std::string_view name,
                                            std::function<void(const Notification&)> handler) {
    std::erase_if(observations, [](const auto& observation) { return observation.expired(); });
    auto observation = std::make_shared<Observation>(Observation{std::string(name), std::move(handler)});
    observations.push_back(observation);
    return observation;
}

}  // namespace engine
