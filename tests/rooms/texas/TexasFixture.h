#pragma once

#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "support/FakeApi.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

// A hold'em room logged in to a scripted table server, with the player standing and 20,000 chips.
class TexasFixture : public testing::Test {
protected:
    static constexpr int kMe = 7;

    TexasFixture();

    // The message arrives and the room has a moment to handle it.
    void push(const Json::Value& message, float seconds = 0.2f);
    // A table of 50/100 blinds and 1,000 to 20,000 buy-ins, with these players.
    Json::Value tableInfo(int ownSeat, std::initializer_list<Json::Value> players, int state = 0);
    static Json::Value player(int uid, int seat, std::int64_t stake = 2000, int betting = 0);
    static Json::Value sit(int ownSeat, std::initializer_list<Json::Value> players);
    // Sits the player at seat 0 with bots at 1 and 3, and deals a hand of those three: the dealer is seat 0,
    // the own hole cards 0x31 and 0x21, and `settle` seconds pass after them.
    void seatAndDeal(std::int64_t ownStake = 2000) { seatAndDeal(player(kMe, 0, ownStake)); }
    void seatAndDeal(const Json::Value& own, float settle = 3);
    // It is the player's turn with these amounts.
    void ownTurn(std::int64_t minBet, std::int64_t minRaise, std::int64_t bet, std::int64_t stake);

    std::string text(std::string_view path) const { return stage.text(path); }
    bool shown(std::string_view path) const { return stage.isShown(path); }

    FakeApi api;
    ScriptedServer server;
    Stage stage;
    GameModel& model = gameModel();
};
