/*
 * Plays Andar Bahar in the whole app as a user would, by tapping what is on the screen. After
 * signing in and sitting down it bets round after round until it has seen a win, a loss and a
 * skipped second round, and then compares the balance on the screen with the server's.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "support/PracticeApp.h"

namespace {

constexpr int kAndarBaharVenue = 8;

class AbarJourney : public testing::Test {
protected:
    // The first seat whose marker no player covers.
    void sitDown() {
        for (int view = 0; view < 5; ++view) {
            if (app.isShown(fmt::format("FileNode_{}/Image_frame", view))) continue;
            return app.tap(fmt::format("FileNode_{}/Image_sit", view));
        }
        ADD_FAILURE() << "no free seat";
    }

    // Bets the minimum on Bahar when the bar comes, skips the second round when it comes, and tells
    // how the round went for the player.
    enum class Outcome { Won, Lost };
    Outcome playRound(bool& skipped) {
        EXPECT_TRUE(app.waitUntil([&] { return app.isShown("Button_bahar"); }, 60));
        // Read before the bet, so that the stake counts as part of the round's result.
        const std::int64_t before = gameModel().money;
        app.tap("Button_bahar");
        // The first cards may already settle the round, and then no second betting round comes;
        // waiting for the skip button alone would fail.
        EXPECT_TRUE(
            app.waitUntil([&] { return app.isShown("Button_skip_bet") || app.showsText(" wins!"); }, 30));
        if (app.isShown("Button_skip_bet")) {
            app.tap("Button_skip_bet");
            skipped = true;
        }
        EXPECT_TRUE(app.waitUntil([&] { return app.showsText(" wins!"); }, 60));
        const bool won = app.showsText("Bahar wins!");
        // The payout reaches the balance some time after the text, so the comparison has to wait
        // for it.
        app.wait(6);
        EXPECT_EQ(gameModel().money > before, won);
        return won ? Outcome::Won : Outcome::Lost;
    }

    PracticeApp app;
};

TEST_F(AbarJourney, SitsAndPlaysUntilAWinALossAndASkipEndingWithTheServersBalance) {
    app.signInAsGuest();
    app.tapVenue(kAndarBaharVenue);
    app.waitFor("Image_sit");
    sitDown();
    app.waitFor("Image_my_money_bg");

    bool won = false;
    bool lost = false;
    bool skipped = false;
    // The cards decide the outcome, so the loop stops as soon as all three cases have come up and
    // gives up after 12 rounds.
    for (int round = 0; round < 12 && !(won && lost && skipped); ++round) {
        (playRound(skipped) == Outcome::Won ? won : lost) = true;
        app.shot(fmt::format("abar-journey-round-{}", round));
    }
    EXPECT_TRUE(won);
    EXPECT_TRUE(lost);
    EXPECT_TRUE(skipped);
    app.shot("abar-journey-end");
    EXPECT_EQ(app.text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(app.account().money));
}

}  // namespace
