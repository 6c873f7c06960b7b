/*
 * Drives the shop dialog with a held server (api), a recorder in place of the native bridge
 * (BridgeRecorder) and a clock that moves only when a test steps or waits. An opening asks the
 * server for the goods list, hands each product id to the store, and then collects the price
 * details that come back as events. The shelves are built once the details fall quiet or a longer
 * deadline passes. Prices are kept in the app's settings under the product id, and the goods in
 * the model, so a later opening can skip these steps. The helpers at the top play the server and
 * the store, and read the shelves back.
 */
#include "ShopTest.h"
#include "Utils/Utils.h"
#include "app/Loading.h"
#include "engine/services/Settings.h"
#include "shop/ShopLayer.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// The members come in three groups: builders for the server's answer (entry, goods), drivers that
// open the shop and send store events (open, openWith, describe), and readers of what is shown
// (shelf, goodsOn, pricesOn, spins).
class Store : public ShopTest {
protected:
    // Set before a test opens the shop. A test for the switched-off shop must put shopOpen back to
    // 0 before calling open(), and the device mode returns later as the pay_type of an order.
    Store() {
        model.shopOpen = 1;
        model.deviceMode = DEVICE_ANDROID;
    }

    // The name is built from the id, so entry("c0", ...) is called "c0 name". A chip shows this
    // name, while a diamond shows its property instead: "d1" has property 20 and reads as 20
    // diamonds.
    static Json::Value entry(const std::string& id, int price, int property, int pictureType = 1) {
        return json::object({{"goods_id", id},
                             {"price", price},
                             {"property", property},
                             {"p_type", pictureType},
                             {"name", id + " name"}});
    }

    // `chips` chip goods "c0", "c1", ... and `diamonds` diamond goods "d0", ..., priced 1, 2, ...
    static Json::Value goods(int chips, int diamonds) {
        // Both lists exist even when one stays empty. Diamonds go in g1_list and chips in g2_list,
        // and the same 1 and 2 come back as the pos of an order.
        Json::Value lists = json::object({{"g1_list", json::array()}, {"g2_list", json::array()}});
        for (int i = 0; i < diamonds; ++i)
            lists["g1_list"].append(entry("d" + std::to_string(i), i + 1, 10 * (i + 1)));
        for (int i = 0; i < chips; ++i)
            lists["g2_list"].append(entry("c" + std::to_string(i), i + 1, 1000 * (i + 1)));
        return lists;
    }

    // Runs one step after adding the shop, so that a test first looks at it after a frame has
    // passed. The goods request is still unanswered then.
    ShopLayer* open(int page = SHOP_CHIPS) {
        auto* shop = engine::runningScene()->addChild(ShopLayer::create(page), 1000);
        stage.step();
        return shop;
    }

    // Opens the shop, answers its goods list and lets the store describe every product.
    ShopLayer* openWith(const Json::Value& lists, int page = SHOP_CHIPS) {
        // Works only for an opening that really asks: it answers a GoodsList request, and
        // describes just the ids the shop has passed on, so the answer has to come first. The wait
        // outlasts the quiet time after the last detail, which ends somewhere between 1.5 and 2.5
        // seconds.
        ShopLayer* shop = open(page);
        api.answer("GoodsList", lists);
        for (const std::string& id : BridgeRecorder::sent("insertGoodlist")) describe(id, "");
        // The events come one by one.
        stage.wait(3);
        return shop;
    }

    // Imitates the event with which the native store reports one product. The event carries its
    // data as JSON text, hence toStyledString().
    static void describe(const std::string& id, const std::string& price) {
        BridgeRecorder::sendEvent("Google_skuDetails",
                                  json::object({{"productId", id}, {"price", price}}).toStyledString());
    }

    // The list has the same name in each panel, so the path must include the panel: 1 is chips and
    // 2 is diamonds. Panel 3, the free chips, is not read through this helper.
    engine::ListView* shelf(int panel) const {
        return stage.find<engine::ListView>(fmt::format("Panel_{}/ListView_1", panel));
    }

    // Each goods node of a shelf, item by item.
    std::vector<engine::Node*> goodsOn(int panel) const {
        // Flattens the items in order, so the index runs across them: with six goods to an item,
        // index 6 is the first child of item 1.
        std::vector<engine::Node*> nodes;
        for (engine::Node* item : shelf(panel)->children()) {
            for (engine::Node* node : item->children()) nodes.push_back(node);
        }
        return nodes;
    }

    // The order is that of goodsOn(), so pricesOn(panel)[i] belongs to goodsOn(panel)[i].
    std::vector<std::string> pricesOn(int panel) const {
        std::vector<std::string> prices;
        for (engine::Node* node : goodsOn(panel))
            prices.push_back(node->descendant<engine::Label>("Text_price")->string());
        return prices;
    }

    bool spins() const { return stage.find("loadingview") != nullptr; }
};

// Covers the whole path for nine goods of which the store describes only two. The spinner must
// stay from the opening until the shelves are built.
TEST_F(Store, AsksTheStoreForItsPricesAndShowsThemOnceItFallsQuiet) {
    open();
    EXPECT_TRUE(spins());
    api.answer("GoodsList", goods(7, 2));
    // The ids go out in the order of the lists, g1_list before g2_list, and one single
    // requestGoodlist follows them.
    EXPECT_THAT(BridgeRecorder::sent("insertGoodlist"),
                ElementsAre("d0", "d1", "c0", "c1", "c2", "c3", "c4", "c5", "c6"));
    EXPECT_THAT(BridgeRecorder::sent("requestGoodlist"), ElementsAre(""));
    EXPECT_TRUE(spins());

    // One chip and one diamond get a store price. The other seven must fall back to their own
    // price in dollars: c4 is the fifth chip, priced 5, and shows "USD$5".
    describe("c0", "₹80.00");
    describe("d1", "₹170.00");
    // The quiet time counts from the last detail. After 1.5 seconds nothing is built, after 2.5
    // the shelves are there.
    stage.wait(1.5f);
    EXPECT_EQ(shelf(1)->itemCount(), 0) << "one quiet second is not enough";
    stage.wait(1);
    EXPECT_FALSE(spins());
    EXPECT_TRUE(stage.isShown("Panel_1"));
    EXPECT_FALSE(stage.isShown("Panel_2"));

    ASSERT_EQ(shelf(1)->itemCount(), 2) << "six goods to an item";
    const std::vector<engine::Node*> chips = goodsOn(1);
    ASSERT_EQ(chips.size(), 7);
    const engine::Size size = shelf(1)->size();
    // Three goods make a row. Index 2 sits in the third column of the upper row, and index 6
    // starts again in the first column of the upper row, but in the second item.
    EXPECT_EQ(chips[2]->position(), (engine::Vec2{0.825f * size.width, 0.75f * size.height}));
    EXPECT_EQ(chips[6]->parent(), shelf(1)->item(1));
    EXPECT_EQ(chips[6]->position(), (engine::Vec2{0.175f * size.width, 0.75f * size.height}));
    EXPECT_EQ(pricesOn(1)[0], "₹80.00");
    EXPECT_EQ(pricesOn(1)[4], "USD$5 " + tr("buy"));
    EXPECT_EQ(chips[0]->descendant<engine::Label>("Text_get")->string(), "c0 name");
    EXPECT_THAT(pricesOn(2), ElementsAre("USD$1 " + tr("buy"), "₹170.00"));
    EXPECT_EQ(goodsOn(2)[1]->descendant<engine::Label>("Text_get")->string(), "20 " + tr("diamonds"));

    // The page now open has its own button disabled, so only the other pages can be chosen.
    stage.tap("Button_diamonds");
    EXPECT_TRUE(stage.isShown("Panel_2"));
    EXPECT_FALSE(stage.find<engine::Button>("Button_diamonds")->isEnabled());
    EXPECT_TRUE(stage.find<engine::Button>("Button_chips")->isEnabled());
}

// Here the goods arrive but no detail does until very late. The waiting ends at a deadline counted
// from the start, and the dialog then falls back to free chips although it was opened for
// diamonds.
TEST_F(Store, OffersOnlyFreeChipsWhenTheStoreStaysSilent) {
    open(SHOP_DIAMONDS);
    api.answer("GoodsList", goods(2, 2));
    stage.wait(18.5f);
    // This detail comes after 18.5 seconds. The spinner is still there at 19.5 and gone at 20.5,
    // so a late detail neither moves the deadline nor brings the goods back.
    describe("c0", "late");
    stage.wait(1);
    EXPECT_TRUE(spins());
    stage.wait(1);
    EXPECT_FALSE(spins());
    EXPECT_TRUE(stage.isShown("Panel_3"));
    EXPECT_EQ(shelf(2)->itemCount(), 0);
    EXPECT_EQ(engine::settings::getString("c0"), "late") << "the price is kept all the same";

    // The page can still be chosen by its button, but its shelf stays empty.
    stage.tap("Button_diamonds");
    EXPECT_TRUE(stage.isShown("Panel_2"));
    EXPECT_EQ(shelf(2)->itemCount(), 0);
}

// The first opening leaves the goods in the model and a fresh price stamp in the settings; the
// second must build from these alone.
TEST_F(Store, KeepsTheGoodsAndThePricesForLaterOpenings) {
    openWith(goods(2, 1))->close();
    stage.step();
    // Forgets what the first opening sent, so that the check below sees only the second. The api
    // count is not cleared, which is why it is still 1.
    BridgeRecorder::clear();

    open();
    EXPECT_EQ(api.count("GoodsList"), 1);
    EXPECT_THAT(BridgeRecorder::sent("requestGoodlist"), IsEmpty());
    EXPECT_EQ(shelf(1)->itemCount(), 1);
}

TEST_F(Store, BuildsAtOnceWhilePricesAreFresh) {
    engine::settings::setString("c0", "₹80.00");
    // The stamp holds seconds. An age of 29 days still counts as fresh, so the stored price is
    // shown straight after the answer, with no store request and no waiting.
    Utils::setCommonCount("goodslist_refresh", static_cast<int>(Utils::getCurrentTime()) - 29 * 24 * 3600);
    open();
    api.answer("GoodsList", goods(1, 0));
    EXPECT_THAT(BridgeRecorder::sent("requestGoodlist"), IsEmpty());
    EXPECT_THAT(pricesOn(1), ElementsAre("₹80.00"));
}

TEST_F(Store, SwitchedOffOpensOnFreeChipsOnly) {
    model.shopOpen = 0;
    // Asks for the chips page on purpose: with shopOpen at 0 the dialog must open on free chips
    // all the same, and send nothing to the server.
    open(SHOP_CHIPS);
    EXPECT_TRUE(api.sent().empty());
    EXPECT_TRUE(stage.isShown("Panel_3"));
    EXPECT_TRUE(stage.find<engine::Button>("Button_chips")->isEnabled());
    stage.tap("Button_chips");
    EXPECT_EQ(shelf(1)->itemCount(), 0);
}

// A refusal has to show its message, stop the spinner and leave the model's goods empty. The
// buttons still work, but the pages behind them have no content.
TEST_F(Store, ARefusedGoodsListLeavesThePagesUnbuilt) {
    open();
    api.refuse("GoodsList", 3, "Maintenance");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Maintenance");
    EXPECT_FALSE(spins());
    EXPECT_TRUE(model.goodsList.empty());
    stage.tap("Button_free_chips");
    // Five characters are long enough to pass the length check, since three already do in the test
    // of code lengths. So the missing request can only come from the page not being built.
    stage.type("TextField_1", "CODE1");
    stage.tap("Button_get");
    EXPECT_EQ(api.count("GiftCodeGet"), 0) << "the free-chips page was never built";
}

// The store's ids come from outside; the entries of the app's own settings must not be theirs to touch.
TEST_F(Store, AProductIdNeverReadsOrWritesTheAppsOwnSettings) {
    // Keys the app uses for itself, here sent by the server as product ids.
    const std::vector<std::string> ownKeys = {
        "user",     "cur_language",      "YouKepassword", "friend_refresh_ts",
        "room1101", "desktop_device_id", "soundon",       ""};
    // Known values go in first, so that both kinds of misuse show up: a write would replace
    // "mine", and a read would display it as a price.
    for (const std::string& key : ownKeys) engine::settings::setString(key, "mine");
    Json::Value lists = goods(0, 0);
    for (const std::string& key : ownKeys) lists["g2_list"].append(entry(key, 3, 100));
    // An ordinary id that is merely the beginning of the own key "room1101". It must still be
    // accepted, so the guard may not turn away every id that resembles a key.
    lists["g2_list"].append(entry("room", 4, 100));

    open();
    api.answer("GoodsList", lists);
    for (const std::string& key : ownKeys) describe(key, "stolen");
    describe("room", "₹1.00");
    // These two ids are not in the goods list. One continues an own key after a line break, the
    // other is the key under which the time of the last detail is kept, which must still read as a
    // number afterwards.
    describe("user\nx", "stolen");
    describe("goodslist_refresh", "stolen");
    stage.wait(4);

    EXPECT_GT(engine::settings::getInt("goodslist_refresh", 0), 0) << "the time of the last detail";

    for (const std::string& key : ownKeys) EXPECT_EQ(engine::settings::getString(key), "mine") << key;
    // The goods named like own keys all cost 3 and fall back to "USD$3". Only "room", appended
    // last, shows the price the store sent.
    std::vector<std::string> expected(ownKeys.size(), "USD$3 " + tr("buy"));
    expected.push_back("₹1.00");
    EXPECT_THAT(pricesOn(1), ElementsAreArray(expected)) << "nor are they shown as prices";
}

// Takes the second chip and the third diamond, so that a button bound to the wrong goods or the
// wrong list would be noticed. c1 costs 2, hence total_fee "2".
TEST_F(Store, ABuyButtonOrdersItsOwnGoods) {
    openWith(goods(2, 3));
    stage.tap(goodsOn(1)[1]->descendant("Button_1"));
    EXPECT_EQ(api.last("PayOrder").param("goods_id"), "c1");
    EXPECT_EQ(api.last("PayOrder").param("pos"), "2");
    EXPECT_EQ(api.last("PayOrder").param("total_fee"), "2");
    EXPECT_EQ(api.last("PayOrder").param("pay_type"), std::to_string(DEVICE_ANDROID));
    // Ends the first order before the second is placed; a refused order must not close the shop.
    api.refuse("PayOrder", 1, "Later");

    stage.tap("Button_diamonds");
    stage.tap(goodsOn(2)[2]->descendant("Button_1"));
    EXPECT_EQ(api.last("PayOrder").param("goods_id"), "d2");
    EXPECT_EQ(api.last("PayOrder").param("pos"), "1");
    EXPECT_TRUE(stage.find<ShopLayer>()) << "the shop stays open";
}

TEST_F(Store, ShowsTheNewBalancesWhateverChangedThem) {
    open();
    EXPECT_EQ(stage.text("Text_money"), "₹5,000");
    EXPECT_EQ(stage.text("Text_diamond"), "12");
    // Seven billion does not fit in 32 bits, so a balance cut down on its way to the label would
    // show. Setting the model alone is not what is tested: the labels follow the notification.
    model.money = 7'000'000'000;
    model.rmb = 40;
    engine::notify(events::kRefreshMyInfo);
    EXPECT_EQ(stage.text("Text_money"), GameModel::moneyShowAll(7'000'000'000));
    EXPECT_EQ(stage.text("Text_diamond"), "40");
}

TEST_F(Store, ClosingTellsTheOpenerOnceAndLeavesNoSpinner) {
    ShopLayer* shop = open();
    std::vector<int> heard;
    // The callback refers to heard, which must therefore live for as long as the shop can call it.
    shop->setFunction([&](int code) { heard.push_back(code); });
    api.answer("GoodsList", goods(1, 1));
    ASSERT_TRUE(spins());
    // Closes while the shop is still waiting for prices, when both the spinner and the timers are
    // active.
    stage.pressBack();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(spins());
    // A detail after closing, and a wait longer than the deadline of about 20 seconds, give any
    // leftover listener or timer the chance to run without its dialog.
    describe("c0", "₹80.00");
    stage.wait(25);
    EXPECT_FALSE(stage.find<ShopLayer>());
}

TEST_F(Store, ClosingBeforeTheGoodsArriveLeavesNothingBehind) {
    open();
    ASSERT_TRUE(spins());
    stage.pressBack();
    EXPECT_FALSE(spins());
    // The answer arrives for a dialog that is gone. It must not be kept, because goods in the
    // model would make the next opening skip its requests.
    api.answer("GoodsList", goods(1, 1));
    EXPECT_THAT(BridgeRecorder::sent("requestGoodlist"), IsEmpty());
    EXPECT_FALSE(stage.find<ShopLayer>());
    EXPECT_TRUE(model.goodsList.empty()) << "the next opening asks again, and the store for its prices";
}

TEST_F(Store, ACodeIsCheckedForLengthAndSentAsTyped) {
    openWith(goods(1, 1), SHOP_FREE_CHIPS);
    stage.tap("Button_get");
    EXPECT_EQ(BridgeRecorder::lastToast(), tr("luck_code_1") + tr("not_be_empty"));
    stage.type("TextField_1", "ab");
    stage.tap("Button_get");
    EXPECT_EQ(BridgeRecorder::lastToast(), tr("luck_code_1") + tr("length_too_short"));
    EXPECT_EQ(api.count("GiftCodeGet"), 0);

    // Typing appends to what is in the field, so the text is now "ab" plus a space. Three
    // characters pass the check, and the space is sent along rather than trimmed.
    stage.type("TextField_1", " ");
    stage.tap("Button_get");
    EXPECT_EQ(api.last("GiftCodeGet").param("gift_id"), "ab ");
}

// One row of the table below: the amounts the server answers with, and the toast they must lead
// to.
struct Gift {
    int chips;
    int diamonds;
    std::string toast;
};

TEST_F(Store, ARedeemedCodeNamesWhatItGaveAndTakesTheNewTotals) {
    const std::string get = tr("get");
    const std::string chips = tr("chips");
    const std::string diamonds = tr("diamonds");
    // An amount of zero is left out of the toast together with its word, and two zeros give no
    // toast at all. Chips use the Indian short form from a lakh up: 150000 becomes "₹1.50 L".
    const Gift gifts[] = {{2500, 0, fmt::format("{} ₹2,500 {}", get, chips)},
                          {0, 5, fmt::format("{} 5 {}", get, diamonds)},
                          {150000, 7, fmt::format("{} ₹1.50 L {}, 7 {}", get, chips, diamonds)},
                          {0, 0, ""}};
    openWith(goods(1, 1), SHOP_FREE_CHIPS);
    for (const Gift& gift : gifts) {
        // Without this the last row, which expects no toast, would still find the one of the row
        // before.
        BridgeRecorder::clear();
        stage.type("TextField_1", "CODE");
        stage.tap("Button_get");
        // The totals replace the balances rather than being added to them. Nine billion is above
        // the 32-bit range and must reach the model whole.
        api.answer("GiftCodeGet", json::object({{"add_money", gift.chips},
                                                {"add_rmb", gift.diamonds},
                                                {"money", 9'000'000'000.0},
                                                {"rmb", 31}}));
        EXPECT_EQ(BridgeRecorder::lastToast(), gift.toast);
        // A redeemed code empties the field. The next round relies on it, since typing appends.
        EXPECT_EQ(stage.text("TextField_1"), "");
    }
    EXPECT_EQ(model.money, 9'000'000'000);
    EXPECT_EQ(stage.text("Text_diamond"), "31");
}

// A fixed buffer would have cut off the amount, and in the middle of a letter.
TEST_F(Store, AGiftToastInHindiKeepsItsAmount) {
    // The language is stored before the reset, and both come before the dialog opens, so that the
    // dialog and the expected text use the same language.
    engine::settings::setInt("cur_language", LANG_HINDI);
    MultiLanguage::getInstance()->reset();
    openWith(goods(1, 1), SHOP_FREE_CHIPS);
    stage.type("TextField_1", "CODE");
    stage.tap("Button_get");
    api.answer("GiftCodeGet",
               json::object({{"add_money", 25000}, {"add_rmb", 10}, {"money", 1}, {"rmb", 1}}));
    EXPECT_EQ(BridgeRecorder::lastToast(),
              fmt::format("{} ₹25,000 {}, 10 {}", tr("get"), tr("chips"), tr("diamonds")));
    // size() counts bytes, not letters. A Devanagari letter takes three bytes in UTF-8, so even a
    // short Hindi toast gets past this length.
    EXPECT_GT(BridgeRecorder::lastToast().size(), 31);
}

TEST_F(Store, TheFanPageButtonOpensTheConfiguredPage) {
    model.fbHomepageUrl = "https://fans.example/plk";
    openWith(goods(1, 1), SHOP_FREE_CHIPS);
    stage.tap("Button_facebook");
    EXPECT_THAT(BridgeRecorder::sent("openUrl"), ElementsAre("https://fans.example/plk"));
}

TEST_F(Store, AProductDetailThatIsNoJsonChangesNothing) {
    open();
    api.answer("GoodsList", goods(1, 0));
    // An unreadable detail must not start the quiet time: had it counted, the spinner would be
    // gone after these 3 seconds. It must not set the time of the last detail either.
    BridgeRecorder::sendEvent("Google_skuDetails", "{not json");
    stage.wait(3);
    EXPECT_TRUE(spins()) << "still waiting for a detail";
    EXPECT_EQ(engine::settings::getInt("goodslist_refresh", 0), 0);
}

}  // namespace
