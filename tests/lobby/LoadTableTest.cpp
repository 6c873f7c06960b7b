/*
 * Runs the loading screen against a scripted TCP server and checks what it sends, how it takes
 * each answer and when it gives way to the lobby. A test fills the shared model, calls enter() to
 * show the scene, pushes messages from the room and then looks for the lobby, a dialog or toasts.
 * The venue table must list a game's server before enter(), since that is where the loader finds
 * the address. Time spent in the helpers counts toward the loader's own wait, so the seconds in
 * the tests add up across calls.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "lobby/GameHall.h"
#include "lobby/LoadTable.h"
#include "net/CCTcpClient.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;

// The cmd values of the exchange: the loader sends the first, the server answers with one of the
// other two.
constexpr int kLogin = 1001;
constexpr int kAccepted = 4000;
constexpr int kRefused = 4002;
// Once its login is accepted this id leads to the lobby, which gives the tests a visible end of
// the wait.
constexpr int kGameWithoutRoom = 1150;
constexpr char kGeneralRefusal[] = "Either internet connection is down or currently room is full.";

class LoadTableTest : public testing::Test {
protected:
    // Both games point at the same server. The members are built before this body runs, so room
    // already has a port to put in the table.
    LoadTableTest() {
        model.uid = 7;
        model.skey = "key";
        addVenue(GAME_REGULAR, room);
        addVenue(kGameWithoutRoom, room);
    }

    // As a variant, for which the lobby needs no tile.
    void addVenue(int gameId, const ScriptedServer& server) {
        // The table holds the game id less ROOM_ID_BASE, and a redirect names its target by the
        // same vid: vid 2 leads to GAME_JOKER below.
        model.venueConf.append(json::object({{"vid", gameId - ROOM_ID_BASE},
                                             {"parent_vid", VENUE_VARIANTS},
                                             {"ipaddr", ScriptedServer::kHost},
                                             {"port", server.port()}}));
    }

    // Spends the first second of the wait.
    void enter(int gameId) {
        model.gameId = gameId;
        stage.show(LoadTable::createScene());
        stage.wait(1);
    }

    // The extra second lets the loader read the answer before the test looks at the outcome. The
    // vid matters for code 506, which redirects.
    void refuse(int code, int vid = 0) {
        room.push(json::object({{"cmd", kRefused}, {"code", code}, {"vid", vid}}));
        stage.wait(1);
    }

    // Returns as soon as the lobby is up. Where a test expects false, the full time passes, so the
    // call also proves that nothing happened for that long.
    bool reachesLobby(float seconds = 3) {
        return stage.waitUntil([&] { return stage.find<GameHall>() != nullptr; }, seconds);
    }

    FakeApi api;
    ScriptedServer room;
    Stage stage;
    // A reference to the global model, which the loader reads and changes, so values carry over
    // from one enter() to the next within a test.
    GameModel& model = gameModel();
};

TEST_F(LoadTableTest, EachModeSendsOneLoginWithOnlyItsOwnValues) {
    model.inviteUid = 11;
    model.inviteTid = 12;
    model.inviteNumber = 2001;
    model.inviteCreate = 13;
    // The columns are invite_uid, invite_tid, invite_number and invite_create. The model holds all
    // four throughout, so ROOM_ENTER_INVITE must send 11 and 12 but zeros for 2001 and 13. Mode 7
    // stands for a value outside the four named ones and sends zeros like the normal mode.
    const std::map<int, std::array<int, 4>> valuesOfMode = {
        {ROOM_ENTER_NORMAL, {0, 0, 0, 0}},
        {ROOM_ENTER_INVITE, {11, 12, 0, 0}},
        {ROOM_ENTER_NUMBER, {0, 0, 2001, 0}},
        {ROOM_ENTER_CREATE, {0, 0, 0, 13}},
        {7, {0, 0, 0, 0}},
    };
    for (const auto& [mode, values] : valuesOfMode) {
        model.roomEnterMode = mode;
        model.lastBootAmount = 100;
        // Drops the login of the previous pass; ElementsAre with one element then also fails on a
        // second login.
        room.clear();
        enter(GAME_REGULAR);
        const Json::Value login = json::object({{"cmd", kLogin},
                                                {"uid", 7},
                                                {"skey", "key"},
                                                {"invite_uid", values[0]},
                                                {"invite_tid", values[1]},
                                                {"invite_number", values[2]},
                                                {"invite_create", values[3]}});
        EXPECT_THAT(room.received(), ElementsAre(login)) << mode;
        EXPECT_EQ(model.lastBootAmount, 0);
    }
}

TEST_F(LoadTableTest, NoiseBeforeTheAnswerIsDroppedAndWhatFollowsStaysQueued) {
    enter(kGameWithoutRoom);
    // The length is given because the text contains zero bytes; without it the string would end
    // after the first byte.
    room.pushBytes(std::string("\3\0\0\0abc", 7));
    room.push(json::object({{"cmd", 4001}}));
    // Back is ignored during the wait, as are the bytes and the unrelated message before it.
    stage.pressBack();
    EXPECT_FALSE(reachesLobby());

    room.push(json::object({{"cmd", kAccepted}}));
    // Arrives behind the acceptance and belongs to whoever reads the connection next, so the
    // loader must stop reading at the acceptance.
    room.push(json::object({{"cmd", 4005}}));
    EXPECT_TRUE(reachesLobby());
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre(tr("network_err")));
    const auto next = CCTcpClient::getInstance(kGameWithoutRoom)->get();
    // Stops the test here, since the next line dereferences the message.
    ASSERT_TRUE(next);
    EXPECT_EQ(next->message(), json::object({{"cmd", 4005}}));
}

TEST_F(LoadTableTest, ARefusalIsExplainedAndWaitsForOk) {
    const std::map<int, const char*> textOfCode = {{504, "Currently room is full or non-existent."},
                                                   {505, "Room authentication failed."},
                                                   {1, kGeneralRefusal}};
    for (const auto& [code, text] : textOfCode) {
        enter(GAME_REGULAR);
        refuse(code);
        EXPECT_FALSE(room.isConnected());
        // Thirty seconds outlast the loader's wait, so this shows that the time-out no longer runs
        // behind the dialog.
        EXPECT_FALSE(reachesLobby(30));
        EXPECT_TRUE(stage.showsText(text));
        EXPECT_FALSE(stage.isShown("Button_cancel"));
        stage.tap("Button_ok");
        EXPECT_TRUE(reachesLobby());
    }
}

TEST_F(LoadTableTest, WithoutAGameTheRefusalOpensOverTheLoader) {
    // No room has to answer here: the dialog is up within the first second.
    enter(GAME_NONE);
    EXPECT_TRUE(stage.showsText(kGeneralRefusal));
    stage.tap("Button_ok");
    EXPECT_TRUE(reachesLobby());
}

TEST_F(LoadTableTest, ARedirectRepeatsTheLoginElsewhereWithAFreshWait) {
    ScriptedServer lastRoom;
    addVenue(GAME_JOKER, lastRoom);
    model.roomEnterMode = ROOM_ENTER_CREATE;
    model.inviteCreate = 3;
    enter(GAME_REGULAR);
    // Uses up most of the first wait. With the seconds in enter() and refuse(), 45.5 have passed
    // by the next check of the toasts, but at most 24.5 since the redirect, so a wait that was not
    // restarted would already have added its toast.
    stage.wait(20);
    refuse(506, 2);
    EXPECT_EQ(model.gameId, GAME_JOKER);
    EXPECT_FALSE(room.isConnected());
    // The second room gets the same message, including invite_create 3, so the entry mode survives
    // the change of game.
    EXPECT_EQ(lastRoom.received(), room.received());

    stage.wait(23.5f);
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Automatically return to the last room"));
    EXPECT_TRUE(reachesLobby());
    EXPECT_EQ(BridgeRecorder::lastToast(), "Network connection error");
}

TEST_F(LoadTableTest, ARedirectToAnUnknownVenueTimesOut) {
    enter(GAME_REGULAR);
    // The largest int matches no venue in the table, and adding any positive offset to it would
    // overflow.
    refuse(506, std::numeric_limits<int>::max());
    EXPECT_TRUE(reachesLobby(27));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Network connection error");
    // The loader made no second attempt at the room it had been sent away from.
    EXPECT_EQ(room.connectionCount(), 1);
}

// Without a venue to go to, a redirect is a refusal with nowhere to follow: the dialog, then the lobby.
TEST_F(LoadTableTest, ARedirectWithoutAVenueIsExplainedAndWaitsForOk) {
    for (const auto& vid : kNoNumbers) {
        SCOPED_TRACE(describe(vid));
        enter(GAME_REGULAR);
        room.push(with(json::object({{"cmd", kRefused}, {"code", 506}}), "vid", vid));
        stage.wait(1);
        EXPECT_FALSE(room.isConnected());
        // A vid that is not a usable number must leave the chosen game untouched.
        EXPECT_EQ(model.gameId, GAME_REGULAR);
        EXPECT_TRUE(stage.showsText(kGeneralRefusal));
        stage.tap("Button_ok");
        EXPECT_TRUE(reachesLobby());
        EXPECT_TRUE(BridgeRecorder::toasts().empty());
    }
}

TEST_F(LoadTableTest, AnAnswerOnTheLastTickBeatsTheTimeOut) {
    enter(GAME_REGULAR);
    // With the second in enter() this makes 24.9, so the refusal is read just before the wait runs
    // out; the dialog must then hold and no time-out toast may follow.
    stage.wait(23.9f);
    refuse(504);
    EXPECT_TRUE(stage.showsText("Currently room is full"));
    EXPECT_FALSE(reachesLobby());
    EXPECT_TRUE(BridgeRecorder::toasts().empty());
}

TEST_F(LoadTableTest, ALostOrRefusedConnectionReturnsToTheLobby) {
    enter(GAME_REGULAR);
    room.drop();
    EXPECT_TRUE(reachesLobby());

    // The first half loses an open connection; from here the connection cannot be made at all.
    // Each gives one toast of the same text.
    room.stopListening();
    enter(GAME_REGULAR);
    EXPECT_TRUE(reachesLobby());
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre(tr("network_err"), tr("network_err")));
}

}  // namespace
