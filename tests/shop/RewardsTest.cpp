/*
 * Drives the reward screens of the shop through a simulated stage and a fake API, and checks what
 * they show, send and write to the shared game model. Each fixture fills the model's configuration
 * before a screen opens, since the screens take their terms and prices from there. A test then
 * opens the screen, lets it settle, taps, and answers the held request by hand, so it can look at
 * the state between request and answer or close the screen in that gap. Results are read back from
 * the model, the labels, the toasts and the notifications. A listener for a notification has to
 * exist before the answer that triggers it. The last fixture runs several screens through one
 * table to show what an answer still does once its screen is gone.
 */
#include "ShopTest.h"
#include "Utils/Utils.h"
#include "shop/BonusLayer.h"
#include "shop/PiggyLayer.h"
#include "shop/ShopLayer.h"
#include "shop/StorePrices.h"
#include "shop/TaskLayer.h"
#include "shop/VipCardLayer.h"
#include "support/NoNumbers.h"

using testing::ElementsAre;

namespace {

// Seconds in a day. Membership end times and the configured card lengths are both in seconds.
constexpr int kDay = 86400;

// The shop that a screen opened for a player short of diamonds, or null.
ShopLayer* shopOn(engine::Node* screen) {
    // Looks only at direct children, so the shop is found when it hangs on the screen itself and
    // not when it was added to the scene beside it.
    for (engine::Node* child : screen->children()) {
        if (auto* shop = dynamic_cast<ShopLayer*>(child)) return shop;
    }
    return nullptr;
}

// The base fixture gives the player 12 diamonds, exactly the price set here, so a paid opening
// works unless a test lowers the balance.
class Piggy : public ShopTest {
protected:
    Piggy() {
        model.piggyConf = json::object({{"piggy_free_ratio", 0.3},
                                        {"piggy_free_count", 3},
                                        {"piggy_free_max", 20000},
                                        {"piggy_change_rmb", 12},
                                        {"piggy_change_max", 90000}});
        model.piggyMoney = 8000;
    }

    // The server's answer to an opening, with numbers that fit the fixture: 5000 + 2400 = 7400
    // chips, 8000 - 2400 = 5600 left in the bank, 12 - 12 = 0 diamonds. The free opening is
    // answered with the same body, and only the count of openings used today differs.
    static Json::Value opened(int usedToday) {
        return json::object({{"add_money", 2400},
                             {"money", 7400},
                             {"rmb", 0},
                             {"piggy_money", 5600},
                             {"daily_piggy_count", usedToday}});
    }

    engine::Button* freeButton() const { return stage.find<engine::Button>("Button_open_1"); }
};

TEST_F(Piggy, ShowsItsTermsAndTheSavings) {
    // Three used of the three allowed, so the label reads (3/3) and the free button is disabled
    // while the screen still opens.
    model.dailyPiggyCount = 3;
    PiggyLayer::startPiggy();
    settle();
    EXPECT_EQ(stage.text("Text_info_1"), formatText(tr("piggy_watch_a_video"), "30%"));
    EXPECT_EQ(stage.text("Button_open_1/Text_1"), tr("watch_video") + "(3/3)");
    EXPECT_FALSE(freeButton()->isEnabled());
    EXPECT_EQ(stage.text("Button_open_2/Text_1"), formatText(tr("get_amount_diamonds"), "12"));
    EXPECT_EQ(stage.text("Text_max_1"), formatText(tr("piggy_max_get"), "20,000"));
    EXPECT_EQ(stage.text("Text_piggy_money"), "₹8,000");

    stage.pressBack();
    EXPECT_TRUE(stage.find<PiggyLayer>()) << "only its own button closes it";
    stage.tap("Button_close");
    EXPECT_FALSE(stage.find<PiggyLayer>());
}

TEST_F(Piggy, OpensForDiamondsOnlyWhenThePlayerHasEnough) {
    // One diamond below the price of 12. The tap must send nothing and hang the shop on this
    // screen instead.
    model.rmb = 11;
    PiggyLayer* piggy = PiggyLayer::startPiggy();
    settle();
    stage.tap("Button_open_2");
    EXPECT_EQ(BridgeRecorder::lastToast(), tr("not_enough_diamonds"));
    ASSERT_TRUE(shopOn(piggy));
    EXPECT_EQ(shopOn(piggy)->zOrder(), 10);
    EXPECT_EQ(api.count("GetPiggyReward"), 0);
    // Closes the shop only. The bank ignores the back key, so its button is there for the next
    // tap.
    stage.pressBack();

    // Exactly the price, which must count as enough.
    model.rmb = 12;
    // Set by hand, as no video runs here. A paid opening sends along whatever order id the model
    // holds.
    model.advertId = 44;
    stage.tap("Button_open_2");
    EXPECT_EQ(api.last("GetPiggyReward").param("index"), "2");
    EXPECT_EQ(api.last("GetPiggyReward").param("advert_id"), "44");
    // Created between the tap and the answer, so it hears only what the answer sets off.
    Heard dots(events::kRefreshRedPoint);
    api.answer("GetPiggyReward", opened(0));
    EXPECT_EQ(model.money, 7400);
    EXPECT_EQ(model.rmb, 0);
    EXPECT_EQ(model.piggyMoney, 5600);
    EXPECT_THAT(dots.texts, ElementsAre("7"));
    EXPECT_EQ(BridgeRecorder::lastToast(), fmt::format("{} ₹2,400 {} in Gullak", tr("get"), tr("chips")));
    EXPECT_EQ(stage.text("Text_piggy_money"), "₹5,600");
    EXPECT_TRUE(stage.showsText(formatText("Chips +%s", "2,400"))) << "the rising label";
}

TEST_F(Piggy, AWatchedVideoOpensItForFreeUntilTheDaysAreUsed) {
    // One free opening is left. The answer below reports a count of 3, which uses it up and
    // disables the button without reopening the screen.
    model.dailyPiggyCount = 2;
    PiggyLayer::startPiggy();
    settle();
    stage.tap("Button_open_1");
    EXPECT_EQ(videoStart(), (VideoStart{AD_KIND_PIGGY, AD_POS_PIGGY, true}));
    EXPECT_TRUE(stage.find<PiggyLayer>());
    // The order has to be answered before the video reports back, because the reward request
    // carries this id, 51, as its advert_id.
    api.answer("AdvertOrder", json::object({{"advert_id", 51}}));

    // The video's report is what sends the request. Index 1 asks for the free opening, index 2 for
    // the one paid in diamonds.
    engine::notify("ad_piggy_callback", "1");
    EXPECT_EQ(api.last("GetPiggyReward").param("index"), "1");
    EXPECT_EQ(api.last("GetPiggyReward").param("admod_type"), std::to_string(AD_KIND_PIGGY));
    EXPECT_EQ(api.last("GetPiggyReward").param("advert_id"), "51");
    api.answer("GetPiggyReward", opened(3));
    EXPECT_EQ(stage.text("Button_open_1/Text_1"), tr("watch_video") + "(3/3)");
    EXPECT_FALSE(freeButton()->isEnabled());
}

TEST_F(Piggy, FailuresAreToldAndAVideoAfterClosingIsLost) {
    PiggyLayer::startPiggy();
    settle();
    stage.tap("Button_open_2");
    // A request that fails gives a fixed network text, while a refusal shows the server's own
    // message. After the failure the button must still work, or the second request would not go
    // out.
    api.fail("GetPiggyReward");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Network is unreachable");
    stage.tap("Button_open_2");
    api.refuse("GetPiggyReward", 2, "Empty");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Empty");

    // Neither outcome may touch the balance, which is still the 5000 of the base fixture.
    EXPECT_EQ(model.money, 5000);

    stage.tap("Button_close");
    // The closed screen no longer listens, so the count stays at the two requests sent by the taps
    // above.
    engine::notify("ad_piggy_callback", "1");
    EXPECT_EQ(api.count("GetPiggyReward"), 2);
}

TEST_F(Piggy, TheHelpOpensOverTheBankAndClosesByItsButton) {
    PiggyLayer::startPiggy();
    settle();
    stage.tap("Button_info");
    ASSERT_TRUE(stage.find<PiggyInfoLayer>());
    stage.pressBack();
    EXPECT_TRUE(stage.find<PiggyInfoLayer>());
    // The bank has a button of the same name. The tap must reach the help on top, which the last
    // check proves by finding the bank still open.
    stage.tap("Button_close");
    EXPECT_FALSE(stage.find<PiggyInfoLayer>());
    EXPECT_TRUE(stage.find<PiggyLayer>());
}

TEST_F(Piggy, TheRoomsPanelSitsBesideItsButtonAndOpensOnlyForDiamonds) {
    model.rmb = 3;
    PiggyMiniLayer* panel = PiggyMiniLayer::startPiggyMini({80, 860});
    stage.step();
    // The panel is placed relative to the point it is given: 80 + 175 = 255 across and 860 - 45 =
    // 815 up.
    EXPECT_EQ(stage.find("Image_bg")->position(), (engine::Vec2{255, 815}));
    EXPECT_FALSE(stage.find("Button_open_1"));

    stage.tap("Button_open_2");
    ASSERT_TRUE(shopOn(panel));
    // In a room the shop is added at 1000, where the full bank screen uses 10.
    EXPECT_EQ(shopOn(panel)->zOrder(), 1000);
    stage.pressBack();
    EXPECT_TRUE(stage.find<PiggyMiniLayer>()) << "the back key closed only the shop";

    model.rmb = 12;
    stage.tap("Button_open_2");
    api.answer("GetPiggyReward", opened(0));
    EXPECT_EQ(stage.text("Text_piggy_money"), "₹5,600");
    EXPECT_FALSE(stage.showsText(formatText("Chips +%s", "2,400"))) << "no rising label in a room";

    // A tap far from the panel's background closes it. This panel is dismissed by touching
    // elsewhere, unlike the full screen with its close button.
    stage.tapAt({1500, 200});
    EXPECT_FALSE(stage.find<PiggyMiniLayer>());
}

class Membership : public ShopTest {
protected:
    Membership() {
        // Card "1" is silver and card "2" is gold. The gold length is one second short of thirty
        // days, so 2591999 / 86400 must be cut to 29 days; rounding would show 30.
        model.vipcardConf = json::object(
            {{"free_open", 0},
             {"config",
              json::object(
                  {{"1", json::object({{"rmb", 10}, {"times_add", 7 * kDay}, {"loginMoney", 4000}})},
                   {"2",
                    json::object({{"rmb", 20}, {"times_add", 30 * kDay - 1}, {"loginMoney", 150000}})}})}});
    }

    // Like the gold price below, this changes only the configuration, so the tests call it before
    // they open the screen.
    void setFreeTrial() { model.vipcardConf["free_open"] = 1; }
    void setGoldPrice(int diamonds) { model.vipcardConf["config"]["2"]["rmb"] = diamonds; }

    void open() {
        VipCardLayer::startVipCard();
        settle();
    }

    // One answer shape serves both buying a card and taking its daily bonus. End times are
    // absolute seconds. A bonus value of 1 leaves the bonus to be taken, and 2 marks it as taken
    // and disables the button.
    static Json::Value cards(int silverEnd, int silverBonus, int goldEnd, int goldBonus) {
        return json::object({{"vip_card", 1},
                             {"silver_member_ts", silverEnd},
                             {"gold_member_ts", goldEnd},
                             {"silver_member_get", silverBonus},
                             {"gold_member_get", goldBonus},
                             {"rmb", 2},
                             {"add_money", 4000},
                             {"money", 9000}});
    }

    // End times are built from here and not from the current time, so the expected number of days
    // does not depend on the hour at which the tests run.
    static int midnight() { return static_cast<int>(Utils::get12inthemorning()); }
};

TEST_F(Membership, CountsWholeDaysFromMidnight) {
    struct Case {
        int endFromMidnight;
        bool running;
    };
    // Only whole days count: 86399 seconds give 0 days and the card is offered for sale again,
    // 86400 give 1, and an end three days back is negative and must not count as running.
    for (const Case& card : {Case{kDay - 1, false}, Case{kDay, true}, Case{-3 * kDay, false}}) {
        model.silverMemberTs = midnight() + card.endFromMidnight;
        open();
        EXPECT_EQ(stage.isShown("Text_remain_wc"), card.running) << card.endFromMidnight;
        EXPECT_EQ(stage.text("Button_buywc"),
                  card.running ? tr("get_bonus") : formatText(tr("get_amount_diamonds"), "10"));
        if (card.running) {
            EXPECT_EQ(stage.text("Text_remain_wc"), formatText(tr("remain_days"), 1));
        }
        stage.tap("Button_close");
    }
}

TEST_F(Membership, DescribesBothCards) {
    open();
    EXPECT_FALSE(stage.isShown("Image_free"));
    EXPECT_EQ(stage.text("Text_infowc1"), formatText(tr("gold_info1"), 7)) << "silver uses the gold text";
    EXPECT_EQ(stage.text("Text_infomc1"), formatText(tr("gold_info1"), 29));
    EXPECT_EQ(stage.text("Text_infowc3"), formatText(tr("silver_info3"), "₹4,000"));
    // Amounts from a lakh up are shortened: 150000 / 100000 gives 1.50 L. The silver card's 4000
    // stays in plain digits.
    EXPECT_EQ(stage.text("Text_infomc3"), formatText(tr("gold_info3"), "₹1.50 L"));
    EXPECT_EQ(stage.text("Button_buymc"), formatText(tr("get_amount_diamonds"), "20"));
}

TEST_F(Membership, AFreeTrialIsTakenForAVideo) {
    setFreeTrial();
    open();
    EXPECT_TRUE(stage.isShown("Image_free"));
    EXPECT_EQ(stage.text("Text_infowc1"), formatText(tr("silver_info1"), 7));
    EXPECT_EQ(stage.text("Button_buywc"), tr("watch_video"));
    stage.tap("Button_buywc");
    EXPECT_EQ(videoStart(), (VideoStart{AD_KIND_VIP_TRIAL, AD_POS_VIP_TRIAL, true}));
    api.answer("AdvertOrder", json::object({{"advert_id", 77}}));
    // Starting the video must not grant the membership. The exchange goes out only after the video
    // has reported back.
    EXPECT_EQ(api.count("ExchangeVip"), 0);

    engine::notify("ad_vip_callback", "1");
    const auto& exchange = api.last("ExchangeVip");
    EXPECT_EQ(exchange.param("index"), "1");
    EXPECT_EQ(exchange.param("admod_type"), std::to_string(AD_KIND_VIP_TRIAL));
    EXPECT_EQ(exchange.param("advert_id"), "77");
    Heard dots(events::kRefreshRedPoint);
    // Ends seven whole days after midnight, hence the 7 in the trial text. The bonus value 1
    // brings up the side image and turns the buy button into the bonus button.
    api.answer("ExchangeVip", cards(midnight() + 7 * kDay, 1, 0, 0));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Exchange Member Successful.");
    EXPECT_THAT(dots.texts, ElementsAre("6"));
    EXPECT_EQ(model.rmb, 2);
    EXPECT_EQ(stage.text("Text_remain_wc"), formatText(tr("free_days_trial"), 7));
    EXPECT_TRUE(stage.isShown("Image_wcside"));

    // The same button as before, now asking for the bonus because the card has days left. The
    // answer's bonus value 2 then disables it and hides the side image.
    stage.tap("Button_buywc");
    EXPECT_EQ(api.last("GetVipBonus").param("index"), "1");
    api.answer("GetVipBonus", cards(midnight() + 7 * kDay, 2, 0, 0));
    EXPECT_EQ(model.money, 9000);
    EXPECT_TRUE(stage.isShown("Text_addmoney")) << "the reward card";
    EXPECT_FALSE(stage.find<engine::Button>("Button_buywc")->isEnabled());
    EXPECT_FALSE(stage.isShown("Image_wcside"));
}

TEST_F(Membership, ABonusTakenTodayDisablesTheCardEvenWithoutDays) {
    // No end time is set for either card, so the bonus values alone decide: 2 disables silver,
    // while 1 leaves gold enabled and shows its side image.
    model.silverMemberGet = 2;
    model.goldMemberGet = 1;
    open();
    EXPECT_FALSE(stage.find<engine::Button>("Button_buywc")->isEnabled());
    EXPECT_TRUE(stage.find<engine::Button>("Button_buymc")->isEnabled());
    EXPECT_TRUE(stage.isShown("Image_mcside"));
}

TEST_F(Membership, DiamondsBuyACardOrOpenTheShop) {
    // One short of gold's 20 but above silver's 10, so the same balance is refused for one card
    // and accepted for the other.
    model.rmb = 19;
    VipCardLayer* screen = VipCardLayer::startVipCard();
    settle();
    stage.tap("Button_buymc");
    EXPECT_EQ(BridgeRecorder::lastToast(), tr("not_enough_diamonds"));
    ASSERT_TRUE(shopOn(screen));
    EXPECT_EQ(shopOn(screen)->zOrder(), 10);
    // Must close just the shop. The membership screen also closes on the back key, so a press that
    // reached it would leave no silver button to tap.
    stage.pressBack();
    stage.tap("Button_buywc");
    EXPECT_EQ(api.last("ExchangeVip").param("index"), "1");
    api.fail("ExchangeVip");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Network is unreachable");
    stage.tap("Button_close");

    // With a price of 0 even an empty balance is enough. The exchange is sent at once and no video
    // is asked for.
    setGoldPrice(0);
    model.rmb = 0;
    open();
    stage.tap("Button_buymc");
    EXPECT_EQ(api.last("ExchangeVip").param("index"), "2") << "a free gold card needs no video";
    EXPECT_TRUE(BridgeRecorder::sent("ad_show").empty());
}

class Missions : public ShopTest {
protected:
    // Without this switch the screen never asks for its list, and openWith would have no request
    // to answer.
    Missions() { model.achOpen = 1; }

    // State 0 is not yet claimable, 1 can be claimed and 2 has been taken. The vid picks the icon:
    // 2 gives game_icon_02, and -1 falls back to game_icon_00.
    static Json::Value mission(int id, int sort, int state, int vid = 2) {
        return json::object({{"id", id},
                             {"sort", sort},
                             {"is_get", state},
                             {"vid", vid},
                             {"desc", "Mission " + std::to_string(id)},
                             {"cur_num", 150000},
                             {"num", 200000},
                             {"reward", 3000}});
    }

    // Settling has to come first, because the list is requested only once the pop-up has opened.
    // Without that request there is nothing to answer.
    void openWith(std::initializer_list<Json::Value> missions) {
        TaskLayer::startTaskLayer();
        settle();
        api.answer("TaskList", json::object({{"achlist", json::array(missions)}}));
    }

    engine::ListView* list() const { return stage.find<engine::ListView>("ListView_1"); }
    // Rows count from 0 in the order shown, which can differ from the order sent. Needs an open
    // task screen that has already received its list.
    engine::Button* claim(int row) const { return list()->item(row)->descendant<engine::Button>("Button_1"); }
    std::string inRow(int row, std::string_view name) const {
        return list()->item(row)->descendant<engine::Label>(name)->string();
    }
};

TEST_F(Missions, AreNotAskedForWhileSwitchedOff) {
    model.achOpen = 0;
    TaskLayer::startTaskLayer();
    // Longer than the usual settling, so a request that was merely delayed would show up too.
    stage.wait(2);
    EXPECT_TRUE(api.sent().empty());
    EXPECT_EQ(list()->itemCount(), 0);
}

TEST_F(Missions, ListInTheirOrderWithTheirStates) {
    // Sent as 5, 6, 7, 8 with sorts 2, 1, 2, 3, and shown as 6, 5, 7, 8. Missions 5 and 7 share a
    // sort, so the sorting has to be stable.
    openWith({mission(5, 2, 2), mission(6, 1, 0, -1), mission(7, 2, 1), mission(8, 3, 9)});
    ASSERT_EQ(list()->itemCount(), 4);
    EXPECT_EQ(list()->item(0)->size().height, 170);
    EXPECT_EQ(inRow(0, "Text_1"), "Mission 6");
    EXPECT_EQ(inRow(1, "Text_1"), "Mission 5") << "equal sorts keep their order";
    EXPECT_EQ(inRow(2, "Text_1"), "Mission 7");
    EXPECT_EQ(list()->item(0)->descendant<engine::Sprite>("Image_icon")->picture(),
              "Common/game_icon_00.png");
    EXPECT_EQ(list()->item(1)->descendant<engine::Sprite>("Image_icon")->picture(),
              "Common/game_icon_02.png");
    EXPECT_EQ(inRow(0, "Text_2"), "1.50 L/2 L");
    EXPECT_EQ(inRow(0, "Text_3"), "₹3,000");

    EXPECT_EQ(claim(0)->title(), tr("disabled"));
    EXPECT_FALSE(claim(0)->isEnabled());
    EXPECT_EQ(claim(1)->title(), tr("had_be_get"));
    EXPECT_FALSE(claim(1)->isEnabled());
    EXPECT_EQ(claim(2)->title(), tr("get"));
    EXPECT_TRUE(claim(2)->isEnabled());
    EXPECT_TRUE(claim(3)->isEnabled()) << "an unknown state keeps the layout's button";
}

TEST_F(Missions, AClaimPaysAndMarksTheMissionTaken) {
    openWith({mission(4, 1, 1), mission(9, 2, 1)});
    stage.tap(claim(1));
    EXPECT_EQ(api.last("TaskGet").param("id"), "9");
    Heard dots(events::kRefreshRedPoint);
    // Eight billion is beyond a 32-bit integer and comes as a floating-point number, so the
    // balance must be read and kept in a wider type without loss.
    api.answer("TaskGet", json::object({{"add_money", 3000}, {"money", 8'000'000'000.0}, {"id", 9}}));
    EXPECT_EQ(model.money, 8'000'000'000);
    EXPECT_TRUE(stage.isShown("Text_addmoney"));
    EXPECT_EQ(claim(1)->title(), tr("had_be_get"));
    EXPECT_FALSE(claim(1)->isEnabled());
    EXPECT_TRUE(claim(0)->isEnabled());
    // The model's copy must change along with the row, and only for the claimed id.
    EXPECT_EQ(model.achConf[1]["is_get"], 2);
    EXPECT_EQ(model.achConf[0]["is_get"], 1);
    EXPECT_THAT(dots.texts, ElementsAre("3"));
}

// A granted claim whose result cannot be read is still taken; only the balance waits for the next beat.
TEST_F(Missions, AClaimWithoutAReadableResultIsStillTaken) {
    // An empty array, null and a bare string: none of them holds an amount, a balance or an id, so
    // the row to mark must come from the claim and not from the answer.
    for (const Json::Value& result : {json::array(), Json::Value(), Json::Value("x")}) {
        SCOPED_TRACE(result.toStyledString());
        model.money = 5000;
        openWith({mission(4, 1, 1)});
        stage.tap(claim(0));
        Heard balances(events::kRefreshMyInfo);
        Heard dots(events::kRefreshRedPoint);
        api.answer("TaskGet", result);

        EXPECT_EQ(claim(0)->title(), tr("had_be_get"));
        EXPECT_FALSE(claim(0)->isEnabled());
        EXPECT_EQ(model.money, 5000);
        // One refresh is announced although the balance has not changed.
        EXPECT_EQ(balances.texts.size(), 1);
        EXPECT_THAT(dots.texts, ElementsAre("3"));
        EXPECT_FALSE(stage.find("Text_addmoney")) << "no reward card without an amount";
        EXPECT_TRUE(BridgeRecorder::toasts().empty());
        stage.pressBack();
        // The next turn starts in an empty scene, so its lookups cannot hit widgets left over from
        // this one.
        stage.show(engine::make<engine::Scene>());
    }
}

// The heartbeat brings the balance, and the next opening the missions.
TEST_F(Missions, AnAnswerAfterClosingChangesNothingButARefusalIsTold) {
    openWith({mission(4, 1, 1)});
    stage.tap(claim(0));
    stage.pressBack();
    model.money = 5000;
    Heard balances(events::kRefreshMyInfo);
    Heard dots(events::kRefreshRedPoint);
    // The screen is gone, so this good answer is dropped whole: no balance, no state change, no
    // notification. The login bonus differs here, as its late answer still pays.
    api.answer("TaskGet", json::object({{"add_money", 3000}, {"money", 8000}, {"id", 4}}));
    EXPECT_EQ(model.money, 5000);
    EXPECT_EQ(model.achConf[0]["is_get"], 1);
    EXPECT_TRUE(balances.texts.empty());
    EXPECT_TRUE(dots.texts.empty());
    EXPECT_FALSE(stage.find("Text_addmoney"));

    TaskLayer::startTaskLayer();
    settle();
    stage.pressBack();
    // The list also arrives after closing. The model must keep the single mission 4 from the first
    // opening and not take over these two.
    api.answer("TaskList", json::object({{"achlist", json::array({mission(8, 1, 1), mission(9, 2, 1)})}}));
    ASSERT_EQ(model.achConf.size(), 1);
    EXPECT_EQ(model.achConf[0]["id"], 4);

    openWith({mission(4, 1, 1)});
    stage.tap(claim(0));
    stage.pressBack();
    api.refuse("TaskGet", 1, "Already claimed");
    // The list of toasts must match exactly, so this also shows that the two dropped answers above
    // said nothing.
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Already claimed"));
    EXPECT_FALSE(stage.find("loadingview"));
}

// A state that cannot be read is as one the app does not know, and a mission without a readable id names
// none to claim.
TEST_F(Missions, ARowWithoutAReadableStateOrIdKeepsTheLayoutsButtonAndClaimsNothing) {
    for (const auto& value : kNoNumbers) {
        SCOPED_TRACE(describe(value));
        // Mission 4 starts from state 0, which would disable its button, so an enabled one proves
        // that an unreadable state is not taken for 0. Mission 5 is claimable by its state, so
        // only its id can hold the claim back.
        openWith({with(mission(4, 1, 0), "is_get", value), with(mission(5, 2, 1), "id", value)});
        EXPECT_EQ(claim(0)->title(), tr("get"));
        EXPECT_TRUE(claim(0)->isEnabled());
        stage.tap(claim(1));
        EXPECT_EQ(api.count("TaskGet"), 0);
        stage.pressBack();
        stage.show(engine::make<engine::Scene>());
    }
}

TEST_F(Missions, ARowWhoseMissionIsGoneClaimsNothing) {
    openWith({mission(4, 1, 1)});
    // Empties the model under a row that is still drawn. The tap must depend on the missions the
    // model holds at that moment, not on those the row was built from.
    model.achConf = json::array();
    stage.tap(claim(0));
    EXPECT_EQ(api.count("TaskGet"), 0);
}

class LoginBonus : public ShopTest {
protected:
    LoginBonus() {
        // The entry at index n - 1 belongs to day n, so day 3 pays 3000. The button for the video
        // shows twice today's amount.
        model.sysConfig =
            json::object({{"loginReward", json::array({1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000})}});
        model.isGet = 0;
    }

    BonusLayer* open() {
        // This screen is only created by its start function, so the caller has to add it to the
        // running scene, unlike the other pop-ups here.
        auto* bonus = engine::runningScene()->addChild(BonusLayer::startBonusLayer());
        settle();
        return bonus;
    }

    engine::Button* day(int number) const {
        return stage.find<engine::Button>(fmt::format("FileNode_{}/Button_1", number));
    }
    // Read from the overlay and not from the enabled state, because a day still to come is
    // disabled as well without being taken.
    bool isTaken(int number) const { return day(number)->child("Image_disabled")->isVisible(); }
    engine::Button* video() const { return stage.find<engine::Button>("Button_collect"); }
};

TEST_F(LoginBonus, MarksTheDaysTakenTodayAndToCome) {
    // Day 3 is today: 1 and 2 carry the taken mark, 3 can be claimed, and 4 is disabled without a
    // mark. The video offers 2 x 3000 = 6000.
    model.loginDays = 3;
    open();
    EXPECT_TRUE(isTaken(1) && isTaken(2));
    EXPECT_FALSE(isTaken(3) || isTaken(4));
    EXPECT_TRUE(day(3)->isEnabled());
    EXPECT_FALSE(day(2)->isEnabled() || day(4)->isEnabled());
    EXPECT_EQ(day(3)->child<engine::Label>("Text_day")->string(), tr("day_up") + " 3");
    EXPECT_EQ(day(3)->child<engine::Label>("Text_1")->string(), "₹3,000");
    EXPECT_EQ(video()->child<engine::Label>("Text_1")->string(), "₹6,000");
    EXPECT_TRUE(video()->isEnabled());
}

TEST_F(LoginBonus, AWeekPastSevenEndsEveryDayInAPlus) {
    // Beyond the seventh day the last button stands for today, so 9 makes day 7 claimable and
    // marks days 1 to 6 as taken.
    model.loginDays = 9;
    open();
    for (int number = 1; number <= 6; ++number) EXPECT_TRUE(isTaken(number)) << number;
    EXPECT_TRUE(day(7)->isEnabled());
    EXPECT_EQ(day(1)->child<engine::Label>("Text_day")->string(), tr("day_up") + " 1+");
}

TEST_F(LoginBonus, WithoutATodayNothingCanBeClaimed) {
    model.loginDays = 0;
    open();
    for (int number = 1; number <= 7; ++number) {
        EXPECT_FALSE(day(number)->isEnabled() || isTaken(number)) << number;
    }

    // Five rewards leave day 7 without an amount. Even a finished video must not send a claim
    // then. The ad kind is set by hand because no video is started through the button.
    model.sysConfig["loginReward"] = json::array({1000, 2000, 3000, 4000, 5000});
    model.loginDays = 7;
    model.admodType = AD_KIND_DOUBLE_BONUS;
    open();
    engine::notify("ad_double_callback", "1");
    EXPECT_EQ(api.count("LoginReward"), 0);
}

TEST_F(LoginBonus, VideosOffOrTakenTodayDisableTheDoubling) {
    model.loginDays = 2;
    // Switching videos off affects only the doubling; the plain claim for today stays open.
    model.admodConf["open"] = 0;
    open();
    EXPECT_FALSE(video()->isEnabled());
    EXPECT_TRUE(day(2)->isEnabled());
}

TEST_F(LoginBonus, AClaimPaysOnceAndShowersChips) {
    model.loginDays = 2;
    open();
    stage.tap(day(2));
    const auto& claim = api.last("LoginReward");
    EXPECT_EQ(claim.param("login_days"), "2");
    // A plain claim sends ad kind 0, which sets it apart from the doubled one.
    EXPECT_EQ(claim.param("admod_type"), "0");
    EXPECT_FALSE(stage.find("loadingview"));
    Heard dots(events::kRefreshRedPoint);
    api.answer("LoginReward", json::object({{"add_money", 2000}, {"money", 7000}}));
    EXPECT_EQ(model.money, 7000);
    EXPECT_EQ(model.isGet, 1);
    EXPECT_THAT(dots.texts, ElementsAre("2"));
    EXPECT_EQ(BridgeRecorder::lastToast(), fmt::format("{} ₹2,000 {}", tr("get"), tr("chips")));
    EXPECT_EQ(stage.count("Image_chip"), 45);
    EXPECT_TRUE(isTaken(2));
    EXPECT_FALSE(day(2)->isEnabled() || video()->isEnabled());
    stage.wait(5);
    EXPECT_EQ(stage.count("Image_chip"), 0) << "each chip leaves by itself";

    stage.pressBack();
    // The login day is still 2, so after reopening only the model's isGet of 1 can show the day as
    // taken.
    open();
    EXPECT_TRUE(isTaken(2));
    EXPECT_FALSE(day(2)->isEnabled());
}

TEST_F(LoginBonus, AVideoDoublesTodaysClaim) {
    model.loginDays = 1;
    open();
    stage.tap("Button_collect");
    EXPECT_EQ(videoStart(), (VideoStart{AD_KIND_DOUBLE_BONUS, AD_POS_BONUS_DOUBLE, true}));
    api.answer("AdvertOrder", json::object({{"advert_id", 12}}));
    // Sends the same kind of request as the plain claim. The ad kind and the order's id, 12, mark
    // it as the doubled one.
    engine::notify("ad_double_callback", "1");
    EXPECT_EQ(api.last("LoginReward").param("admod_type"), std::to_string(AD_KIND_DOUBLE_BONUS));
    EXPECT_EQ(api.last("LoginReward").param("advert_id"), "12");
}

TEST_F(LoginBonus, AClaimAnsweredAfterClosingStillPays) {
    model.loginDays = 1;
    open();
    stage.tap(day(1));
    // Closed while the claim is out. The answer must still book the balance and mark today as
    // taken, or the reopened screen would offer the day again; only the chips are left out.
    stage.pressBack();
    api.answer("LoginReward", json::object({{"add_money", 1000}, {"money", 6000}}));
    EXPECT_EQ(model.money, 6000);
    EXPECT_EQ(model.isGet, 1);
    EXPECT_EQ(stage.count("Image_chip"), 0);
}

// Each screen's request is out when the player closes the screen (or the scene goes); the answer still
// books what the server did, and draws nothing of the closed screen.
class LateAnswer : public ShopTest {
protected:
    LateAnswer() {
        model.piggyConf = json::object({{"piggy_free_count", 3}, {"piggy_change_rmb", 12}});
        model.vipcardConf = json::object({{"free_open", 0},
                                          {"config", json::object({{"1", json::object({{"rmb", 10}})},
                                                                   {"2", json::object({{"rmb", 20}})}})}});
        // The goods list case turns this on to have the list requested. The cases share one model,
        // so a case added after it would find the shop switched on.
        model.shopOpen = 0;
    }

    static int midnight() { return static_cast<int>(Utils::get12inthemorning()); }

    void openShop() {
        engine::runningScene()->addChild(ShopLayer::create(SHOP_FREE_CHIPS), 1000);
        stage.step();
    }

    static Json::Value cards(int silverBonus) {
        return json::object({{"vip_card", 1},
                             {"silver_member_ts", midnight() + 7 * kDay},
                             {"gold_member_ts", 0},
                             {"silver_member_get", silverBonus},
                             {"gold_member_get", 0},
                             {"rmb", 2},
                             {"add_money", 4000},
                             {"money", 9000}});
    }
};

TEST_F(LateAnswer, StillReachesTheModelAfterTheScreenHasGone) {
    // One row per request. The first function opens a screen, sends the request and closes the
    // screen with the request still held; the second checks what the answer wrote to the model.
    // The rest is what must be heard afterwards: the number of balance refreshes, the red point
    // texts, and the last toast, where an empty string means none.
    struct Case {
        const char* screen;
        std::function<void()> sendAndClose;
        const char* action;
        Json::Value answer;
        std::function<void(const GameModel&)> books;
        int balanceRefreshes;
        std::vector<std::string> redPoints;
        std::string toast;
    };
    const Case cases[] = {
        {"membership card",
         [this] {
             VipCardLayer::startVipCard();
             settle();
             stage.tap("Button_buywc");
             stage.pressBack();
         },
         "ExchangeVip",
         cards(1),
         [](const GameModel& model) {
             EXPECT_EQ(model.vipCard, 1);
             EXPECT_EQ(model.silverMemberTs, midnight() + 7 * kDay);
             EXPECT_EQ(model.silverMemberGet, 1);
             EXPECT_EQ(model.rmb, 2);
         },
         1,
         {"6"},
         "Exchange Member Successful."},
        {"membership bonus",
         [this] {
             // Running days and an untaken bonus make the silver button ask for the bonus and not
             // for a purchase. Both are set here so the case does not lean on what the one before
             // it left behind.
             model.silverMemberTs = midnight() + 7 * kDay;
             model.silverMemberGet = 1;
             VipCardLayer::startVipCard();
             settle();
             stage.tap("Button_buywc");
             stage.pressBack();
         },
         "GetVipBonus",
         cards(2),
         [](const GameModel& model) {
             EXPECT_EQ(model.money, 9000);
             EXPECT_EQ(model.silverMemberGet, 2);
         },
         1,
         {"6"},
         ""},
        {"piggy bank",
         [this] {
             PiggyLayer::startPiggy();
             settle();
             stage.tap("Button_open_2");
             // The bank does not close on the back key, so the whole scene is replaced to get rid
             // of it.
             stage.show(engine::make<engine::Scene>());
         },
         "GetPiggyReward",
         json::object({{"add_money", 2400},
                       {"money", 7400},
                       {"rmb", 0},
                       {"piggy_money", 5600},
                       {"daily_piggy_count", 1}}),
         [](const GameModel& model) {
             EXPECT_EQ(model.money, 7400);
             EXPECT_EQ(model.rmb, 0);
             EXPECT_EQ(model.piggyMoney, 5600);
             EXPECT_EQ(model.dailyPiggyCount, 1);
         },
         1,
         {"7"},
         fmt::format("{} ₹2,400 {} in Gullak", tr("get"), tr("chips"))},
        {"gift code",
         [this] {
             openShop();
             stage.type("TextField_1", "CODE");
             stage.tap("Button_get");
             stage.pressBack();
         },
         "GiftCodeGet",
         json::object({{"add_money", 2500}, {"add_rmb", 0}, {"money", 7500}, {"rmb", 31}}),
         [](const GameModel& model) {
             EXPECT_EQ(model.money, 7500);
             // The answer's total is taken as it stands: adding add_rmb 0 to the 12 held would
             // leave 12, not 31.
             EXPECT_EQ(model.rmb, 31);
         },
         1,
         {},
         fmt::format("{} ₹2,500 {}", tr("get"), tr("chips"))},
        {"goods list",
         [this] {
             model.shopOpen = 1;
             // Gives c0 its price before the list arrives; the check on the stored list relies on
             // that.
             storePrices::remember("c0", "₹80.00");
             openShop();
             stage.pressBack();
         },
         "GoodsList",
         json::object(
             {{"g1_list", json::array()}, {"g2_list", json::array({json::object({{"goods_id", "c0"}})})}}),
         [](const GameModel& model) {
             EXPECT_EQ(json::getString(json::at(json::getArray(model.goodsList, "g2_list"), 0), "goods_id"),
                       "c0")
                 << "priced already, so the next opening asks for nothing";
         },
         0,
         {},
         ""},
    };
    for (const Case& late : cases) {
        SCOPED_TRACE(late.screen);
        // Earlier cases have booked their answers into the same model. The membership answers
        // leave 2 diamonds, for example, too few for the bank's price of 12.
        model.money = 5000;
        model.rmb = 12;
        late.sendAndClose();
        // Stops here if the tap sent nothing, since the checks below would then say nothing about
        // a late answer.
        ASSERT_TRUE(api.isHeld(late.action));
        // Drops the toasts of earlier cases; otherwise a case that expects none would find the
        // last one of the case before.
        BridgeRecorder::clear();
        Heard balances(events::kRefreshMyInfo);
        Heard dots(events::kRefreshRedPoint);
        api.answer(late.action, late.answer);

        late.books(model);
        EXPECT_EQ(balances.texts.size(), late.balanceRefreshes);
        EXPECT_EQ(dots.texts, late.redPoints);
        EXPECT_EQ(BridgeRecorder::lastToast(), late.toast);
        EXPECT_FALSE(stage.find("loadingview"));
        EXPECT_FALSE(stage.find("Text_addmoney")) << "no reward card without its screen";
        stage.show(engine::make<engine::Scene>());
    }
}

// What the server did for one player is none of the next one's business.
TEST_F(LateAnswer, DoesNotReachAnotherPlayer) {
    openShop();
    stage.type("TextField_1", "CODE");
    stage.tap("Button_get");
    stage.pressBack();
    // The player changes while the request is out, so its answer belongs to user 7 and must not be
    // booked for user 8.
    model.switchUser(8);
    model.money = 100;
    Heard balances(events::kRefreshMyInfo);
    api.answer("GiftCodeGet",
               json::object({{"add_money", 2500}, {"add_rmb", 3}, {"money", 7500}, {"rmb", 31}}));
    // Booking the answer would give 7500 and 31. The 0 diamonds come from the switch itself, as
    // the balance was 12 before it and only the chips are set here.
    EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(100, 0));
    EXPECT_TRUE(balances.texts.empty());
    EXPECT_TRUE(BridgeRecorder::toasts().empty());
    // The loading view must go even though the answer itself is ignored, or the new player would
    // be left behind it.
    EXPECT_FALSE(stage.find("loadingview"));
}

}  // namespace
