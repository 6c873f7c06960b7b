/*
 * Carries purchases from order to credited balance across several payment channels. Store orders
 * go to the server first and its answer selects the platform's payment call; the outcome returns
 * as a notification or through iosPurchaseResult and is reported back to the server. Purchase
 * reports wait in a queue and go out one at a time. Wallet payments take a separate path, where a
 * shared helper checks the status and hands the order to the wallet. Totals from confirmed store
 * purchases replace the player's balances.
 */
#include <fmt/core.h>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr char kBillingAction[] = "GooglePurchaseBilling";
constexpr char kConsumeAction[] = "GooglePurchaseConsume";
constexpr int kLongToast = 1;

enum StoreOrderKind { kDeviceStoreOrder = 1, kAppStoreOrder = 2 };
enum WalletPayType { kWalletWebPage = -1, kWeChatApp = 1, kAlipayApp = 2 };

bool hasGoodStatus(const Json::Value& answer) {
    return json::getInt(answer, "status") == 200;
}

// The wallet services answer without a "ret", and take neither "ver" nor, in their apps, "uid".
void postWalletOrder(const std::string& action, const std::string& tag, Json::Value order,
                     const api::Handler& onResult) {
    // A status other than 200 shows the server's message and ends the payment there. Otherwise the
    // handler gets just the "resultMap" part, and an empty handler is allowed.
    const auto onAnswer = [onResult](const Json::Value& answer) {
        if (!hasGoodStatus(answer)) {
            api::showMessage(answer);
        } else if (onResult) {
            onResult(json::get(answer, "resultMap"));
        }
    };
    api::post(action, std::move(order),
              {.networkToast = true, .addsUid = false, .addsVer = false, .tag = tag, .onAnswer = onAnswer});
}

}  // namespace

// The server's answer repeats the pay type, and onPayOrderResponse goes by that one instead of the
// payType sent here.
void GameModel::requestPay(int totalFee, int pos, int payType, const std::string& goodsId) {
    api::post("PayOrder",
              json::object({{"total_fee", totalFee},
                            {"pay_type", payType},
                            {"pos", pos},
                            {"channel_id", channelId},
                            {"goods_id", goodsId}}),
              {.spinner = true, .networkToast = true, .result = api::Result::Any},
              [this](const Json::Value& order) { onPayOrderResponse(order); });
}

// An order whose kind cannot be read starts no payment, but the player is still told it was taken.
void GameModel::onPayOrderResponse(const Json::Value& order) {
    const int kind = json::getInt(order, "pay_type");
    if (kind == kDeviceStoreOrder) {
        PlatformHelper::sdkDoForVoid_C("requestPay", order.toStyledString());
    } else if (kind == kAppStoreOrder) {
        // Kept for iosPurchaseResult, which has to name this order when it sends the receipt.
        orderId = json::getString(order, "order_id");
        // The fee arrives in hundredths: a total_fee of 499 is passed on as 4.99.
        PlatformHelper::IOSPay(json::getString(order, "goods_id"),
                               static_cast<float>(json::getInt(order, "total_fee")) / 100, kAppStoreOrder);
    }
    PlatformHelper::showToast("Request purchase order, Please wait...", kLongToast);
}

// The shop also opens at tables, so no single scene could be trusted with these.
void GameModel::observePurchases() {
    // A notification without text carries no purchase data and is dropped.
    observe(events::kPurchaseBilling, [this](const engine::Notification& event) {
        if (event.text) googlePurchaseBilling(*event.text);
    });
    observe(events::kPurchaseConsume, [this](const engine::Notification& event) {
        if (event.text) googlePurchaseConsume(*event.text);
    });
}

void GameModel::googlePurchaseBilling(const std::string& data) {
    queuePurchaseReport(kBillingAction, data);
}

void GameModel::googlePurchaseConsume(const std::string& data) {
    queuePurchaseReport(kConsumeAction, data);
}

// The uid is stored with the report, so one that waits in the queue still names the player it was
// made for.
void GameModel::queuePurchaseReport(const char* action, const std::string& data) {
    purchaseReports_.push_back(json::object({{"action", action}, {"uid", uid}, {"callback", data}}));
    // A size of 1 means nothing was waiting or under way. With more entries the running request
    // starts the next one through sendNext, and sending here as well would post the front report
    // twice.
    if (purchaseReports_.size() == 1) sendPurchaseReport();
}

void GameModel::sendPurchaseReport() {
    const Json::Value& report = purchaseReports_.front();
    const std::string action = json::getString(report, "action");
    // The front entry stays in the queue while its request runs, because queuePurchaseReport reads
    // the size to tell whether one is active. Popping comes before the emptiness check, so the
    // next call sees a new front.
    const auto sendNext = [this] {
        purchaseReports_.pop_front();
        if (!purchaseReports_.empty()) sendPurchaseReport();
    };
    // A report the server accepted stands, even when its totals cannot be read: those come with the
    // next beat. Only the billing report is answered with totals.
    const bool billing = action == kBillingAction;
    // The report already holds its action and uid. The handler for totals and sendNext are
    // separate, so the queue moves on for consume reports too, which bring no totals.
    api::post(action, report,
              {.networkToast = true, .addsVer = false, .result = api::Result::Any, .onFinished = sendNext},
              [this, billing](const Json::Value& totals) {
                  if (billing) onGoogleBillingResponse(totals);
              });
}

void GameModel::onGoogleBillingResponse(const Json::Value& totals) {
    takePurchaseTotals(totals);
    PlatformHelper::showToast("Purchase success.");
}

// The server sends 0 for the currency that was not bought. A total is read as the heartbeat reads it,
// so that a boolean is none.
void GameModel::takePurchaseTotals(const Json::Value& totals) {
    // These are new totals, not amounts to add. An answer with rmb 500 and money 0 sets the
    // diamonds to 500 and leaves the chips alone.
    if (const auto diamonds = json::findInt(totals, "rmb"); diamonds && *diamonds > 0) rmb = *diamonds;
    if (const auto chips = json::findMoney(totals, "money"); chips && *chips > 0) money = *chips;
    engine::notify(events::kRefreshMyInfo);
}

// The returned advertId is kept as a member, and the order itself makes no toast for its status.
void GameModel::advertOrder(int pos) {
    api::post("AdvertOrder", json::object({{"pos", pos}, {"admod_type", admodType}}), {.statusToast = false},
              [this](const Json::Value& order) { advertId = json::getInt(order, "advert_id"); });
}

// The transaction and receipt are stored for every result, but just a result of 1 goes on to the
// server. orderId must already be set by onPayOrderResponse.
void GameModel::iosPurchaseResult(int result, const std::string& transaction,
                                  const std::string& purchaseReceipt) {
    transactionId = transaction;
    receipt = purchaseReceipt;
    if (result != 1) return;

    PlatformHelper::showToast("Processing purchased order, Please wait...", kLongToast);
    // Saving comes before the request, so the receipt is on the device while the answer is
    // pending. onAppStorePurchaseResponse clears it.
    PlatformHelper::saveStoreChainData(std::to_string(uid), orderId, transactionId, receipt, {});
    api::post("AppStorePurchase",
              json::object({{"receipt", receipt}, {"order", orderId}, {"transactionid", transactionId}}),
              {.addsVer = false,
               .onAnswer = [this](const Json::Value& answer) { onAppStorePurchaseResponse(answer); }});
}

void GameModel::onAppStorePurchaseResponse(const Json::Value& answer) {
    // The result is read ahead of the status check because its transaction id is needed for a
    // refused purchase as well as an accepted one.
    const Json::Value& totals = json::get(answer, "resultMap");
    PlatformHelper::clearStoreChainData();
    PlatformHelper::IOSPayClearId(json::getString(totals, "transactionid"));
    if (!hasGoodStatus(answer)) {
        api::showMessage(answer);
        return;
    }
    takePurchaseTotals(totals);
    PlatformHelper::showToast("Purchase Successful.");
}

void GameModel::requestThirdPay(const std::string& id, int num) {
    // This answer signals success with a boolean "success" instead of a status of 200, so it can't
    // go through postWalletOrder.
    const auto onThirdPayResponse = [](const Json::Value& answer) {
        if (json::getBool(answer, "success")) {
            PlatformHelper::sdkDoForVoid_C("thirdPay", json::get(answer, "resultMap").toStyledString());
        } else {
            api::showMessage(answer);
        }
    };
    // The platform layer names the payment type, and the server receives it with the order.
    const int type = PlatformHelper::sdkDoForInt_C("thirdPayType");
    api::post("store/buy/more",
              json::object({{"id", id}, {"UserKey", userKey}, {"num", num}, {"type", type}}),
              {.addsAction = false,
               .addsUid = false,
               .addsVer = false,
               .tag = "generate_order",
               .onAnswer = onThirdPayResponse});
}

// Returns 1 when the chips fall short, after telling the player, and 0 when they suffice. Holding
// exactly the amount is enough.
int GameModel::checkNoMoney(int amount) const {
    if (money >= amount) return 0;
    PlatformHelper::showToast(fmt::format("金币不足{}，可使用钻石兑换金币", amount));
    return 1;
}

// Same contract as checkNoMoney, counted in diamonds: 1 stands for too few.
int GameModel::checkNoRmb(int amount) const {
    if (rmb >= amount) return 0;
    PlatformHelper::showToast(fmt::format("钻石不足{}个，请购买钻石", amount));
    return 1;
}

void GameModel::listnerPaySucceed(float) {
    money = Utils::Random(0, 100'000);
    engine::notify(events::kRefreshMyInfo);
}

// The fee noted here prices the orders that walletOrder builds, so this has to run before one of
// the wallet payments starts.
void GameModel::requestCZ(int, int, float fee, int, bool) {
    initPhoneData();
    walletPayFee = fee;
}

Json::Value GameModel::walletOrder(int payType) const {
    Json::Value order = json::object({{"total_fee", static_cast<double>(walletPayFee)},
                                      {"pay_type", payType},
                                      {"pos", walletPayPos},
                                      {"channel_id", channelId}});
    // A web page order carries the uid as a field. An app order packs it into "ex_data" along with
    // the fee, pay type and position.
    if (payType == kWalletWebPage) {
        order["uid"] = uid;
    } else {
        order["platform_id"] = "17pay";
        // The dollar signs are plain text to fmt, and the fee gets six decimals: uid 7, fee 10,
        // pay type 2 and position 1 give "$7_$10.000000_$2_$1".
        order["ex_data"] = fmt::format("${}_${:f}_${}_${}", uid, walletPayFee, payType, walletPayPos);
    }
    return order;
}

// The server prepares the payment page, and its address is passed on in the slot that holds the
// partner id for the app.
void GameModel::gotoWxPay() {
    postWalletOrder(
        "PayOrderWapWX", "PayOrderWapWX", walletOrder(kWalletWebPage), [](const Json::Value& order) {
            PlatformHelper::applePay2("h5", json::getString(order, "mweb_url"), "h5", "", "", "", 0);
        });
}

void GameModel::gotoWxPayApp() {
    postWalletOrder("PayOrderWX", "PayOrderWX", walletOrder(kWeChatApp), [](const Json::Value& order) {
        // Captures the order by reference, which is fine because the calls finish before the
        // handler returns.
        const auto text = [&](const char* key) { return json::getString(order, key); };
        PlatformHelper::applePay2("App", text("partnerid"), text("prepayid"), text("noncestr"),
                                  text("package"), text("sign"), json::getInt(order, "timestamp"));
    });
}

// The answer's "form_result" is a page that this platform has no way to show.
void GameModel::gotoAilPayPay() {
    // The empty handler means an accepted order has no further effect here, while a refused one
    // still shows its message.
    postWalletOrder("PayOrderAliWapPay", "PayOrderAliWapPay ", walletOrder(kWalletWebPage), {});
}

void GameModel::gotoAilPayPayApp() {
    // Unlike the other app payment, this one needs just the order's id, name and fee from the
    // server.
    postWalletOrder("PayOrder", "PayOrderAliPay ", walletOrder(kAlipayApp), [](const Json::Value& order) {
        PlatformHelper::applePay1("App", json::getString(order, "order_id"),
                                  json::getString(order, "order_name"), json::getInt(order, "total_fee"));
    });
}
