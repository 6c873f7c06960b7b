/*
 * Follows purchases from the order or the store's event, through the fake server's answer, to the
 * balances in GameModel and the messages handed to the Java part. Requests stay open until a test
 * answers them, so a test decides what is still waiting when something else happens. The
 * BridgeRecorder keeps what was sent to the Java part, toasts included, and the loops clear it in
 * every round so that only that round is checked.
 */
#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/Stage.h"

struct Payments : testing::Test {
    Payments() { model.uid = 7; }

    Stage stage;
    FakeApi server;
    GameModel& model = gameModel();
};

TEST_F(Payments, AStoreOrderGoesToTheJavaPart) {
    model.requestPay(499, PAY_POS_CHIPS, DEVICE_ANDROID, "chips_5");
    EXPECT_TRUE(stage.isShown("loadingview"));
    EXPECT_EQ(server.last("PayOrder").param("goods_id"), "chips_5");
    const auto order = json::object({{"pay_type", 1}, {"order_id", "A1"}});
    server.answer("PayOrder", order);
    EXPECT_FALSE(stage.isShown("loadingview"));
    EXPECT_THAT(BridgeRecorder::sent("requestPay"), testing::ElementsAre(order.toStyledString()));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Request purchase order, Please wait...");

    // This order's id is kept in orderId and nothing is handed to the Java part: the number of
    // requestPay messages stays at 1 from the order before.
    model.requestPay(499, PAY_POS_CHIPS, DEVICE_IOS, "chips_5");
    server.answer("PayOrder", json::object({{"pay_type", 2}, {"order_id", "B2"}}));
    EXPECT_EQ(model.orderId, "B2");
    EXPECT_EQ(BridgeRecorder::sent("requestPay").size(), 1u);
}

TEST_F(Payments, EveryPurchaseIsReportedOnceAndInTurnWhateverSceneRuns) {
    model.money = 10;
    model.rmb = 5;
    // Three events arrive at once, but only one report goes out. The next follows when the one
    // before it has been answered, and a failed answer counts too: after the failure the report
    // for "second" is on its way.
    BridgeRecorder::sendEvent("Google_purchases_billing", "first");
    BridgeRecorder::sendEvent("Google_purchases_billing", "second");
    BridgeRecorder::sendEvent("Google_purchases_consume", "third");
    stage.wait(1);
    ASSERT_EQ(server.sent().size(), 1u);
    EXPECT_FALSE(server.last("GooglePurchaseBilling").form.contains("ver"));

    server.fail("GooglePurchaseBilling");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Network is unreachable");
    EXPECT_EQ(server.last("GooglePurchaseBilling").param("callback"), "second");
    // The 900 is booked, but an rmb of 0 is not taken as a total, so the 5 stays.
    server.answer("GooglePurchaseBilling", json::object({{"money", 900}, {"rmb", 0}}));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Purchase success.");
    // The answer to a consume report changes no balance: money stays at 900 and does not become 1.
    server.answer("GooglePurchaseConsume", json::object({{"money", 1}}));

    EXPECT_EQ(model.money, 900);
    EXPECT_EQ(model.rmb, 5);
    EXPECT_EQ(server.sent().size(), 3u);
}

// A report carries the buyer's uid, and its answer is that player's, even when it went after a switch.
TEST_F(Payments, AReportAnsweredAfterASwitchOfPlayerBooksNothingForTheNext) {
    BridgeRecorder::sendEvent("Google_purchases_billing", "first");
    BridgeRecorder::sendEvent("Google_purchases_billing", "second");
    stage.wait(1);
    // At this point the first report is out and the second is still queued. The second is sent
    // after the switch, yet it carries uid 7, so the uid has to be fixed when the purchase arrives
    // and not when the report leaves. The new player's rmb is 0, which gives the pair (10, 0)
    // below.
    model.switchUser(8);
    model.money = 10;
    server.answer("GooglePurchaseBilling", json::object({{"money", 900}, {"rmb", 40}}));
    EXPECT_EQ(server.last("GooglePurchaseBilling").param("uid"), "7");
    server.answer("GooglePurchaseBilling", json::object({{"money", 950}, {"rmb", 41}}));

    EXPECT_EQ(server.count("GooglePurchaseBilling"), 2);
    EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(10, 0));
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

// What the server accepted stands even when the result cannot be read: the totals come with the next beat.
TEST_F(Payments, AnAcceptedReportOrOrderWithoutAReadableResultIsStillTold) {
    int refreshed = 0;
    engine::runningScene()->observe("RefreshMyInfo", [&] { ++refreshed; });
    model.money = 10;
    model.rmb = 5;
    for (const auto& result : kNoNumbers) {
        SCOPED_TRACE(describe(result));
        BridgeRecorder::clear();
        const std::string answer =
            with(json::object({{"ret", 0}, {"status", 200}}), "resultMap", result).toStyledString();
        // The report is answered before the order is placed, which fixes the order of the two
        // toasts.
        BridgeRecorder::sendEvent("Google_purchases_billing", "purchase");
        stage.wait(0.2f);
        server.answerRaw("GooglePurchaseBilling", answer);
        model.requestPay(499, PAY_POS_CHIPS, DEVICE_ANDROID, "chips_5");
        server.answerRaw("PayOrder", answer);

        EXPECT_THAT(BridgeRecorder::toasts(),
                    testing::ElementsAre("Purchase success.", "Request purchase order, Please wait..."));
        EXPECT_THAT(BridgeRecorder::sent("showToast_Long"),
                    testing::ElementsAre("Request purchase order, Please wait..."));
        // Without a readable order there is nothing to hand on for payment, but the loading view
        // must still go away.
        EXPECT_TRUE(BridgeRecorder::sent("requestPay").empty());
        EXPECT_FALSE(stage.isShown("loadingview"));
    }
    // One refresh for each round: the panels are told even though no total could be read.
    EXPECT_EQ(refreshed, static_cast<int>(std::size(kNoNumbers)));
    EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(10, 5));
}

// A total that is no number, a boolean included, is none: the balance stays for the next beat to bring.
TEST_F(Payments, ATotalThatIsNoNumberKeepsTheBalance) {
    model.money = 10;
    model.rmb = 5;
    for (const auto& total : kNoNumbers) {
        SCOPED_TRACE(describe(total));
        BridgeRecorder::clear();
        BridgeRecorder::sendEvent("Google_purchases_billing", "purchase");
        stage.wait(0.2f);
        // The same unusable value stands in both fields, first in the answer to a Google report
        // and then in the one for the App Store, as each brings totals of its own.
        server.answer("GooglePurchaseBilling", with(json::object(), {"money", "rmb"}, total));
        model.iosPurchaseResult(1, "T1", "receipt");
        server.answer("AppStorePurchase", with(json::object(), {"money", "rmb"}, total));
        EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(10, 5));
        EXPECT_EQ(BridgeRecorder::toasts().back(), "Purchase Successful.");
    }
}

// A report whose "ret" cannot be read as 0 was refused: its totals are not booked.
TEST_F(Payments, AReportWhoseRetIsNoZeroBooksNoTotals) {
    model.money = 10;
    model.rmb = 5;
    // The first three do not fit a 32-bit int and the rest are no numbers. If one of them were
    // read as 0, the 900 and 40 would be booked. Unlike a refused heartbeat, a refused report
    // shows the server's message.
    for (const char* ret : {"2147483648", "1e10", "-2147483649", R"("x")", R"("0x")", "[]", "{}"}) {
        SCOPED_TRACE(ret);
        BridgeRecorder::clear();
        BridgeRecorder::sendEvent("Google_purchases_billing", "purchase");
        stage.wait(0.2f);
        Json::Value answer = json::object({{"status", 200},
                                           {"message", "refused"},
                                           {"resultMap", json::object({{"money", 900}, {"rmb", 40}})}});
        answer["ret"] = json::parse(ret).value();
        server.answerRaw("GooglePurchaseBilling", answer.toStyledString());
        EXPECT_THAT(BridgeRecorder::toasts(), testing::ElementsAre("refused"));
        EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(10, 5));
    }
}

TEST_F(Payments, AFailedAdOrderKeepsThePreviousId) {
    model.admodType = AD_KIND_PIGGY;
    model.advertOrder(AD_POS_PIGGY);
    EXPECT_EQ(server.last("AdvertOrder").param("admod_type"), "3");
    // The first order succeeds so that there is an id to lose. The second one fails, and 31 has to
    // survive without a toast.
    server.answer("AdvertOrder", json::object({{"advert_id", 31}}));
    model.advertOrder(AD_POS_PIGGY);
    server.fail("AdvertOrder");
    EXPECT_EQ(model.advertId, 31);
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
}

TEST_F(Payments, WalletAndAppStoreOrdersCarryTheirOwnFields) {
    // requestCZ() comes first because gotoWxPayApp() takes no arguments. In ex_data the 7 is the
    // uid, and the 2.5 appears with six decimals as 2.500000.
    model.requestCZ(0, 0, 2.5f, 0, false);
    model.gotoWxPayApp();
    EXPECT_EQ(server.last("PayOrderWX").param("ex_data"), "$7_$2.500000_$1_$0");
    EXPECT_FALSE(server.last("PayOrderWX").form.contains("uid"));
    server.answerStatus("PayOrderWX", 500, "closed");
    EXPECT_EQ(BridgeRecorder::lastToast(), "closed");

    model.gotoAilPayPayApp();
    server.answer("PayOrder", json::object({{"order_id", "C3"}, {"order_name", "chips"}, {"total_fee", 3}}));
    EXPECT_THAT(BridgeRecorder::sent("aliPay"), testing::ElementsAre(testing::HasSubstr("C3")));

    model.iosPurchaseResult(0, "t1", "r1");
    model.iosPurchaseResult(1, "t2", "r2");
    EXPECT_EQ(server.last("AppStorePurchase").param("receipt"), "r2");
    server.answer("AppStorePurchase", json::object({{"money", 500}}));
    // Having exactly the amount is enough: with 500 chips a price of 500 gives 0 and 501 gives 1.
    EXPECT_EQ(model.checkNoMoney(500), 0);
    EXPECT_EQ(model.checkNoMoney(501), 1);
}
