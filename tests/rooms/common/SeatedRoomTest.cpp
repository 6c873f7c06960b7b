/*
 * Runs a seated room against a scripted server: a test pushes JSON messages, lets the stage run,
 * then reads the drawn nodes, the game model and the requests the server got. Server seats 0 to 4
 * are drawn in views 0 to 4, turned so that the own seat is view 0: view = (seat - own + 5) % 5.
 * That turn outlasts standing up, so the order of the broadcasts in a test matters. The last test
 * needs neither room nor server and checks a popup on a bare stage.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "net/CCTcpClient.h"
#include "rooms/common/SeatedPopups.h"
#include "rooms/common/SeatedRoom.h"
#include "support/BridgeRecorder.h"
#include "support/EffectCount.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

constexpr int kMe = 7;
constexpr int kGame = 1105;

// The least room that builds on the seats: a tap on a free seat asks for it at once.
class TestRoom : public SeatedRoom {
public:
    TestRoom() : SeatedRoom({.layout = "ClassicGame/Game/GameLayer.csb"}) {}

    using SeatedRoom::isSeated;
    using SeatedRoom::SwitchChairViewID;
    using SeatedRoom::viewOfSeat;

    int waitBanners = 0;

private:
    void initRoom() override {}
    void resetDataAndView() override {}
    RoomMenu* openMenu() override { return nullptr; }
    void openInfo() override {}
    int invitationBoot() const override { return 0; }
    engine::Scene* reloadedScene() override { return sceneOf<TestRoom>(); }
    void onOwnStandup(int view, Message standup) override {
        updatePlayerMoney(view, json::getMoney(standup, "money"));
    }
    void showWaitNext() override { ++waitBanners; }
    void hideWaitNext() override {}
    // The tapped view is turned back into a server seat before asking. With the table turned to
    // seat 3, a tap on view 3 asks for seat (3 + 3) % 5 = 1.
    void onPlayerSitChick(int view) override { sendSitReq(SwitchChairViewID(view)); }
};

Json::Value player(int uid, int seat) {
    return json::object(
        {{"uid", uid}, {"seatid", seat}, {"name", "Player" + std::to_string(uid)}, {"money", 5000}});
}

// ownSeat is the client's own seat, -1 when he stands. It does not add him to the list, so a test
// that seats him also passes player(kMe, seat).
Json::Value sit(int ownSeat, std::initializer_list<Json::Value> players) {
    Json::Value list = json::array();
    for (const Json::Value& each : players) list.append(each);
    return json::object({{"cmd", 4080}, {"seatid", ownSeat}, {"players", list}});
}

class SeatedRoomTest : public testing::Test {
protected:
    SeatedRoomTest() {
        model.uid = kMe;
        model.gameId = kGame;
        model.venueConf.append(json::object(
            {{"vid", kGame - ROOM_ID_BASE}, {"ipaddr", ScriptedServer::kHost}, {"port", server.port()}}));
        CCTcpClient* client = CCTcpClient::getInstance(kGame);
        client->set_host_port(ScriptedServer::kHost, server.port());
        client->connect();
        // ASSERT_TRUE would not compile here, because it returns from the function and a
        // constructor cannot return that way. A failed connection is therefore reported, but the
        // test goes on.
        EXPECT_TRUE(stage.waitUntil([&] { return server.isConnected(); }, 5));
        room = engine::make<TestRoom>();
        stage.show(engine::sceneWith(room));
        stage.wait(0.5f);
    }

    // The wait gives the message time to arrive and be drawn before the caller checks anything.
    void push(const Json::Value& message) {
        server.push(message);
        stage.wait(0.2f);
    }

    // A standing player sees Image_sit, a seated one sees Image_null on the empty seats, so both
    // are checked. While the player stands, occupied seats count as offered too.
    bool offersSit(int view) const {
        const std::string node = "FileNode_" + std::to_string(view);
        return stage.isShown(node + "/Image_sit") && !stage.isShown(node + "/Image_null");
    }

    // Order matters: members are built from the top before the constructor body runs, so
    // server.port() is ready there, and destroyed from the bottom, so the stage goes before the
    // server and the API.
    FakeApi api;
    ScriptedServer server;
    Stage stage;
    GameModel& model = gameModel();
    TestRoom* room = nullptr;
};

TEST_F(SeatedRoomTest, TheTableTurnsToTheOwnSeatAndStaysWhenThePlayerStands) {
    push(sit(-1, {player(20, 1)}));
    EXPECT_FALSE(room->isSeated());
    for (int view = 0; view < 5; ++view) EXPECT_TRUE(offersSit(view)) << view;

    push(sit(3, {player(20, 1), player(kMe, 3)}));
    EXPECT_EQ(model.seatId, 3);
    EXPECT_EQ(room->viewOfSeat(3), 0);
    EXPECT_EQ(room->viewOfSeat(1), 3);
    EXPECT_TRUE(stage.isShown("FileNode_3/Image_frame"));
    EXPECT_TRUE(stage.isShown("FileNode_1/Image_null"));
    EXPECT_FALSE(stage.isShown("FileNode_1/Image_sit"));

    push(json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 3}, {"money", 8000}, {"stake", 0}}));
    EXPECT_EQ(model.seatId, -1);
    EXPECT_EQ(model.money, 8000);
    // Standing up clears seatId but not the turn, so seat 3 stays in view 0 until the player sits
    // elsewhere. With own seat 1, seat 4 then moves to view (4 - 1 + 5) % 5 = 3.
    EXPECT_EQ(room->viewOfSeat(3), 0);
    EXPECT_TRUE(offersSit(0));
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame"));
    EXPECT_FALSE(stage.isShown("Button_tip"));

    push(sit(1, {player(20, 4), player(kMe, 1)}));
    EXPECT_EQ(room->viewOfSeat(1), 0);
    EXPECT_EQ(room->viewOfSeat(4), 3);
}

// A sit broadcast without a usable own seat number leaves the player where he is, standing or seated.
TEST_F(SeatedRoomTest, ASitBroadcastWithoutAnOwnSeatNumberLeavesThePlayerWhereHeIs) {
    push(sit(-1, {player(20, 1)}));
    for (const auto& bent : kNoNumbers) {
        push(with(sit(-1, {player(20, 1)}), "seatid", bent));
        EXPECT_FALSE(room->isSeated());
        EXPECT_EQ(model.seatId, -1);
        EXPECT_TRUE(offersSit(0));
    }
    push(sit(3, {player(kMe, 3), player(20, 1)}));
    // Reading the bad value as seat 0 would turn the table and move Player20 from view 3 to view
    // 1; the name check would catch that.
    for (const auto& bent : kNoNumbers) {
        push(with(sit(3, {player(kMe, 3), player(20, 1)}), "seatid", bent));
        EXPECT_EQ(model.seatId, 3);
        EXPECT_EQ(room->viewOfSeat(3), 0);
        EXPECT_EQ(stage.text("FileNode_3/Text_name"), "Player20");
    }
}

TEST_F(SeatedRoomTest, TheSeatMappingGoesBothWays) {
    for (const int anchor : {0, 3, 4}) {
        push(sit(anchor, {player(kMe, anchor)}));
        for (int seat = 0; seat < 5; ++seat) {
            const auto view = room->viewOfSeat(seat);
            ASSERT_TRUE(view);
            EXPECT_EQ(room->SwitchChairViewID(*view), seat) << anchor;
        }
    }
    // The last anchor, 4, still holds, so seat 0 is in view (0 - 4 + 5) % 5 = 1. Numbers outside 0
    // to 4 must give no view: wrapped round, -1 would land on view 0.
    EXPECT_EQ(room->viewOfSeat(0), 1);
    EXPECT_FALSE(room->viewOfSeat(-1));
    EXPECT_FALSE(room->viewOfSeat(5));
}

TEST_F(SeatedRoomTest, ASitBroadcastThatLeavesThePlayerStandingOffersEverySeat) {
    push(sit(0, {player(kMe, 0), player(20, 2)}));
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_null"));
    // The own record comes first, drawn while the player still counted as seated.
    push(sit(-1, {player(20, 2), player(21, 0)}));
    for (int view = 0; view < 5; ++view) EXPECT_TRUE(offersSit(view)) << view;
    // Only a free seat says so: under a player the label would show through the name.
    for (const auto& [seat, free] : {std::pair{2, false}, {0, false}, {1, true}}) {
        const std::string node = "FileNode_" + std::to_string(room->viewOfSeat(seat).value());
        EXPECT_EQ(stage.isShown(node + "/Image_sit/Text_sit_here"), free) << seat;
    }
}

TEST_F(SeatedRoomTest, ANewcomerWhoStandsTakesNoSeat) {
    push(sit(-1, {player(20, 4)}));
    // Put through the seat formula on this unturned table, -1 would give (-1 + 5) % 5 = 4, the
    // view where Player20 sits. His label therefore shows whether the newcomer was drawn over him.
    push(json::object({{"cmd", 4001}, {"uid", 30}, {"seatid", -1}, {"name", "Newcomer"}}));
    EXPECT_TRUE(stage.showsText("Newcomer"));
    EXPECT_EQ(stage.text("FileNode_4/Text_name"), "Player20");
}

TEST_F(SeatedRoomTest, OthersStandingUpAreAnnouncedWithTheNameTheirSeatHad) {
    push(sit(0, {player(kMe, 0), player(20, 2)}));
    // The message carries no name, so the announcement has to take it from what the room kept for
    // that seat.
    push(json::object({{"cmd", 4082}, {"uid", 20}, {"seatid", 2}}));
    EXPECT_TRUE(stage.showsText("Player2"));
    EXPECT_FALSE(stage.isShown("FileNode_2/Image_frame"));
    EXPECT_TRUE(room->isSeated());
}

// Chat and tip are on offer from the start, but only a seated player's taps do anything; standing
// up takes them away, and a table that reports the player standing leaves them as they are.
TEST_F(SeatedRoomTest, OnlyASeatedPlayerChatsAndTips) {
    const auto offered = [&] {
        return stage.isShown("Button_tip") && stage.find<engine::Button>("Button_chat")->isEnabled();
    };
    EXPECT_TRUE(offered());
    server.clear();
    EXPECT_EQ(EffectCount::during([&] { stage.tap("Button_chat"); }), 0);
    stage.tap("Button_tip");
    stage.wait(0.2f);
    EXPECT_FALSE(stage.isShown("Text_remaining"));
    EXPECT_TRUE(server.received(1012).empty());

    push(sit(0, {player(kMe, 0)}));
    // This broadcast ends the seating without a 4082, and the buttons stay. Further down a 4082
    // hides them first, and the same broadcast must not bring them back.
    push(sit(-1, {}));
    EXPECT_TRUE(offered());
    push(sit(0, {player(kMe, 0)}));
    stage.tap("Button_tip");
    stage.wait(0.2f);
    EXPECT_EQ(server.received(1012).size(), 1u);

    push(json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 0}, {"money", 5000}}));
    push(sit(-1, {}));
    EXPECT_FALSE(stage.isShown("Button_tip"));
    EXPECT_FALSE(stage.find<engine::Button>("Button_chat")->isEnabled());
}

TEST_F(SeatedRoomTest, EveryTapOnASeatClicks) {
    push(sit(-1, {player(20, 2)}));
    EXPECT_EQ(EffectCount::during([&] { stage.tap("FileNode_1/Image_sit"); }), 1);
    push(sit(0, {player(kMe, 0), player(20, 2)}));
    for (const char* tapped : {"FileNode_2/Image_frame", "FileNode_0/Image_frame", "FileNode_3/Image_null"}) {
        EXPECT_EQ(EffectCount::during([&] { stage.tap(tapped); }), 1) << tapped;
        // The waits let the popup come up before back closes it, and go away before the next seat
        // is tapped.
        stage.wait(1);
        stage.pressBack();  // the card or the invitation that the tap opened
        stage.wait(1);
    }
}

TEST_F(SeatedRoomTest, ATapOnAFreeSeatAsksForItsServerSeat) {
    push(sit(-1, {}));
    // The seats are drawn twice before the tap, which must still send one request, not one per
    // broadcast.
    push(sit(-1, {}));
    server.clear();
    stage.tap("FileNode_2/Image_sit");
    stage.wait(0.2f);
    ASSERT_EQ(server.received(1027).size(), 1u);
    EXPECT_EQ(json::getInt(server.last(1027), "seatid"), 2);
}

// A player whose record carries no uid sits there, but he is nobody the client knows: he wears the
// built-in head rather than the picture of a player 0.
TEST_F(SeatedRoomTest, APlayerWithoutAUidWearsTheBuiltInHead) {
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        Json::Value unknown = with(player(20, 1), "uid", bent);
        // The record names a picture of its own, so it is the unusable uid, not a lack of an
        // avatar, that leads to the built-in head.
        unknown["avatar"] = "101";
        push(sit(-1, {unknown}));
        EXPECT_EQ(stage.text("FileNode_1/Image_frame/Text_name"), "Player20");
        EXPECT_EQ(stage.find<engine::Sprite>("FileNode_1/Image_frame/Image_head")->picture(),
                  Utils::getAvatarUri(kDefaultAvatar));
        EXPECT_TRUE(stage.find("FileNode_1/Image_frame/Image_head")->children().empty()) << "no download";
    }
}

// A gift in the air when the table turns flies on to the player it was for, and shows at his seat.
TEST_F(SeatedRoomTest, AGiftLandsOnItsPlayerWhereverTheTableDrawsHimByThen) {
    push(sit(-1, {player(20, 0), player(21, 1), player(22, 2)}));
    // server.push is called directly to skip the wait in push(), so the table turns while the gift
    // is still flying. Its target, seat 1, is in view 1 at launch and in view (1 - 4 + 5) % 5 = 2
    // after the turn; a landing place fixed at launch would be the wrong player's.
    server.push(
        json::object({{"cmd", 4021}, {"seatid", 0}, {"gift_id", 1}, {"target_seatid", json::array({1})}}));
    stage.wait(0.6f);
    push(sit(4, {player(kMe, 4), player(20, 0), player(21, 1), player(22, 2)}));
    stage.wait(6);
    EXPECT_EQ(stage.text("FileNode_2/Image_frame/Text_name"), "Player21");
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_frame/Image_gift"));
    stage.shot("seated-gift-landed");
    for (const int view : {0, 1, 3, 4})
        EXPECT_FALSE(stage.isShown("FileNode_" + std::to_string(view) + "/Image_frame/Image_gift")) << view;
}

TEST(ChipsLessTest, OnlyTheSwitchButtonReports) {
    FakeApi api;
    Stage stage;
    int reports = 0;
    TexasChipsLessLayer::startTexasChipsLess()->setFunction([&](int code) { reports += code; });
    // Both popups share one total, which adds up codes rather than calls. One tap must bring it to
    // 1; closing by the back key must leave it there.
    TexasChipsLessLayer::startTexasChipsLess()->setFunction([&](int code) { reports += code; });
    stage.wait(1);
    EXPECT_EQ(stage.count("Button_switch"), 2);
    stage.tap("Button_switch");
    stage.wait(0.1f);
    EXPECT_EQ(reports, 1);
    stage.pressBack();
    stage.wait(0.1f);
    EXPECT_EQ(stage.count("Button_switch"), 0);
    EXPECT_EQ(reports, 1);
}

}  // namespace
