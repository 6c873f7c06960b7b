/*
 * Puts a player with 50,000 chips into a Red/Black room that talks to a scripted server, and gives
 * the cases short ways to feed and read it. The constructor fills the model and points the venue
 * at the server, enter() goes through the loading scene into the room, and push() sends one
 * message and lets the room take it. Builders return complete messages whose fields a case may
 * then change, and the readers turn side, area and chip numbers into node paths. A case has to
 * call enter() before it pushes or reads.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/services/Audio.h"
#include "lobby/LoadTable.h"
#include "rooms/redblack/RedBlackCommand.h"
#include "rooms/redblack/RedBlackRoom.h"
#include "support/BridgeRecorder.h"
#include "support/EffectCount.h"
#include "support/FakeApi.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

// A player at a Red/Black table whose server does what the test says.
class RedBlackTest : public testing::Test {
protected:
    static constexpr int kMe = 7;
    static constexpr int kOther = 31;

    // The members are built before this body runs, so the server already has its port. The model
    // is the shared one that the room reads, so it must be filled before a scene is created.
    RedBlackTest() {
        model.uid = kMe;
        model.skey = "key";
        model.name = "Asha";
        model.money = 50'000;
        // Keeps the rules from opening by themselves over the room; a case about them sets it back
        // to false.
        model.roomHelpShown = true;
        model.venueConf.append(json::object({{"vid", GAME_RED_BLACK - ROOM_ID_BASE},
                                             {"ipaddr", ScriptedServer::kHost},
                                             {"port", server.port()}}));
    }

    // From the room entry into the room, which then gets the table's state.
    void enter(const Json::Value& info) {
        // Set on each entry, because a case may have gone on to another game before it enters
        // again.
        model.gameId = GAME_RED_BLACK;
        stage.show(LoadTable::createScene());
        stage.wait(1);
        server.push(json::object({{"cmd", 4000}}));
        if (!stage.waitUntil([&] { return stage.find<RedBlackRoom>() != nullptr; }, 5)) {
            // The return leaves just this helper. The case goes on after the recorded failure and
            // may then look for nodes that are not there.
            ADD_FAILURE() << "no room";
            return;
        }
        push(info);
        // Drops the requests sent on the way in, so that a case counts only what follows its own
        // steps.
        server.clear();
    }

    // The room takes one message per tick.
    void push(const Json::Value& message) {
        server.push(message);
        // Without the wait a check would still read the room as it was before the message.
        stage.wait(0.15f);
    }

    static Json::Value seated(int side, int uid, std::int64_t money = 200'000) {
        return json::object({{"side_id", side},
                             {"uid", uid},
                             {"name", "P" + std::to_string(uid)},
                             {"avatar", "3"},
                             {"money", money},
                             {"vip_card", 0}});
    }

    // By default the player stands and the table is empty. Passing mySide fills in the player
    // record alone; a case that wants his seat drawn also puts his record into sides.
    static Json::Value tableInfo(int state, Json::Value sides = json::array(), int mySide = -1) {
        return json::object({{"cmd", SERVER_TABLE_INFO_UC},
                             {"tid", 12},
                             {"vid", 4},
                             {"state", state},
                             {"betting_timer_stamp", 15},
                             {"ready_timer_stamp", 3},
                             {"remain_timer_stamp", 9},
                             {"win_exp", 10},
                             {"lose_exp", 2},
                             {"player", json::object({{"side_id", mySide}, {"uid", kMe}})},
                             {"sides", std::move(sides)},
                             {"bets", json::array()},
                             {"history", json::array()}});
    }

    // The money is the balance left after the bet, ownTotal what this player has on the area and
    // areaTotal what everyone has there. A side of -1 is a bet by a standing player.
    static Json::Value confirmation(int area, std::int64_t bet, std::int64_t ownTotal, std::int64_t areaTotal,
                                    std::int64_t money, int side = -1, int uid = kMe) {
        return json::object({{"cmd", SERVER_BET_SUCC_UC},
                             {"uid", uid},
                             {"side_id", side},
                             {"money", money},
                             {"seatid", area},
                             {"buy_bet", bet},
                             {"buy_total_bet", ownTotal},
                             {"bet_money", areaTotal}});
    }

    void openBetting() {
        push(json::object({{"cmd", RB_SERVER_START_BET_BC}, {"seatids", json::array({0, 1, 2})}}));
    }

    // The tap targets of an area, which cover it in quarters.
    static std::string areaTarget(int area, int quarter = 1) {
        return "Panel_table/Panel_" + std::to_string(area + 1) + "/Panel_btn_" + std::to_string(quarter);
    }
    std::string areaText(int area, const char* which) const {
        return stage.text("Panel_table_money/Panel_" + std::to_string(area + 1) + "/" + which +
                          "/Text_money");
    }
    std::string ownMoney() const { return stage.text("Panel_playerInfo/Text_money"); }
    // Counts the children of Panel_bet, so anything other than a chip put there would be counted
    // as well.
    int chipsOnTable() const { return static_cast<int>(stage.find("Panel_bet")->children().size()); }
    // Null when there is no such button. Index 0 is Button_bet_1.
    engine::Button* chip(int index) const {
        return stage.find<engine::Button>("Button_bet_" + std::to_string(index + 1));
    }
    // Seats keep their number in the node name, unlike areas and chips: side 3 is FileNode_3.
    bool seatShows(int side, const char* part) const {
        return stage.isShown("FileNode_" + std::to_string(side) + "/" + part);
    }

    // Members are destroyed in reverse order, so the stage with its room goes first, while the
    // server and the API it talks to still exist.
    FakeApi api;
    ScriptedServer server;
    Stage stage;
    GameModel& model = gameModel();
};
