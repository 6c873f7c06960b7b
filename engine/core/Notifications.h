#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What travels with a notification: nothing, a text or an integer.
struct Notification {
    std::optional<std::string> text;
    std::optional<int> number;
};

// Calls everyone who observes the name (see Object::observe), oldest observer first. A handler may
// post again, and may end its own or another observation.
void notify(std::string_view name);
void notify(std::string_view name, std::string text);
void notify(std::string_view name, int number);

struct Observation {
    std::string name;
    std::function<void(const Notification&)> handler;
    bool ended = false;
};

// The observation lasts as long as the caller keeps it.
std::shared_ptr<Observation> addObservation(std::string_view name,
                                            std::function<void(const Notification&)> handler);

}  // namespace engine
