/*
 * Draws the silver and gold cards and handles their purchase, trial and bonus. `initview` reads
 * the model into `Card` snapshots, from which the labels, buttons and tap handlers are set. Each
 * answer is handled in two steps: a static one updates the model without needing the screen, and a
 * second redraws from it through `initview`. A trial takes a detour over a video, whose closing
 * notice starts the exchange.
 */
#include "shop/VipCardLayer.h"

#include <array>

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "shop/ShopLayer.h"
#include "shop/Video.h"

namespace {

enum CardIndex { kSilver = 1, kGold = 2 };
enum BonusState { kBonusWaiting = 1, kBonusTaken = 2 };

constexpr int kSecondsPerDay = 86400;
constexpr int kShopZ = 10;
constexpr size_t kTextBytes = 255;

// Fills the argument into the translated text and cuts the result to 255 bytes.
template <class Argument>
std::string cardText(std::string_view key, Argument argument) {
    return cutToBytes(formatText(tr(key), argument), kTextBytes);
}

// Whole days: a card that ends before tomorrow's midnight is no longer running.
int daysUntil(int endTime) {
    // Counts from the midnight that the helper returns. An end 277,200 seconds after it gives 3
    // days, with the odd five hours dropped; one 36,000 seconds after it gives 0. Ends in the past
    // are raised to 0.
    if (endTime <= 0) return 0;
    return static_cast<int>(
        std::max<std::int64_t>((endTime - Utils::get12inthemorning()) / kSecondsPerDay, 0));
}

// Where each card shows what, and in which texts; the silver card is the week card, the gold one the month
// card.
struct CardFace {
    const char* button;
    const char* remaining;
    const char* side;
    std::array<const char*, 3> info;
    std::array<const char*, 3> infoKeys;
};
// Both cards take their first line from "gold_info1", which receives the number of days;
// `showTerms` swaps it for a trial.
constexpr CardFace kSilverFace{"Button_buywc",
                               "Text_remain_wc",
                               "Image_wcside",
                               {"Text_infowc1", "Text_infowc2", "Text_infowc3"},
                               {"gold_info1", "silver_info2", "silver_info3"}};
constexpr CardFace kGoldFace{"Button_buymc",
                             "Text_remain_mc",
                             "Image_mcside",
                             {"Text_infomc1", "Text_infomc2", "Text_infomc3"},
                             {"gold_info1", "gold_info2", "gold_info3"}};

}  // namespace

// One card as the model has it now.
struct VipCardLayer::Card {
    // The offer is found under "1" or "2", the value of the index as text. Only the silver card
    // can be a trial, and a trial has the price 0 whatever its offer says.
    explicit Card(CardIndex which)
        : index(which),
          offer(json::get(json::get(gameModel().vipcardConf, "config"), std::to_string(which))),
          isTrial(which == kSilver && json::getInt(gameModel().vipcardConf, "free_open") == 1),
          price(isTrial ? 0 : json::getInt(offer, "rmb")),
          daysLeft(daysUntil(which == kSilver ? gameModel().silverMemberTs : gameModel().goldMemberTs)),
          bonusState(which == kSilver ? gameModel().silverMemberGet : gameModel().goldMemberGet) {}

    // A running card comes first, so a trial that has already begun offers its bonus and not
    // another video.
    std::string buttonTitle() const {
        if (daysLeft > 0) return tr("get_bonus");
        if (isTrial) return tr("watch_video");
        return cardText("get_amount_diamonds", GameModel::moneyAutoShowAll(price, 1));
    }

    CardIndex index;
    // Chosen by `index`, which therefore has to be declared before it. It refers to a constant, so
    // copies of a card, as in the tap handlers, may outlive the original.
    const CardFace& face = index == kSilver ? kSilverFace : kGoldFace;
    Json::Value offer;
    bool isTrial;
    int price;
    int daysLeft;
    int bonusState;
};

VipCardLayer::VipCardLayer() : Popup("VipCard/VipLayer.csb") {
    // The exchange for a trial starts here and not at the tap, which just starts the video.
    observe(video::kVipTrialWatched, [this] { exchangeVip(kSilver); });
    closeOnTap();
    initview();
}

void VipCardLayer::initview() {
    const Card silver(kSilver);
    widget("Image_free")->setVisible(silver.isTrial);
    for (const Card& card : {silver, Card(kGold)}) {
        showTerms(card);
        showState(card);
    }
}

void VipCardLayer::showTerms(const Card& card) {
    // The offer gives its duration in seconds: 604,800 becomes 7 days, and part of a day is
    // dropped.
    const int days = json::getInt(card.offer, "times_add") / kSecondsPerDay;
    const std::string bonus = GameModel::moneyAutoShowAll(json::getInt(card.offer, "loginMoney"));
    // A trial describes its duration in its own words.
    label(card.face.info[0])
        ->setString(cardText(card.isTrial ? "silver_info1" : card.face.infoKeys[0], days));
    label(card.face.info[1])->setString(tr(card.face.infoKeys[1]));
    label(card.face.info[2])->setString(cardText(card.face.infoKeys[2], bonus));
}

void VipCardLayer::showState(const Card& card) {
    engine::Label* remaining = label(card.face.remaining);
    remaining->setVisible(card.daysLeft > 0);
    remaining->setString(cardText(card.isTrial ? "free_days_trial" : "remain_days", card.daysLeft));
    widget(card.face.side)->setVisible(card.bonusState == kBonusWaiting);

    // The tap handler keeps a copy of this card, so `initview` has to run after a change in the
    // model; otherwise a tap would go by the old days and price.
    engine::Button* buy = button(card.face.button);
    buy->setTitle(card.buttonTitle());
    buy->setEnabled(card.bonusState != kBonusTaken);
    ::onTap(buy, [this, card] { onButtonCallBack(card); });
}

void VipCardLayer::onButtonCallBack(const Card& card) {
    // The order matters: a running card collects its bonus before price or trial is looked at.
    // With a price of 300 and 200 diamonds, the shop opens and no exchange is sent.
    if (card.daysLeft > 0) {
        getBonusVip(card.index);
    } else if (card.index == kSilver && card.price == 0) {
        video::start(AD_KIND_VIP_TRIAL, AD_POS_VIP_TRIAL);
    } else if (ShopLayer::requireDiamonds(card.price, this, kShopZ)) {
        exchangeVip(card.index);
    }
}

// The video's kind and id go along with every exchange, also one paid for in diamonds.
void VipCardLayer::exchangeVip(int index) {
    api::post("ExchangeVip", video::withProof(json::object({{"index", index}})),
              {.owner = this, .spinner = true, .networkToast = true, .apply = onExchangeVipResponse},
              [this](const Json::Value&) { initview(); });
}

void VipCardLayer::getBonusVip(int index) {
    api::post("GetVipBonus", json::object({{"index", index}}),
              {.owner = this, .spinner = true, .networkToast = true, .apply = takeBonus},
              [this](const Json::Value& result) { onGetVipBonusResponse(result); });
}

// The card is the player's once the server says so, even when the screen closed before the answer.
void VipCardLayer::onExchangeVipResponse(const Json::Value& result) {
    // Writes to the model alone, as there may be no screen left to draw on. `takeBonusStates`
    // comes after the balances because it sends the refresh event.
    GameModel& model = gameModel();
    json::update(model.vipCard, result, "vip_card");
    json::update(model.goldMemberTs, result, "gold_member_ts");
    json::update(model.silverMemberTs, result, "silver_member_ts");
    json::update(model.rmb, result, "rmb");
    takeBonusStates(result);
    PlatformHelper::showToast("Exchange Member Successful.");
}

void VipCardLayer::takeBonus(const Json::Value& result) {
    json::update(gameModel().money, result, "money");
    takeBonusStates(result);
}

// Ends either answer: the lobby redraws its balances and its membership dot from the model.
void VipCardLayer::takeBonusStates(const Json::Value& result) {
    json::update(gameModel().goldMemberGet, result, "gold_member_get");
    json::update(gameModel().silverMemberGet, result, "silver_member_get");
    engine::notify(events::kRefreshMyInfo);
    events::postRedPoint(RED_POINT_VIP);
}

// The animation needs this screen, which is why it is kept apart from `takeBonus`. The redraw then
// shows the bonus state that `takeBonus` put in the model.
void VipCardLayer::onGetVipBonusResponse(const Json::Value& result) {
    GameModel::showMoneyAdd(json::getMoney(result, "add_money"), this);
    initview();
}
