/*
 * Drives the room as a player would, with server messages pushed in and buttons tapped, then reads
 * the widgets, the model or the requests that the server received. A tap is followed by a wait,
 * since a popup needs time to open or close before it can be read. The second group of tests
 * checks where tips and gifts book their amounts and what leaving sends.
 */
#include "TexasFixture.h"
#include "app/MultiLanguage.h"
#include "rooms/texas/TexasPopups.h"
#include "support/EffectCount.h"

namespace {

class PopupsTest : public TexasFixture {};

TEST_F(PopupsTest, TheMenuOffersStandingUpOnlyToASeatedPlayer) {
    push(tableInfo(-1, {}));
    stage.tap("Button_back");
    stage.wait(1);
    stage.shot("texas-menu");
    EXPECT_FALSE(stage.find<engine::Button>("Button_standup")->isEnabled());
    stage.tap("Button_close_menu");
    stage.wait(1);

    // The same menu again, now with the player in seat 2; the -1 above stood for no seat.
    push(tableInfo(2, {player(kMe, 2)}));
    stage.tap("Button_back");
    stage.wait(1);
    // Forgets earlier requests, so that the count below is of this tap alone.
    server.clear();
    stage.tap("Button_standup");
    stage.wait(0.3f);
    EXPECT_EQ(server.received(1028).size(), 1u);
    EXPECT_FALSE(shown("Button_standup"));
}

TEST_F(PopupsTest, TheRulesOpenOnceFromTheMenu) {
    stage.tap("Button_back");
    stage.wait(1);
    stage.tap("Button_how");
    stage.wait(0.2f);
    // Comes 0.2 s after the first tap, and must not put a second layer over the first.
    stage.tap("Button_how");
    stage.wait(1);
    stage.shot("texas-rules");
    EXPECT_EQ(stage.count("TexasHelplayer"), 1);
}

TEST_F(PopupsTest, TheTableInfoShowsTheLimits) {
    push(tableInfo(-1, {}));
    stage.tap("Button_info");
    stage.wait(1);
    stage.shot("texas-info");
    EXPECT_EQ(text("Text_value_1"), GameModel::moneyAutoShowAll(50) + "/" + GameModel::moneyAutoShowAll(100));
    EXPECT_EQ(text("Text_value_3"), tr("poker_no_limit"));
    stage.tap("Button_ok");
    stage.wait(0.2f);
    EXPECT_FALSE(shown("Text_value_1"));

    // Opened directly, without a table behind it. A pot_limit of 0 is an amount and is shown as
    // such, not as "no limit".
    TexasInfolayer::startRoomInfolayer(
        json::object({{"pot_limit", 0}, {"small_blind", 2000000000}, {"big_blind", 2000000000}}));
    stage.wait(1);
    // No amount is cut short, however long.
    EXPECT_EQ(text("Text_value_1"),
              GameModel::moneyAutoShowAll(2000000000) + "/" + GameModel::moneyAutoShowAll(2000000000));
    EXPECT_EQ(text("Text_value_3"), GameModel::moneyAutoShowAll(0));
}

// Offered to a standing player, chat clicks but opens nothing until he sits.
TEST_F(PopupsTest, TheRoomOpensWithChatAndTipOnOffer) {
    EXPECT_TRUE(shown("Button_tip"));
    EXPECT_TRUE(stage.find<engine::Button>("Button_chat")->isEnabled());
    push(tableInfo(-1, {}));
    // The one effect proves that the button took the tap, so the absent chat layer is the room's
    // decision and not a missed tap.
    EXPECT_EQ(EffectCount::during([&] { stage.tap("Button_chat"); }), 1);
    stage.wait(1);
    EXPECT_EQ(stage.count("RoomChatlayer"), 0);
}

TEST_F(PopupsTest, TheNotEnoughChipsDialogLooksRight) {
    // Must be set before the tap on the seat, which leads to the dialog instead of a place at the
    // table.
    model.money = 10;
    push(tableInfo(-1, {}));
    stage.tap("FileNode_3/Image_sit");
    stage.wait(1);
    stage.shot("texas-chips-less");
    EXPECT_TRUE(stage.showsText(tr("poker_chips_less1")));
}

}  // namespace

namespace {

class SocialTest : public TexasFixture {};

TEST_F(SocialTest, TipsAndGiftsBookTheChipsOnTheTable) {
    push(tableInfo(0, {player(kMe, 0), player(20, 2)}));
    push(json::object({{"cmd", 4022},
                       {"uid", 20},
                       {"seatid", 2},
                       {"name", "Player20"},
                       {"tip_money", 100},
                       {"money", 9000},
                       {"stake", 1500}}));
    EXPECT_EQ(text("FileNode_2/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1500));
    // A gift from no seat, -1, carries a stake of 1 that belongs to none of the seats shown. The
    // target in seat 2 must keep the 1500 from the tip.
    push(json::object({{"cmd", 4021},
                       {"seatid", -1},
                       {"gift_id", 1},
                       {"money", 1},
                       {"stake", 1},
                       {"target_seatid", json::array({0, 2})}}));
    EXPECT_EQ(text("FileNode_2/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1500));
    // For the player's own seat both amounts count: money goes to the model and stake to the plate
    // at the bottom.
    push(json::object({{"cmd", 4020}, {"seatid", 0}, {"money", 5000}, {"stake", 1200}}));
    EXPECT_EQ(model.money, 5000);
    EXPECT_EQ(text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(1200));
}

TEST_F(SocialTest, LeavingSendsTheHoldemLogout) {
    stage.tap("Button_back");
    stage.wait(1);
    stage.tap("Button_exit_to_lobby");
    stage.wait(0.3f);
    // Stops the test here if nothing was sent, since the next line reads the last request.
    ASSERT_EQ(server.received(1002).size(), 1u);
    EXPECT_EQ(json::getInt(server.last(1002), "vid"), 101);
}

}  // namespace
