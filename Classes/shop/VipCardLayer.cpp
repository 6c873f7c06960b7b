#include "shop/VipCardLayer.h"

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

template <class Argument>
std::string cardText(std::string_view key, Argument argument) {
    return cutToBytes(formatText(tr(key), argument), kTextBytes);
}

// Whole days: a card that ends before tomorrow's midnight is no longer running.
int daysUntil(int endTime) {
    if (endTime <= 0) return 0;
    return static_cast<int>(
        std::max<std::int64_t>((endTime - Utils::get12inthemorning()) / kSecondsPerDay, 0));
}

}  // namespace

// One card as the model has it now.
struct VipCardLayer::Card {
    explicit Card(CardIndex which)
        : index(which),
          offer(json::get(json::get(gameModel().vipcardConf, "config"), std::to_string(which))),
          isTrial(which == kSilver && json::getInt(gameModel().vipcardConf, "free_open") == 1),
          price(isTrial ? 0 : json::getInt(offer, "rmb")),
          daysLeft(daysUntil(which == kSilver ? gameModel().silverMemberTs : gameModel().goldMemberTs)),
          bonusState(which == kSilver ? gameModel().silverMemberGet : gameModel().goldMemberGet) {}

    // The widgets of the silver (week) card have "wc" in their names, those of the gold (month) card "mc".
    std::string widgetName(std::string_view pattern) const {
        return formatText(pattern, index == kSilver ? "wc" : "mc");
    }

    std::string buttonTitle() const {
        if (daysLeft > 0) return tr("get_bonus");
        if (isTrial) return tr("watch_video");
        return cardText("get_amount_diamonds", GameModel::moneyAutoShowAll(price, 1));
    }

    CardIndex index;
    Json::Value offer;
    bool isTrial;
    int price;
    int daysLeft;
    int bonusState;
};

VipCardLayer::VipCardLayer() : Popup("VipCard/VipLayer.csb") {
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
    const int days = json::getInt(card.offer, "times_add") / kSecondsPerDay;
    const std::string bonus = GameModel::moneyAutoShowAll(json::getInt(card.offer, "loginMoney"));
    label(card.widgetName("Text_info%s1"))
        ->setString(cardText(card.isTrial ? "silver_info1" : "gold_info1", days));
    label(card.widgetName("Text_info%s3"))
        ->setString(cardText(card.index == kSilver ? "silver_info3" : "gold_info3", bonus));
}

void VipCardLayer::showState(const Card& card) {
    engine::Label* remaining = label(card.widgetName("Text_remain_%s"));
    remaining->setVisible(card.daysLeft > 0);
    remaining->setString(cardText(card.isTrial ? "free_days_trial" : "remain_days", card.daysLeft));
    widget(card.widgetName("Image_%sside"))->setVisible(card.bonusState == kBonusWaiting);

    engine::Button* buy = button(card.widgetName("Button_buy%s"));
    buy->setTitle(card.buttonTitle());
    buy->setEnabled(card.bonusState != kBonusTaken);
    ::onTap(buy, [this, card] { onButtonCallBack(card); });
}

void VipCardLayer::onButtonCallBack(const Card& card) {
    if (card.daysLeft > 0) {
        getBonusVip(card.index);
    } else if (card.index == kSilver && card.price == 0) {
        video::start(AD_KIND_VIP_TRIAL, AD_POS_VIP_TRIAL);
    } else if (ShopLayer::requireDiamonds(card.price, this, kShopZ)) {
        exchangeVip(card.index);
    }
}

void VipCardLayer::exchangeVip(int index) {
    api::post("ExchangeVip", video::withProof(json::object({{"index", index}})),
              {.owner = this, .spinner = true, .networkToast = true},
              [this](const Json::Value& result) { onExchangeVipResponse(result); });
}

void VipCardLayer::getBonusVip(int index) {
    api::post("GetVipBonus", json::object({{"index", index}}),
              {.owner = this, .spinner = true, .networkToast = true},
              [this](const Json::Value& result) { onGetVipBonusResponse(result); });
}

void VipCardLayer::onExchangeVipResponse(const Json::Value& result) {
    GameModel& model = gameModel();
    model.vipCard = json::getInt(result, "vip_card");
    model.goldMemberTs = json::getInt(result, "gold_member_ts");
    model.silverMemberTs = json::getInt(result, "silver_member_ts");
    model.rmb = json::getInt(result, "rmb");
    takeBonusStates(result);
    PlatformHelper::showToast("Exchange Member Successful.");
}

void VipCardLayer::onGetVipBonusResponse(const Json::Value& result) {
    GameModel::showMoneyAdd(json::getMoney(result, "add_money"), this);
    gameModel().money = json::getMoney(result, "money");
    takeBonusStates(result);
}

// Ends either answer: the lobby and both cards are redrawn from the model.
void VipCardLayer::takeBonusStates(const Json::Value& result) {
    gameModel().goldMemberGet = json::getInt(result, "gold_member_get");
    gameModel().silverMemberGet = json::getInt(result, "silver_member_get");
    engine::notify(events::kRefreshMyInfo);
    events::postRedPoint(RED_POINT_VIP);
    initview();
}
