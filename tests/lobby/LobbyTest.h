#pragma once

#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "lobby/GameHall.h"
#include "lobby/LoadTable.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

// For the tests of the lobby and the screens that it opens over itself.
class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        model.uid = 7;
        model.money = 50'000;
        model.hallVisited = 1;
    }

    static Json::Value venue(int vid, int parentVid = 0, int status = 1, int minMoney = 1'000) {
        return json::object({{"vid", vid},
                             {"parent_vid", parentVid},
                             {"status", status},
                             {"min_money", minMoney},
                             {"icon_name", "regular.png"},
                             {"language_key", "regular"}});
    }

    void showLobby() {
        stage.show(GameHall::createScene());
        stage.wait(2);
    }

    // Scrolls the tile of the venue into view and taps it.
    void tapVenue(int vid) {
        auto* list = stage.find<engine::ListView>();
        for (int i = 0; list && i < list->itemCount(); ++i) {
            if (list->item(i)->tag() != vid) continue;
            list->jumpToItem(i);
            stage.tap(list->item(i));
            return;
        }
        ADD_FAILURE() << "no tile for venue " << vid;
    }

    std::vector<int> tiles() const {
        std::vector<int> vids;
        if (auto* list = stage.find<engine::ListView>()) {
            for (int i = 0; i < list->itemCount(); ++i) vids.push_back(list->item(i)->tag());
        }
        return vids;
    }

    bool isEntering() const { return stage.find<LoadTable>() != nullptr; }

    // Holds the heartbeat of each new lobby unanswered: its answer would overwrite the model.
    FakeApi api;
    Stage stage;
    GameModel& model = gameModel();
};
