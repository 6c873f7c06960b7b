/*
 * Tests both sides of a game invitation: the list from which friends are invited to a table, and
 * the notice an invited player gets. The list sends over a scripted server and leaves out friends
 * who are already seated. The notice is fed straight into the channel's command handler; joining
 * checks the game, the venue and the money, and stores the table id in the model when all is well.
 */
#include "SocialTest.h"
#include "app/AlertDialog.h"
#include "engine/services/Settings.h"
#include "social/FriendInviteLayer.h"
#include "social/FriendNotifyLayer.h"

using testing::ElementsAre;

namespace {

class InvitationList : public SocialTest {
protected:
    // The server is a member and so already built when this body runs. It only sets the target:
    // the connection comes with channel.start() or the first tap.
    InvitationList() { pointChannelAt(server); }

    void open() {
        // The table already seats the player and friend 11, so 11 must get no row.
        FriendInviteLayer::startInviteFriend()->setData(json::object(
            {{"invite_uid", kMe}, {"invite_game_tid", 42}, {"table_uid", json::array({kMe, 11})}}));
        settle();
    }

    ScriptedServer server;
};

TEST_F(InvitationList, InvitesEachFriendWhoIsNotSeatedOnce) {
    channel.start();
    // A filled cache is used as it is, without a request.
    model.friendsList = players({11, 12, 13});
    open();
    EXPECT_EQ(api.count("FriendsList"), 0);
    EXPECT_THAT(column("Text_name"), ElementsAre("P12", "P13"));
    stage.shot("invitation-list");

    ASSERT_TRUE(server.isConnected());
    stage.tap(inRow(0, "Button_chat"));
    // A second tap on the same friend must neither send nor show a toast again.
    stage.tap(inRow(0, "Button_chat"));
    const auto sent = server.received(LABA_CLIENT_INVITE_REQ);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["invite_uid"], 12);
    EXPECT_EQ(sent[0]["invite_game_tid"], 42);
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Invite friend success"));
}

TEST_F(InvitationList, WithTheChannelDownItReconnectsAndClaimsNothing) {
    model.friendsList = players({12});
    open();
    // With no connection this tap only starts one. The invitation is not kept for later, as the
    // single one received after the next tap shows.
    stage.tap("Button_chat");
    EXPECT_TRUE(BridgeRecorder::toasts().empty());
    ASSERT_TRUE(server.isConnected());

    stage.tap("Button_chat");
    EXPECT_EQ(server.received(LABA_CLIENT_INVITE_REQ).size(), 1U);
}

TEST_F(InvitationList, FillsAnEmptyCacheWithoutStampingItAndIgnoresTheBackKey) {
    open();
    // The only friend is already seated: the list has no row to offer, yet the tip for having no
    // friends must stay hidden.
    api.answer("FriendsList", players({11}));
    EXPECT_EQ(model.friendsList.size(), 1U);
    EXPECT_EQ(engine::settings::getInt("friend_refresh_ts"), 0);
    EXPECT_FALSE(stage.isShown("Text_tip")) << "there are friends, though all are seated";

    stage.pressBack();
    EXPECT_TRUE(stage.find<FriendInviteLayer>());
    stage.tap("Button_close");
    EXPECT_FALSE(stage.find<FriendInviteLayer>());
}

class Invitation : public SocialTest {
protected:
    // Hands the command to the channel directly, so no server is needed. The half second it waits
    // counts towards the notice's lifetime in the timing test.
    void receive(int game, int boot = 100, int vid = 1) {
        channel.handler_cmd(json::object({{"cmd", LABA_SERVER_INVITE},
                                          {"uid", 11},
                                          {"name", "Priya"},
                                          {"money", 1234567},
                                          {"vip_card", 2},
                                          {"invite_uid", kMe},
                                          {"invite_game_mode", game},
                                          {"invite_game_boot", boot},
                                          {"invite_game_vid", vid},
                                          {"invite_game_tid", 42},
                                          {"invite_game_number", 4711}}));
        stage.wait(0.5f);
    }

    bool isOpen() const { return stage.isShown("FriendNotifyLayer"); }
};

TEST_F(Invitation, ShowsTheLinesThatItsGameHas) {
    receive(GAME_PRIVATE_JOKER, 2000);
    EXPECT_EQ(stage.text("Text_name"), "Priya");
    EXPECT_EQ(stage.text("Text_mode"), tr("private_joker"));
    EXPECT_EQ(stage.text("Text_boot"), "₹2,000");
    EXPECT_EQ(stage.text("Text_number"), "No.4711");
    EXPECT_TRUE(stage.isShown("Text_boot") && stage.isShown("Text_number"));
    stage.shot("invitation-private");

    receive(GAME_RED_BLACK);
    EXPECT_FALSE(stage.isShown("Text_boot") || stage.isShown("Text_number"));
    stage.shot("invitation-redblack");

    // The comparison works both ways: the regular game must show the regular text, and no other
    // game in the range may fall back to it.
    for (int game = GAME_REGULAR; game <= GAME_ANDAR_BAHAR; ++game) {
        receive(game);
        EXPECT_EQ(stage.text("Text_mode") == tr("regular"), game == GAME_REGULAR);
    }
}

TEST_F(Invitation, ANewOneReplacesTheOldAndLeavesAfterThirteenSeconds) {
    receive(GAME_REGULAR);
    stage.wait(10);
    receive(GAME_JOKER);
    EXPECT_EQ(stage.count("FriendNotifyLayer"), 1);
    // With the half second in receive() this makes 12.8 seconds, then 13.5. The first notice was
    // due to leave about 2.5 seconds after the second came, so its timer must not close the new
    // one.
    stage.wait(12.3f);
    EXPECT_TRUE(isOpen());
    stage.wait(0.7f);
    EXPECT_FALSE(isOpen());
}

TEST_F(Invitation, JoiningChecksTheVenueAndTheBoot) {
    model.inRoom = true;
    model.gameId = GAME_REGULAR;
    model.money = 1000;
    const auto venue = [](int vid, int status, int minimum) {
        return json::object({{"vid", vid}, {"status", status}, {"min_money", minimum}});
    };
    // The player has 1000: venue 1 asks for exactly that, venue 2 for one more, and venue 3 has
    // another status and counts as not open.
    model.venueConf = json::array({venue(1, 1, 1000), venue(2, 1, 1001), venue(3, 2, 0)});

    // Fields left out mean that the effect must not happen. A boot that is too high closes the
    // notice, while a venue minimum that is too high keeps it open. An unknown venue does not stop
    // the join, but an unknown game closes the notice without a word.
    const struct {
        const char* what;
        int game, vid, boot;
        bool joins = false, alerts = false, stays = false;
        std::string toast = {};
    } cases[] = {
        {.what = "just enough", .game = 1101, .vid = 1, .boot = 1000, .joins = true},
        {.what = "unknown venue", .game = 1110, .vid = 9, .boot = 1, .joins = true},
        {.what = "short of the boot", .game = 1101, .vid = 1, .boot = 1001, .alerts = true},
        {.what = "short of the minimum", .game = 1102, .vid = 2, .boot = 1, .alerts = true, .stays = true},
        {.what = "not open", .game = 1103, .vid = 3, .boot = 1, .stays = true, .toast = "Coming soon..."},
        {.what = "unknown game", .game = 1111, .vid = 1, .boot = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene, cleared toasts and a zero table id keep the alert, notice or join of one
        // case from being counted in the next.
        stage.show(engine::make<engine::Scene>());
        BridgeRecorder::clear();
        model.inviteTid = 0;
        receive(c.game, c.boot, c.vid);
        stage.tap("Button_join");
        settle();

        EXPECT_EQ(model.inviteTid, c.joins ? 42 : 0);
        EXPECT_EQ(stage.find<AlertDialogLayer>() != nullptr, c.alerts);
        EXPECT_EQ(isOpen(), c.stays);
        EXPECT_EQ(BridgeRecorder::lastToast(), c.toast);
    }
}

}  // namespace
