/*
 * Plays whole rounds in the running app against the practice server and compares what the client
 * shows with what the server's table and account hold. The fixture signs in, opens the room,
 * follows the phases of the server's table and bets by tapping the same controls a player uses.
 * Because the rounds run by themselves, the tests wait for a phase before they act.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "practice/tables/RedBlackTable.h"
#include "rooms/redblack/RBRoomPopups.h"
#include "rooms/redblack/RedBlackRoom.h"
#include "support/PracticeApp.h"

namespace {

using practice::RedBlackTable;

constexpr int kRedBlackVenue = GAME_RED_BLACK - ROOM_ID_BASE;
constexpr std::array kAreaTargets{"Panel_table/Panel_1/Panel_btn_1", "Panel_table/Panel_2/Panel_btn_2",
                                  "Panel_table/Panel_3/Panel_btn_4"};

class RedBlackJourney : public testing::Test {
protected:
    // Looks the table up afresh on each call, so no test keeps a reference past the player's stay.
    // It throws when the account sits at no table or at one of another kind, since a fatal
    // assertion cannot be used in a function that returns a value.
    RedBlackTable& table() {
        auto* found = dynamic_cast<RedBlackTable*>(app.world().rooms.tableOf(app.account()));
        if (!found) throw std::runtime_error("not at a Red/Black table");
        return *found;
    }

    // Waits for the clock of a new round, with a few seconds of betting left.
    void waitForBetting() {
        // Waits for betting to be over first. Without this, a call in the middle of a betting
        // phase would return at once, perhaps with too little time left, and a second call could
        // land in the same round.
        ASSERT_TRUE(app.waitUntil([&] { return table().phase() != RB_PHASE_BETTING; }, 60));
        ASSERT_TRUE(app.waitUntil([&] { return table().phase() == RB_PHASE_BETTING; }, 60));
        app.wait(1);
    }

    // One chip on each area.
    void betOnEachArea() {
        app.tap("Button_bet_1");
        for (const char* target : kAreaTargets) app.tap(target);
        // Gives the bets time to reach the server and the confirmations time to come back before
        // stakes and balances are compared.
        app.wait(1);
    }

    // The app is declared before the model reference, so it is built first and outlives the
    // reference.
    PracticeApp app;
    GameModel& model = gameModel();
};

TEST_F(RedBlackJourney, BetsStandingAndSeatedRepeatsAndEndsWithTheServersBalance) {
    app.signInAsGuest();
    app.tapVenue(kRedBlackVenue);
    ASSERT_TRUE(app.waitUntil([&] { return app.find<RedBlackRoom>() != nullptr; }, 10));
    app.wait(2);
    ASSERT_TRUE(app.find<RBRoomHelplayer>()) << "the rules open by themselves on a first visit";
    app.tap("Button_back");

    waitForBetting();
    const practice::Money before = app.account().money;
    betOnEachArea();
    app.shot("redblack-betting");
    EXPECT_EQ(table().stakesOf(app.account()), (std::array<practice::Money, 3>{100, 100, 100}));
    // Three areas at 100 each. The server's account is checked first, then the client's text
    // against that account.
    EXPECT_EQ(app.account().money, before - 300);
    EXPECT_EQ(app.text("Panel_playerInfo/Text_money"), GameModel::moneyAutoShowAll(app.account().money));

    ASSERT_TRUE(app.waitUntil([&] { return table().phase() == RB_PHASE_SHOWDOWN; }, 30));
    app.wait(6);
    app.shot("redblack-showdown");
    ASSERT_TRUE(app.waitUntil([&] { return app.isShown("Text_mySelf_money"); }, 20));
    app.wait(1);
    app.shot("redblack-summary");
    // The summary has to be closed before the seat behind it can be tapped.
    app.tap("Button_back");
    app.wait(1);

    app.tap("FileNode_2/Image_sit");
    app.wait(1);
    ASSERT_EQ(table().sideOf(app.account()), 2);
    EXPECT_EQ(model.seatId, 2);
    waitForBetting();
    betOnEachArea();
    EXPECT_EQ(table().stakesOf(app.account()), (std::array<practice::Money, 3>{100, 100, 100}));

    // Waits out the round just played, so the repeat has a finished round to draw on. No chip or
    // area is tapped this time; the stakes come from the repeat button alone.
    waitForBetting();
    app.tap("Button_bet_6");
    app.wait(1);
    EXPECT_EQ(table().stakesOf(app.account()), (std::array<practice::Money, 3>{100, 100, 100}));
    ASSERT_TRUE(app.waitUntil([&] { return table().phase() == RB_PHASE_WAITING; }, 60));
    app.wait(1);
    app.shot("redblack-history");
    EXPECT_EQ(model.money, app.account().money);
    EXPECT_EQ(app.text("Panel_playerInfo/Text_money"), GameModel::moneyAutoShowAll(app.account().money));
}

// A new player's first level-up pays what its card announces, and leaves the next level's reward to come.
TEST_F(RedBlackJourney, TheFirstLevelUpPaysWhatItsCardAnnounces) {
    app.signInAsGuest();
    const int level = GameModel::getLevel(model.exp);
    // One point short of the next level, so whatever experience the first round gives is enough to
    // cross it. The account and the client's model get the same value, or they would disagree
    // about the level.
    const int exp = GameModel::getLvExp(level) - 1;
    app.account().exp = exp;
    model.exp = exp;
    app.tapVenue(kRedBlackVenue);
    ASSERT_TRUE(app.waitUntil([&] { return app.find<RedBlackRoom>() != nullptr; }, 10));
    app.wait(2);
    app.tap("Button_back");
    waitForBetting();
    betOnEachArea();

    ASSERT_TRUE(app.waitUntil([&] { return app.isShown("AtlasLabel_lv"); }, 60));
    ASSERT_EQ(app.text("AtlasLabel_lv"), std::to_string(level + 1));
    // The card claims the reward as it opens; the answer comes a frame later.
    const int claimed = app.account().rewardedLevel;
    // Taken once the card is up but before the reward is booked, so the difference below is the
    // reward alone, without the stakes or winnings of the round.
    const practice::Money before = app.account().money;
    ASSERT_TRUE(app.waitUntil([&] { return app.account().rewardedLevel != claimed; }, 5));
    app.wait(1);
    EXPECT_EQ(app.text("Text_reward"), GameModel::moneyAutoShowAll(app.account().money - before));
    EXPECT_EQ(model.money, app.account().money);
    EXPECT_EQ(model.expReward, level + 1);
}

}  // namespace
