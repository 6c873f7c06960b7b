#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Notifications.h"

// Notes the texts that one notification carries while it lives.
class Heard {
public:
    explicit Heard(std::string_view name)
        : observation_(engine::addObservation(
              name, [this](const engine::Notification& note) { texts.push_back(note.text.value_or("")); })) {}

    std::vector<std::string> texts;

private:
    std::shared_ptr<engine::Observation> observation_;
};
