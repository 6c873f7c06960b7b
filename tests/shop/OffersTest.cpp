/*
 * Opens the pop-ups that offer chips, the shop or a game's result, taps their buttons and checks
 * the labels, the advert orders and the messages sent over the bridge. One table of video buttons
 * feeds three tests, which open, settle and tap each entry in turn. Model and recorder carry over
 * between entries, so the loops clear the recorder and answer the pending order before they go on.
 */
#include "ShopTest.h"
#include "lobby/SecondLayer.h"
#include "shop/ChipOffers.h"
#include "shop/GameWinLayer.h"
#include "shop/ShopLayer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Offers : public ShopTest {
protected:
    // Three videos is the daily limit that the test of used-up videos counts on.
    void useUpTheVideos() { model.dailyAdmodCount = 3; }
};

// Each button that starts a chips video, with what it orders and in which order.
struct VideoButton {
    const char* name;
    void (*open)();
    const char* button;
    int purpose;
    // Expected value of the flag in the recorded video start. The ad_show message goes out before
    // the test answers the order in either case.
    bool orderedFirst;
    // Whether the daily limit applies to this button; watching again is the one entry that is
    // exempt.
    bool counts;
};

const VideoButton kVideoButtons[] = {
    {"free chips", [] { FreeChipsLayer::startFreeChips(); }, "Button_watch", AD_POS_FREE_CHIPS, false, true},
    {"not enough chips", [] { ChipsLessLayer::startChipsLess(); }, "Button_watch", AD_POS_CHIPS_LESS, true,
     true},
    {"watch again", [] { FreeChipsGotLayer::startFreeChips(); }, "Button_watchagain", AD_POS_WATCH_AGAIN,
     false, false},
    {"game result",
     [] {
         // Opening the result sets the summary back to 0, so it needs a new value each time.
         gameModel().singleSummary = 1;
         GameWinLayer::startGameWinLayer(engine::runningScene());
     },
     "Button_watch", AD_POS_GAME_WIN, true, true},
};

TEST_F(Offers, EveryVideoButtonOrdersAChipsVideoAndCloses) {
    for (const VideoButton& offer : kVideoButtons) {
        SCOPED_TRACE(offer.name);
        BridgeRecorder::clear();
        // Starts from another kind of video, so that finding AD_KIND_CHIPS afterwards proves the
        // button set it.
        model.admodType = AD_KIND_PIGGY;
        offer.open();
        settle();
        stage.tap(offer.button);
        EXPECT_EQ(model.admodType, AD_KIND_CHIPS);
        EXPECT_EQ(BridgeRecorder::sent("ad_show").size(), 1);
        EXPECT_EQ(api.last("AdvertOrder").param("pos"), std::to_string(offer.purpose));
        EXPECT_EQ(api.last("AdvertOrder").param("admod_type"), std::to_string(AD_KIND_CHIPS));
        EXPECT_FALSE(stage.find<Popup>()) << "every button closes its pop-up";
        // Completes this button's order, so that the next round does not begin with one still
        // waiting.
        api.answer("AdvertOrder", json::object({{"advert_id", 1}}));
    }
}

TEST_F(Offers, TheServersOrderGoesFirstExceptForFreeChipsAndWatchingAgain) {
    for (const VideoButton& offer : kVideoButtons) {
        SCOPED_TRACE(offer.name);
        offer.open();
        settle();
        stage.tap(offer.button);
        // Stops the test here if no video was started, as the next line reads through the result.
        ASSERT_TRUE(videoStart());
        EXPECT_EQ(videoStart()->orderedFirst, offer.orderedFirst);
        api.answer("AdvertOrder", json::object({{"advert_id", 1}}));
        BridgeRecorder::clear();
    }
}

TEST_F(Offers, UsedUpVideosOnlyToastExceptForWatchingAgain) {
    useUpTheVideos();
    for (const VideoButton& offer : kVideoButtons) {
        SCOPED_TRACE(offer.name);
        BridgeRecorder::clear();
        offer.open();
        settle();
        stage.tap(offer.button);
        // For a button that counts, nothing may be sent and the list is empty; for watching again
        // it must hold something. That is why emptiness is compared with the flag directly.
        EXPECT_EQ(BridgeRecorder::sent("ad_show").empty(), offer.counts);
        if (offer.counts) {
            EXPECT_EQ(BridgeRecorder::lastToast(), "Watch video too many times");
        }
        EXPECT_FALSE(stage.find<Popup>());
    }
    // Of the four buttons only watching again still places an order.
    EXPECT_EQ(api.count("AdvertOrder"), 1);
}

// Chips per video times videos a day no longer fits in 32 bits.
TEST_F(Offers, TheFreeChipsOfferMultipliesIn64Bits) {
    // 100,000,000 x 50 = 5,000,000,000, beyond even the unsigned 32-bit end of 4,294,967,295. The
    // pop-up after a video names the bonus of one video instead: 100,000,000 is 10 crore.
    model.admodConf["config"]["admod_bonus"] = 100'000'000;
    model.admodConf["config"]["admod_total_count"] = 50;
    FreeChipsLayer::startFreeChips();
    settle();
    EXPECT_EQ(stage.text("Text_info1"),
              formatText(tr("get_upto_free_chips"), GameModel::moneyAutoShowAll(5'000'000'000)));

    FreeChipsGotLayer::startFreeChips();
    settle();
    EXPECT_EQ(stage.text("Text_info1"), "Got ₹10 Cr Chips");
}

TEST_F(Offers, NotEnoughChipsNamesTheMinimumAndOffersTheShop) {
    ChipsLessLayer* offer = ChipsLessLayer::startChipsLess();
    std::vector<int> heard;
    offer->setFunction([&](int code) { heard.push_back(code); });
    // A minimum of 0 gives the general text without a number. The later call with 2500 rewrites
    // the label of the pop-up that is already open.
    offer->setData(0);
    settle();
    EXPECT_EQ(stage.text("Text_info1"), tr("not_enough_chips"));
    offer->setData(2500);
    EXPECT_EQ(stage.text("Text_info1"), formatText(tr("min_num_required"), "₹2,500"));
    stage.tap("Button_shop");
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_FALSE(stage.find<ChipsLessLayer>());

    // The list still holds the 2 from the shop button. Closing by button or by back key must add
    // no further code to it.
    for (const bool byBackKey : {false, true}) {
        ChipsLessLayer::startChipsLess()->setFunction([&](int code) { heard.push_back(code); });
        settle();
        byBackKey ? stage.pressBack() : stage.tap("Button_close");
        EXPECT_FALSE(stage.find<ChipsLessLayer>());
    }
    EXPECT_THAT(heard, ElementsAre(2)) << "closing says nothing";
}

TEST_F(Offers, WithVideosOffOnlyTheShopIsOffered) {
    model.admodConf["open"] = 0;
    ChipsLessLayer::startChipsLess();
    settle();
    EXPECT_FALSE(stage.find<engine::Button>("Button_watch")->isEnabled());
    EXPECT_TRUE(stage.find<engine::Button>("Button_shop")->isEnabled());
}

TEST_F(Offers, APopUpTakesEveryTouch) {
    // Added before the pop-up and as large as the screen, so a touch that the pop-up let through
    // would land on it.
    auto* below = engine::runningScene()->addChild(engine::make<engine::Button>());
    below->setSize({1920, 1080});
    bool tapped = false;
    below->onClick([&] { tapped = true; });
    FreeChipsLayer::startFreeChips();
    settle();
    stage.tapAt({100, 100});
    EXPECT_FALSE(tapped);
    EXPECT_TRUE(stage.find<FreeChipsLayer>());
}

TEST_F(Offers, TheGameResultShowsOnceAndIgnoresTheBackKey) {
    struct Case {
        std::int64_t result;
        const char* key;
    };
    // The sign only chooses between the loss and the won text; the amount is written without it,
    // ₹2,500 in both cases.
    for (const Case& table : {Case{-2500, "summary_loss_message"}, Case{2500, "summary_won_message"}}) {
        model.singleSummary = table.result;
        GameWinLayer* popup = GameWinLayer::startGameWinLayer(engine::runningScene());
        EXPECT_EQ(popup->zOrder(), 111);
        // Cleared as soon as the pop-up is made, not when it closes, so the same result can't open
        // a second one.
        EXPECT_EQ(model.singleSummary, 0);
        settle();
        EXPECT_EQ(stage.text("Text_value"), formatText(tr(table.key), "₹2,500"));
        stage.pressBack();
        EXPECT_TRUE(stage.find<GameWinLayer>());
        stage.tap("Button_close");
        EXPECT_FALSE(stage.find<GameWinLayer>());
    }
}

TEST_F(Offers, AVariantThePlayerCannotAffordOffersChipsAndTheShop) {
    // The parent_vid of 101 is what puts this variant in the list that SecondLayer::create(101)
    // shows. Its minimum of 8000 has to be more than the player's balance.
    model.venueConf = json::array({json::object({{"vid", GAME_JOKER - ROOM_ID_BASE},
                                                 {"parent_vid", 101},
                                                 {"status", 1},
                                                 {"min_money", 8000},
                                                 {"icon_name", "joker.png"},
                                                 {"language_key", "joker"}})});
    auto* variants = engine::runningScene()->addChild(SecondLayer::create(101));
    settle();
    stage.tap(stage.find<engine::ListView>()->item(0));
    ASSERT_TRUE(stage.find<ChipsLessLayer>());
    EXPECT_EQ(stage.text("Text_info1"), formatText(tr("min_num_required"), "₹8,000"));
    stage.wait(1);
    stage.tap("Button_shop");
    stage.wait(0.2f);
    // The shop opens with a delay: not yet after 0.2 seconds, but there after 0.4. It belongs to
    // the list of variants, since the pop-up that was tapped is gone by then.
    EXPECT_FALSE(stage.find<ShopLayer>());
    stage.wait(0.2f);
    ASSERT_TRUE(stage.find<ShopLayer>());
    EXPECT_EQ(stage.find<ShopLayer>()->parent(), variants);
    EXPECT_EQ(stage.find<ShopLayer>()->zOrder(), 1000);
}

}  // namespace
