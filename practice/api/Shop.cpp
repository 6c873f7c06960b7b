/*
 * Sells chips and diamonds in two steps and redeems a gift code. payOrder() records an order with
 * the amounts it will bring, and purchaseBilling() credits it once the store's record names it.
 * Orders live in the buyer's account, so a record that names another player's order finds nothing.
 */
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "practice/api/Actions.h"

namespace practice {
namespace {

constexpr char kGiftCode[] = "WELCOME";
constexpr Money kGiftChips = 25'000;
constexpr int kGiftDiamonds = 10;

constexpr int kDeviceStore = 1;
constexpr int kFirstLargePrice = 10;

struct Goods {
    const char* id;
    int price;
    Money chips;
    int diamonds;
    const char* name = "";
};
// Each row brings either chips or diamonds, with the other at 0; goodsList() relies on this.
constexpr Goods kGoods[] = {
    {"chips_1", 1, 20'000, 0, "20,000 Chips"},
    {"chips_2", 2, 45'000, 0, "45,000 Chips"},
    {"chips_5", 5, 120'000, 0, "1.2 L Chips"},
    {"chips_10", 10, 250'000, 0, "2.5 L Chips"},
    {"chips_20", 20, 600'000, 0, "6 L Chips"},
    {"chips_50", 50, 2'000'000, 0, "2 M Chips"},
    {"diamonds_1", 1, 0, 10},
    {"diamonds_2", 2, 0, 22},
    {"diamonds_5", 5, 0, 60},
    {"diamonds_10", 10, 0, 130},
    {"diamonds_20", 20, 0, 280},
    {"diamonds_50", 50, 0, 750},
};

Json::Value balances(const Account& me) {
    return json::object({{"money", me.money}, {"rmb", me.diamonds}});
}

Reply goodsList(const Request&, Account&) {
    Json::Value lists;
    for (const Goods& goods : kGoods) {
        lists[goods.diamonds > 0 ? "g1_list" : "g2_list"].append(
            json::object({{"goods_id", goods.id},
                          {"price", goods.price},
                          {"property", goods.chips + goods.diamonds},
                          {"p_type", goods.price < kFirstLargePrice ? 1 : 2},
                          {"name", goods.name}}));
    }
    return lists;
}

Reply payOrder(const Request& request, Account& me) {
    const std::string goodsId = request.text("goods_id");
    const Goods* goods = std::ranges::find(kGoods, goodsId, &Goods::id);
    if (goods == std::end(kGoods)) return Refusal("That is not for sale.");
    // The number follows from the count of orders: player 7 with two orders gets "7-3". This stays
    // unique as long as orders are never removed.
    const std::string orderId = fmt::format("{}-{}", me.uid, me.orders.size() + 1);
    // The amounts are copied into the order, so crediting does not consult the goods again.
    me.orders[orderId] = {goods->chips, goods->diamonds};
    return json::object({{"pay_type", kDeviceStore},
                         {"order_id", orderId},
                         {"goods_id", goodsId},
                         {"total_fee", goods->price}});
}

// The store's record is a JSON object that names the order.
Order* reportedOrder(const Request& request, Account& me) {
    // Text that does not parse becomes a null value, so the lookup below fails instead of the
    // request.
    const Json::Value record = json::parseObject(request.text("callback")).value_or(Json::Value());
    const auto found = me.orders.find(json::getString(record, "order_id"));
    return found == me.orders.end() ? nullptr : &found->second;
}

Reply purchaseBilling(const Request& request, Account& me) {
    Order* order = reportedOrder(request, me);
    if (!order) return Refusal("There is no such order.");
    // Marks the order as credited while testing it, so a record reported twice pays once.
    if (std::exchange(order->credited, true)) return Refusal("This purchase has been credited already.");
    me.money += order->chips;
    me.diamonds += order->diamonds;
    return balances(me);
}

Reply purchaseConsume(const Request& request, Account& me) {
    // Changes nothing: the order must exist, but its chips and diamonds are purchaseBilling()'s
    // business.
    if (!reportedOrder(request, me)) return Refusal("There is no such order.");
    return json::object();
}

Reply giftCode(const Request& request, Account& me) {
    if (request.text("gift_id") != kGiftCode) return Refusal("That code is not valid.");
    // The flag is set only once the code has matched, so a wrong guess does not use it up.
    if (std::exchange(me.giftCodeUsed, true)) return Refusal("You have used this code already.");
    me.money += kGiftChips;
    me.diamonds += kGiftDiamonds;
    // Reports both the new totals and what was added: from 1,000 chips and 5 diamonds, the totals
    // are 26,000 and 15.
    return merged(balances(me), {{"add_money", kGiftChips}, {"add_rmb", kGiftDiamonds}});
}

}  // namespace

Actions shopActions() {
    return {{"GiftCodeGet", giftCode},
            {"GoodsList", goodsList},
            {"GooglePurchaseBilling", purchaseBilling},
            {"GooglePurchaseConsume", purchaseConsume},
            {"PayOrder", payOrder}};
}

}  // namespace practice
