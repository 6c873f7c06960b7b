/*
 * Plays hands of Texas by taps until a side pot has been seen, then checks that the money bar
 * shows the stake the practice table holds. The screen decides which button is tapped, while the
 * stake is read from the server's table, which also tells when the player has to buy in again.
 * Each pass of the main loop waits a tenth of a second and then buys in, acts or does nothing.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "practice/Rooms.h"
#include "practice/tables/TexasTable.h"
#include "rooms/texas/TexasRoom.h"
#include "support/PracticeApp.h"

namespace {

// Sets the limit of the main loop: 40 times 200 passes of 0.1 seconds, or 800 seconds besides the
// waits inside.
constexpr int kHands = 40;

// Gives null when the player is at no table or at one of another game.
const practice::TexasTable* tableOf(PracticeApp& app) {
    return dynamic_cast<const practice::TexasTable*>(app.world().rooms.tableOf(app.account()));
}

// The sit marker of a seat that nobody holds.
std::string freeSeat(PracticeApp& app) {
    // A seat counts as free when its sit marker is shown and no player's frame is. If there is
    // none, the text returned matches no node, and callers compare against it.
    for (int view = 0; view < 5; ++view) {
        const std::string node = "FileNode_" + std::to_string(view);
        if (app.isShown(node + "/Image_sit") && !app.isShown(node + "/Image_frame"))
            return node + "/Image_sit";
    }
    return "no free seat";
}

bool isShownButton(PracticeApp& app, std::string_view name) {
    auto* button = app.find<engine::Button>(name);
    return button && button->isShown() && button->isEnabled();
}

TEST(TexasJourney, BuysInAndPlaysHandsUntilASidePot) {
    PracticeApp app(3);
    app.signInAsGuest();
    app.tapVenue(practice::kTexas);
    app.waitFor("FileNode_commcards");
    ASSERT_TRUE(app.waitUntil([&] { return freeSeat(app) != "no free seat"; }, 10));

    const auto* table = tableOf(app);
    ASSERT_TRUE(table);
    app.tap(freeSeat(app));
    app.waitFor("Button_ok");
    app.tap("Button_ok");
    ASSERT_TRUE(app.waitUntil([&] { return gameModel().seatId >= 0; }, 5));
    EXPECT_GT(table->stakeOf(app.account()), 0);

    // The player goes all in with the least buy-in whenever he may, so that those with more play on
    // for a side pot.
    bool sawSidePot = false;
    int turns = 0;
    // A side pot alone does not end the loop: the player must also have chips, since an all-in may
    // have just lost them and the last check needs a stake.
    for (int step = 0; step < kHands * 200 && !(sawSidePot && turns > 3 && table->stakeOf(app.account()) > 0);
         ++step) {
        app.wait(0.1f);
        // Once seen it stays seen, as the label may be gone by the next pass.
        sawSidePot = sawSidePot || app.showsText(tr("side_pot")) || app.showsText(tr("split_side_pot"));
        if (table->stakeOf(app.account()) == 0 && freeSeat(app) != "no free seat" &&
            !app.isShown("Button_ok")) {
            app.tap(freeSeat(app));
            app.waitFor("Button_ok");
            app.tap("Button_less");
            // More presses than should be needed, to bring the buy-in down to the least.
            for (int press = 0; press < 80; ++press) app.tap("Button_less");
            app.tap("Button_ok");
            continue;
        }
        // Button_fold is never tapped; it only tells that the player is to act.
        if (!isShownButton(app, "Button_fold")) continue;
        ++turns;
        if (isShownButton(app, "Button_raise")) {
            app.tap("Button_raise");
            if (app.isShown("Button_raise_add")) {
                // The first tap on raise opens the amount control. It is pushed up until its
                // button disappears, 30 times at most, and the second tap confirms.
                for (int press = 0; press < 30 && app.isShown("Button_raise_add"); ++press) {
                    app.tap("Button_raise_add");
                }
                app.tap("Button_raise");
            }
        } else if (isShownButton(app, "Button_call")) {
            app.tap("Button_call");
        } else {
            app.tap("Button_check");
        }
    }
    EXPECT_TRUE(sawSidePot);
    EXPECT_GT(turns, 3);

    // Once the hand is settled on screen, the bar shows what the server holds for the player.
    ASSERT_GT(table->stakeOf(app.account()), 0);
    // The bar may lag behind the server, so it gets up to 20 seconds to agree.
    EXPECT_TRUE(app.waitUntil(
        [&] {
            return app.text("Image_my_money_bg/Text_money") ==
                   GameModel::moneyShowAll(table->stakeOf(app.account()));
        },
        20));
}

}  // namespace
