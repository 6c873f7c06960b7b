/*
 * Plays whole purchases and videos through the real screens against the practice server, then
 * compares the server's account, the client's model and the labels. The fixture routes bridge
 * messages to the desktop's phone services, so a tap on a price or a video runs to its end without
 * a phone. Steps within a test build on each other's balance and on the screen the last one left
 * open.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "desktop/PhoneServices.h"
#include "lobby/GameHall.h"
#include "rooms/classic/Room.h"
#include "shop/BonusLayer.h"
#include "shop/GameWinLayer.h"
#include "shop/ShopLayer.h"
#include "support/BridgeRecorder.h"
#include "support/PracticeApp.h"

namespace {

constexpr float kVideoSeconds = 3;

// Taps go through the desktop's stand-ins for the store and the videos to the practice server.
class PurchaseJourney : public testing::Test {
protected:
    // The bridge must lead to the phone services before a test taps anything, and signing in comes
    // last so that it already runs in practice mode.
    PurchaseJourney() {
        desktop::setPracticeMode(true);
        BridgeRecorder::forwardTo(desktop::usePhoneService);
        app.signInAsGuest();
    }
    // The forwarding outlives the fixture, so it is taken back here to keep later tests from
    // reaching these services.
    ~PurchaseJourney() override { BridgeRecorder::forwardTo({}); }

    // Waits until the label shows that amount, as the shop or the lobby writes it.
    bool shows(std::string_view label, const std::string& text) {
        // The expected text is fixed when the call is made; only the label is read again while
        // waiting. The account must therefore have its new amount before this is called.
        const bool shown = app.waitUntil([&] { return app.isShown(label) && app.text(label) == text; }, 10);
        if (!shown) ADD_FAILURE() << label << " shows " << app.text(label) << ", not " << text;
        return shown;
    }
    bool showsChips(std::string_view label) {
        return shows(label, GameModel::moneyShowAll(app.account().money));
    }
    // The lobby's counter is shorter.
    bool showsLobbyChips() {
        // Model and account must agree first, otherwise a wrong label could not be told from a
        // missed credit.
        EXPECT_EQ(gameModel().money, app.account().money);
        return shows(kLobbyChips, GameModel::moneyAutoShowAll(app.account().money));
    }

    // The first goods of the page: the cheapest.
    void buyFirst(int panel) {
        const std::string shelf = fmt::format("Panel_{}/ListView_1", panel);
        // The goods appear some time after the page, and item 0 can only be taken once a price is
        // showing.
        app.waitFor(shelf + "/Text_price");
        app.tap(app.find<engine::ListView>(shelf)->item(0)->children().front()->descendant("Button_1"));
    }

    static constexpr std::string_view kLobbyChips = "Image_chips_bg/Text_chips";

    PracticeApp app;
};

TEST_F(PurchaseJourney, APurchaseAndEveryKindOfVideoEndInTheNewBalanceOnScreen) {
    const practice::Money start = app.account().money;
    app.tap("Button_addchips");
    buyFirst(1);
    // Waits for the credit on the server, since the label check that follows takes its expected
    // amount from the account at once.
    ASSERT_TRUE(app.waitUntil([&] { return app.account().money > start; }, 10));
    EXPECT_TRUE(showsChips("Text_money"));
    EXPECT_EQ(gameModel().money, app.account().money);

    // Closing the lobby's shop offers free chips.
    app.tap("Button_back");
    app.waitFor("Button_watch");
    // Taken after the purchase, so that the rise checked below can only come from the video.
    const practice::Money beforeVideo = app.account().money;
    app.tap("Button_watch");
    app.waitFor("Button_watchagain");
    EXPECT_GT(app.account().money, beforeVideo);
    EXPECT_TRUE(showsLobbyChips());
    app.tap("Button_close");
    app.wait(1);

    app.tap("Button_bonus");
    app.waitFor("Button_collect");
    app.tap("Button_collect");
    // No new button announces the end here, so the test waits out the length of a video.
    app.wait(kVideoSeconds);
    EXPECT_TRUE(app.account().today.bonusTaken);
    EXPECT_EQ(gameModel().isGet, 1);
    EXPECT_TRUE(showsLobbyChips());
    app.pressBack();
    app.wait(1);

    app.tap("Button_vip");
    app.waitFor("Button_buywc");
    app.tap("Button_buywc");
    app.waitFor("Text_remain_wc");
    EXPECT_TRUE(app.account().holds(practice::kSilver));
    // The same button buys the card at first and collects its bonus once the card is held.
    app.tap("Button_buywc");
    app.wait(1);
    EXPECT_TRUE(showsLobbyChips()) << "the silver card's first bonus";
    app.pressBack();
    app.wait(1);

    app.tap("Button_piggy");
    app.waitFor("Button_open_1");
    // Opening the piggy bank moves chips from here to the balance, so the savings must fall below
    // this amount.
    const practice::Money saved = app.account().piggy;
    app.tap("Button_open_1");
    app.wait(kVideoSeconds);
    EXPECT_LT(app.account().piggy, saved);
    EXPECT_TRUE(shows("Text_piggy_money", GameModel::moneyShowAll(app.account().piggy)));
    EXPECT_TRUE(showsLobbyChips());
}

// Only the lobby used to report a purchase, so one made in a shop opened at a table was never credited.
TEST_F(PurchaseJourney, APurchaseAtATableIsCreditedThere) {
    app.tapVenue(GAME_REGULAR - ROOM_ID_BASE);
    ASSERT_TRUE(app.waitUntil([&] { return app.find<Room>() != nullptr; }, 10));
    app.waitFor("Button_piggy");
    // A pop-up may or may not be waiting at the table; if it is, it has to be closed to reach the
    // buttons.
    if (app.isShown("Button_ok")) app.tap("Button_ok");
    // With no diamonds on either the server or the client, opening the piggy bank leads to the
    // diamond page of the shop, and any diamonds found later come from the purchase.
    app.account().diamonds = 0;
    gameModel().rmb = 0;

    app.tap("Button_piggy");
    app.waitFor("Text_piggy_money");
    app.tap("Button_open_2");
    buyFirst(2);
    ASSERT_TRUE(app.waitUntil([&] { return app.account().diamonds > 0; }, 10));
    EXPECT_TRUE(shows("Text_diamond", std::to_string(app.account().diamonds)));
    EXPECT_TRUE(app.find<Room>());
}

TEST_F(PurchaseJourney, TheLobbyOpensTheResultOfATableAndTheWaitingBonusByItself) {
    // The state of a player who returns from a lost game on his first visit with the bonus not yet
    // taken. It has to be set before the scene is created.
    gameModel().singleSummary = -300;
    gameModel().hallVisited = 0;
    gameModel().isGet = 0;
    app.show(GameHall::createScene());
    app.waitFor("Text_value");
    EXPECT_TRUE(app.find<GameWinLayer>());
    EXPECT_TRUE(app.waitUntil([&] { return app.find<BonusLayer>() != nullptr; }, 5));

    // The second entry resets nothing, so it shows what the first one used up. Something that must
    // not appear can't be waited for, hence the fixed three seconds.
    app.show(GameHall::createScene());
    app.wait(3);
    EXPECT_FALSE(app.find<GameWinLayer>()) << "a result is shown once";
    EXPECT_FALSE(app.find<BonusLayer>()) << "the bonus opens by itself after the first entry only";
}

TEST_F(PurchaseJourney, EachShopButtonOfTheLobbyOpensItsPage) {
    for (const auto& [button, panel] :
         {std::pair{"Button_addchips", "Panel_1"}, std::pair{"Button_adddiamond", "Panel_2"},
          std::pair{"Button_sale", "Panel_1"}}) {
        app.tap(button);
        app.wait(1);
        app.waitFor(fmt::format("{}/ListView_1/Text_price", panel));
        EXPECT_TRUE(app.isShown(panel)) << button;
        app.tap("Button_back");
        // Leaving the shop brings up the free chips offer, which has to be closed before the next
        // button can be tapped.
        app.waitFor("Button_watch");
        app.tap("Button_close");
        app.wait(1);
    }
}

}  // namespace
