/*
 * Runs the app through heartbeats, sign-outs, absences and table changes, with a fake web API and
 * two scripted socket servers, one for the broadcast channel and one for the table. A test brings
 * the model into a state, lets simulated time pass or a server answer, then checks the model, the
 * scene on show and what the servers received. All tests work on the one shared GameModel, signed
 * in as uid 7. API requests stay open until a test answers them, which is how an answer can land
 * after the player has changed.
 */
#include <gmock/gmock.h>

#include "app/AppDelegate.h"
#include "app/GameModel.h"
#include "app/Sound.h"
#include "broadcast/LabaModel.h"
#include "engine/core/Clock.h"
#include "lobby/GameHall.h"
#include "lobby/LoadTable.h"
#include "lobby/LoginScene.h"
#include "lobby/PrivacyLayer.h"
#include "net/CCTcpClient.h"
#include "social/SetLayer.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Heard.h"
#include "support/NoNumbers.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

using testing::ElementsAre;

struct Lifecycle : testing::Test {
    // The body runs after every member below has been built, so model is already bound here.
    Lifecycle() { model.uid = 7; }

    // Only points the channel at the scripted server and does not connect. A test either calls
    // start() itself or leaves the connecting to a heartbeat.
    LabaModel* broadcastChannel() {
        LabaModel* channel = LabaModel::getInstance();
        channel->host = ScriptedServer::kHost;
        channel->port = broadcast.port();
        return channel;
    }
    // The game id picks the client instance, so it is set first, and the address has to be known
    // before connect(). EXPECT is used because a gtest ASSERT cannot stand in a function that
    // returns a value.
    CCTcpClient* sitAtTable() {
        model.gameId = GAME_REGULAR;
        model.inRoom = true;
        CCTcpClient* client = CCTcpClient::getInstance(model.gameId);
        client->set_host_port(ScriptedServer::kHost, table.port());
        client->connect();
        EXPECT_TRUE(table.isConnected());
        return client;
    }
    // Moves the wall clock between the two app callbacks instead of waiting, so even 601 seconds
    // away cost no stage time. The closing step lets a scene change that the return asked for take
    // effect.
    void stayAway(int seconds) {
        app.didEnterBackground();
        engine::clock::setWallTime(engine::clock::wallTime() + seconds);
        app.willEnterForeground();
        stage.step();
    }

    Stage stage;
    FakeApi api;
    ScriptedServer broadcast;
    ScriptedServer table;
    AppDelegate app;
    GameModel& model = gameModel();
};

TEST_F(Lifecycle, AHeartbeatRefreshesBalancesMarksAndTheBroadcastChannel) {
    std::vector<std::string> dots;
    engine::runningScene()->observe("RefreshRedPoint",
                                    [&](const engine::Notification& dot) { dots.push_back(*dot.text); });
    broadcastChannel();
    model.heartBeat = 0;
    model.startHeartBeat();
    // The two waits straddle the beat interval: nothing is sent by 14.9 seconds, and a beat is out
    // by 15.1.
    stage.wait(14.9f);
    EXPECT_EQ(api.count("HeartBeat"), 0);
    stage.wait(0.2f);

    // 5e9 is larger than a 32-bit int can hold, so the balance has to be read and kept in a wider
    // type. The negative chest_remain is stored as it comes.
    api.answer("HeartBeat",
               json::object({{"money", 5e9}, {"msg_nt", 2}, {"back_nt", 1}, {"chest_remain", -3}}));
    EXPECT_EQ(model.money, 5'000'000'000);
    EXPECT_EQ(model.chestRemain, -3) << "the lobby shows the chest as not ready";
    EXPECT_THAT(dots, ElementsAre("2", "5"));
    stage.wait(1);
    // No test code called start() on the channel, so the echo and the login come from the answered
    // beat.
    EXPECT_THAT(broadcast.commands(), ElementsAre(LABA_CLIENT_ECHO_REQ, LABA_CLIENT_LOGIN_REQ));
}

TEST_F(Lifecycle, ABadHeartbeatChangesNothingAndSaysNothing) {
    // Three different failures: no answer at all, a refusal with ret 1, and JSON that breaks off
    // in the middle. Each beat is answered before the next is asked for, since a beat that is
    // still out holds back the next one.
    model.money = 10;
    model.doHeartbeat();
    api.fail("HeartBeat");
    model.doHeartbeat();
    api.refuse("HeartBeat", 1, "no");
    model.doHeartbeat();
    api.answerRaw("HeartBeat", R"({"ret":0,"status":200,"resultMap":{"mon)");
    EXPECT_EQ(model.money, 10);
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

// A "ret" that cannot be read as 0 is a refusal: the beat's balances are not taken.
TEST_F(Lifecycle, ABeatWhoseRetIsNoZeroBooksNothing) {
    Heard refreshes(events::kRefreshMyInfo);
    model.money = 10;
    // 2147483648 and -2147483649 lie one step outside a 32-bit int, 1e10 far outside, and the
    // others are no numbers. A reader that fell back to 0 for any of them would take the refusal
    // for a success and book the 900.
    for (const char* ret : {"2147483648", "1e10", "-2147483649", R"("x")", R"("0x")", "[]", "{}"}) {
        SCOPED_TRACE(ret);
        model.doHeartbeat();
        Json::Value answer = json::object({{"status", 200}, {"resultMap", json::object({{"money", 900}})}});
        answer["ret"] = json::parse(ret).value();
        api.answerRaw("HeartBeat", answer.toStyledString());
        EXPECT_EQ(model.money, 10);
    }
    EXPECT_TRUE(refreshes.texts.empty());
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

// A beat that leaves a balance out, or holds no object at all, leaves the balance as it was; every
// accepted beat still has the panels refreshed.
TEST_F(Lifecycle, AHeartbeatChangesOnlyWhatItCarries) {
    Heard refreshes(events::kRefreshMyInfo);
    const auto balances = [this] {
        return std::tuple(model.money, model.rmb, model.exp, model.totalBoard, model.totalWin, model.isGet,
                          model.chestRemain);
    };
    // The seven values differ and none is 0, so a balance that is reset or written to the wrong
    // field shows up in the comparison.
    std::tie(model.money, model.rmb, model.exp, model.totalBoard, model.totalWin, model.isGet,
             model.chestRemain) = std::tuple(10, 20, 30, 40, 50, 1, 60);
    // The first five results carry no fields at all. The last one names every balance but gives
    // each a value that is no number, such as true or "1x".
    for (const char* result : {"[]", "[1, 2]", "{}", "null", R"("x")",
                               R"({"money": [], "rmb": {}, "exp": "x", "total_board": null, "total_win": true,
                                   "is_get": "1x", "chest_remain": [5]})"}) {
        SCOPED_TRACE(result);
        model.doHeartbeat();
        // Cleared after the beat has gone out, so the one refresh counted below belongs to its
        // answer.
        refreshes.texts.clear();
        api.answerRaw("HeartBeat", std::string(R"({"ret":0,"status":200,"resultMap":)") + result + "}");
        EXPECT_EQ(balances(), std::tuple(10, 20, 30, 40, 50, 1, 60));
        EXPECT_EQ(refreshes.texts.size(), 1);
    }
    model.doHeartbeat();
    // A string of digits counts as a number, so rmb becomes 25. A 0 that is really sent is taken
    // as well, unlike a missing field: isGet drops from 1 to 0.
    api.answer("HeartBeat", json::object({{"rmb", "25"}, {"is_get", 0}}));
    EXPECT_EQ(balances(), std::tuple(10, 25, 30, 40, 50, 0, 60));
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

// A beat whose result cannot be read tells nothing, but is still the moment to mend the channel.
TEST_F(Lifecycle, ABeatWithoutAReadableResultStillKeepsTheBroadcastChannelUp) {
    LabaModel* channel = broadcastChannel();
    int connections = 0;
    for (const auto& result : kNoNumbers) {
        SCOPED_TRACE(describe(result));
        // Each round starts with the channel down and the command log empty, so the echo, the
        // login and the one extra connection can only come from this round's beat.
        channel->stopLaba();
        broadcast.clear();
        model.doHeartbeat();
        api.answerRaw(
            "HeartBeat",
            with(json::object({{"ret", 0}, {"status", 200}}), "resultMap", result).toStyledString());
        stage.wait(1);
        EXPECT_THAT(broadcast.commands(), ElementsAre(LABA_CLIENT_ECHO_REQ, LABA_CLIENT_LOGIN_REQ));
        EXPECT_EQ(broadcast.connectionCount(), ++connections);
    }
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

TEST_F(Lifecycle, ASignInElsewhereEndsAtTheLoginScene) {
    broadcastChannel()->start();
    model.startHeartBeat();
    stage.wait(15.1f);
    api.refuse("HeartBeat", 505, "");
    // 31 seconds would hold two more beats at the 15 second interval. The count stays at 1, so the
    // refusal with 505 stops the beating even before the dialog is confirmed.
    stage.wait(31);
    EXPECT_EQ(api.count("HeartBeat"), 1);

    stage.tap("Button_ok");
    EXPECT_TRUE(stage.find<LoginScene>());
    EXPECT_FALSE(model.loggedIn);
    EXPECT_FALSE(broadcast.isConnected());
}

// The next player's beat waits for the one that is out, whose answer is still the last player's.
TEST_F(Lifecycle, ABeatAnsweredAfterASwitchOfPlayerReachesNobody) {
    Heard balances(events::kRefreshMyInfo);
    // Leaves the old player's beat out across the switch. The second doHeartbeat() is held back by
    // it, so the next answer given belongs to the old player.
    const auto beatAfterSwitchTo = [&](int next) {
        model.doHeartbeat();
        model.switchUser(next);
        model.money = 10;
        model.doHeartbeat();
    };
    beatAfterSwitchTo(8);
    api.answer("HeartBeat", json::object({{"money", 900}}));
    beatAfterSwitchTo(9);
    api.refuse("HeartBeat", 505, "elsewhere");
    stage.wait(1);
    EXPECT_EQ(model.money, 10);
    EXPECT_TRUE(balances.texts.empty());
    EXPECT_FALSE(stage.showsText("Account login on another device"));
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());

    // An answer that was thrown away still ends its beat: this one goes out and its 900 is booked.
    model.doHeartbeat();
    api.answer("HeartBeat", json::object({{"money", 900}}));
    EXPECT_EQ(model.money, 900);
}

// Every way to the login scene signs the player out. What is still out for him then lands on nobody:
// a beat books nothing, opens no channel in his name and shows no dialog, and a level reward pays
// nothing. The next sign-in gets its beats again.
TEST_F(Lifecycle, WhatLandsAfterASignOutReachesNobody) {
    Heard refreshes(events::kRefreshMyInfo);
    LabaModel* channel = broadcastChannel();
    // Every entry has to end at the login scene, which the loop asserts after calling it. The
    // waits give the opened layer or dialog time before its button is tapped.
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"settings",
         [&] {
             SetLayer::startSet();
             stage.wait(1);
             stage.tap("Button_logout");
         }},
        {"privacy terms",
         [&] {
             engine::runningScene()->addChild(PrivacyLayer::startPrivacy());
             stage.wait(1);
             stage.tap("Button_no");
         }},
        {"signed in elsewhere",
         [&] {
             api.refuse("HeartBeat", 505, "");
             stage.wait(1);
             stage.tap("Button_ok");
         }},
        {"long absence", [&] { stayAway(601); }},
    };
    for (const bool refused : {false, true}) {
        for (const auto& [wayOut, leave] : waysOut) {
            SCOPED_TRACE(std::string(wayOut) + (refused ? ", then 505" : ", then accepted"));
            // Each of the eight rounds, four ways out with two kinds of answer, signs in again
            // first, because the round before ended signed out. Then a beat and a level reward are
            // sent and left open while the player leaves.
            model.switchUser(7);
            model.money = 10;
            channel->start();
            stage.wait(1);
            model.startHeartBeat();
            stage.wait(15.1f);
            model.getLevelReward();
            leave();
            ASSERT_TRUE(stage.find<LoginScene>());
            // The connection count is taken and the logs are cleared only after leaving, so the
            // checks below see nothing but the effect of the late answers.
            const int connections = broadcast.connectionCount();
            broadcast.clear();
            refreshes.texts.clear();

            // The way "signed in elsewhere" has already answered the beat with its own 505, so
            // there may be none left to answer.
            if (api.isHeld("HeartBeat")) {
                if (refused) {
                    api.refuse("HeartBeat", 505, "elsewhere");
                } else {
                    api.answer("HeartBeat", json::object({{"money", 900}}));
                }
            }
            // Booking this reward would turn the 10 into 800, and booking the beat would turn it
            // into 900, so a balance of 10 rules out both.
            api.answer("GetExpReward", json::object({{"reward", 5}, {"cur_money", 800}}));
            stage.wait(1);
            EXPECT_EQ(model.money, 10);
            EXPECT_TRUE(refreshes.texts.empty());
            EXPECT_EQ(broadcast.connectionCount(), connections);
            EXPECT_THAT(broadcast.commands(), testing::IsEmpty());
            EXPECT_FALSE(stage.showsText("Account login on another device"));
            EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
        }
    }

    model.switchUser(7);
    model.doHeartbeat();
    api.answer("HeartBeat", json::object({{"money", 900}}));
    EXPECT_EQ(model.money, 900);
}

TEST_F(Lifecycle, TheTableIsKeptForTenMinutesAway) {
    int resumed = 0;
    engine::runningScene()->observe("notify_game_resume", [&] { ++resumed; });
    CCTcpClient* client = sitAtTable();
    broadcastChannel()->start();
    // Five seconds away are too short for notify_game_resume to be sent.
    stayAway(5);
    EXPECT_EQ(resumed, 0);

    // This push arrives before the long absence and is not read. After the return get() has
    // nothing to give, so the table starts again without old messages.
    table.push(json::object({{"cmd", 4011}}));
    stayAway(600);
    // A second return with no trip to the background before it must not announce another resume,
    // so the count stays at 1.
    app.willEnterForeground();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(client->get());
    EXPECT_TRUE(table.isConnected());

    // 600 seconds still keep the table. One second more ends at the login scene and closes both
    // connections.
    stayAway(601);
    EXPECT_TRUE(stage.find<LoginScene>());
    EXPECT_FALSE(table.isConnected());
    EXPECT_FALSE(broadcast.isConnected());
}

TEST_F(Lifecycle, ALongAbsenceBeforeTheFirstSignInDoesNotLoseTheWelcomeLine) {
    stayAway(601);
    model.bigHornContent = "Welcome";
    EXPECT_EQ(LabaModel::getInstance()->systemMsg.text, "Welcome");
}

TEST_F(Lifecycle, ATableLostWhileAwayIsLeftForTheLobby) {
    sitAtTable();
    table.drop();
    stage.step();
    // Ten seconds are far below the limit for signing out, so it is the lost connection that leads
    // to the lobby, with a single toast.
    stayAway(10);
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("network disconnection."));
    EXPECT_TRUE(stage.find<GameHall>());
}

TEST_F(Lifecycle, EffectsAreSilentInTheBackgroundAndWhenSwitchedOff) {
    app.didEnterBackground();
    // An id of 0 means that no effect was started.
    EXPECT_EQ(Sound::playChickEffect(), 0u);
    app.willEnterForeground();
    EXPECT_NE(Sound::playChickEffect(), 0u);
    model.soundOn = 0;
    EXPECT_EQ(Sound::playChickEffect(), 0u);
}

TEST_F(Lifecycle, AnInvitationWaitsForTheTablesServerButLeavesTheLobbyAtOnce) {
    sitAtTable();
    // While the player sits at a table, only the request 1015 is sent and gameId keeps the old
    // game. With inRoom false there is no server to wait for, and one step is enough to reach the
    // loading scene.
    model.gotoInviteTable(12, 9, GAME_TEXAS);
    EXPECT_EQ(table.last(1015), json::object({{"cmd", 1015}, {"uid", 7}}));
    EXPECT_EQ(model.gameId, GAME_REGULAR);

    model.inRoom = false;
    model.gotoInviteTable(12, 9, GAME_TEXAS);
    stage.step();
    EXPECT_EQ(model.gameId, GAME_TEXAS);
    EXPECT_EQ(model.roomEnterMode, ROOM_ENTER_INVITE);
    EXPECT_TRUE(stage.find<LoadTable>());
}
