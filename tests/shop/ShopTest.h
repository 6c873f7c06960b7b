#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

// A signed-in player in an empty scene, with an API that answers as the test says.
class ShopTest : public testing::Test {
protected:
    ShopTest() {
        model.uid = 7;
        model.money = 5000;
        model.rmb = 12;
        model.admodConf = json::object(
            {{"open", 1}, {"config", json::object({{"admod_bonus", 500}, {"admod_total_count", 3}})}});
    }

    // Lets a pop-up spring open and send its first request.
    void settle() { stage.wait(1); }

    // How the last rewarded video was started: which ad, for what, and whether the server's order went
    // out before the platform was asked to show it.
    struct VideoStart {
        int kind;
        int purpose;
        bool orderedFirst;
        bool operator==(const VideoStart&) const = default;
    };
    std::optional<VideoStart> videoStart() const {
        if (BridgeRecorder::sent("ad_show").empty() || api.count("AdvertOrder") == 0) return std::nullopt;
        const auto& order = api.last("AdvertOrder");
        return VideoStart{std::stoi(order.param("admod_type")), std::stoi(order.param("pos")),
                          ordersBeforeShow_ == api.count("AdvertOrder")};
    }

    FakeApi api;
    Stage stage;
    GameModel& model = gameModel();

private:
    int ordersBeforeShow_ = 0;
    struct Forwarding {
        explicit Forwarding(ShopTest* test) {
            BridgeRecorder::forwardTo([test](const std::string& command, const std::string&) {
                if (command == "ad_show") test->ordersBeforeShow_ = test->api.count("AdvertOrder");
            });
        }
        ~Forwarding() { BridgeRecorder::forwardTo({}); }
    } forwarding_{this};
};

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
