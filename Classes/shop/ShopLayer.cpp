/*
 * Runs the shop pop-up: it shows one of three pages, starts orders and redeems gift codes.
 * Entering it leads to the free-chips page alone when the shop is not open, to the goods already
 * in the model, or to a request for them. On Android, fetched goods may first wait for the store's
 * price texts, which arrive as notifications while a timer judges when they have ended. Both
 * outcomes finish in `showView`, which draws from `page_`. Balances are read from the model, so it
 * has to be updated before the refresh event is sent.
 */
#include "shop/ShopLayer.h"

#include <array>

#include "Utils/Format.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/Loading.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "shop/StorePrices.h"

using engine::Label;
using engine::ListView;
using engine::Node;

namespace {

struct Tab {
    ShopPage page;
    const char* button;
    const char* panel;
};
constexpr Tab kTabs[] = {{SHOP_CHIPS, "Button_chips", "Panel_1"},
                         {SHOP_DIAMONDS, "Button_diamonds", "Panel_2"},
                         {SHOP_FREE_CHIPS, "Button_free_chips", "Panel_3"}};

// Both action names serve twice, for the request and for dropping its spinner in `close`, so the
// two uses have to stay the same.
constexpr char kGoodsAction[] = "GoodsList";
constexpr char kGiftCodeAction[] = "GiftCodeGet";
constexpr char kChipGoods[] = "g2_list";
constexpr char kDiamondGoods[] = "g1_list";

// Fractions of the list's size.
constexpr engine::Vec2 kSlots[] = {{0.175f, 0.75f}, {0.5f, 0.75f}, {0.825f, 0.75f},
                                   {0.175f, 0.25f}, {0.5f, 0.25f}, {0.825f, 0.25f}};
constexpr size_t kLabelBytes = 31;
constexpr size_t kShortestCode = 3;

constexpr char kWaitTimer[] = "onWaitDetailsAction";
constexpr int kLongestWaitTicks = 20;
// The store names its prices one by one; this much silence means that it has finished.
constexpr int kQuietTicks = 2;

// How the two goods pages differ.
struct Shelf {
    PayPos pos;
    // For "p_type" 1, and for any other.
    std::array<const char*, 2> pictures;
    const char* logName;
    std::string (*caption)(const Json::Value& entry);
};

std::string chipsCaption(const Json::Value& entry) {
    return json::getString(entry, "name");
}

std::string diamondsCaption(const Json::Value& entry) {
    return cutToBytes(fmt::format("{} {}", json::getInt(entry, "property"), tr("diamonds")), kLabelBytes);
}

// Empty outside Android, which sends `priceText` to the price in the goods list.
std::string getskuDetails(const std::string& productId) {
    return gameModel().deviceMode == DEVICE_ANDROID ? storePrices::find(productId) : "";
}

// The store's own text wins and is returned uncut. Without one, a price of 5 becomes "USD$5" and
// the translated "buy", cut to 31 bytes.
std::string priceText(const Json::Value& entry) {
    std::string stored = getskuDetails(json::getString(entry, "goods_id"));
    if (!stored.empty()) return stored;
    return cutToBytes(fmt::format("USD${} {}", json::getInt(entry, "price"), tr("buy")), kLabelBytes);
}

void buy(const Shelf& shelf, const Json::Value& entry, int index) {
    const int price = json::getInt(entry, "price");
    debugLog("{} tag:{} property:{} price:{}", shelf.logName, index, json::getInt(entry, "property"), price);
    gameModel().requestPay(price, shelf.pos, gameModel().deviceMode, json::getString(entry, "goods_id"));
}

Node* makeGoods(const Shelf& shelf, const Json::Value& entry, int index) {
    Node* node = engine::loadLayout("Store/GoodsNode.csb");
    auto* button = node->child<engine::Button>("Button_1");
    button->setTag(index);
    // The handler holds copies of the shelf and the entry, so a tap does not depend on the goods
    // list that the row was built from.
    onTap(button, [shelf, entry, index] { buy(shelf, entry, index); });
    button->child<engine::Sprite>("Image_goods")
        ->setPicture(shelf.pictures[json::getInt(entry, "p_type") == 1 ? 0 : 1]);
    button->child<Label>("Text_get")->setString(shelf.caption(entry));
    button->child<Label>("Text_price")->setString(priceText(entry));
    return node;
}

// Lays the goods out six to a panel, each panel as large as the list. Index 7 gives slot 1, the
// upper middle of the second panel. Slot 0 comes round first at index 0, so `item` is set before
// it is used, and an empty list appends no panel.
void fillShelf(ListView* list, const Shelf& shelf, const Json::Value& entries) {
    const engine::Size size = list->size();
    Node* item = nullptr;
    for (int index = 0; const Json::Value& entry : entries) {
        const size_t slot = index % std::size(kSlots);
        if (slot == 0) item = list->append(engine::make<engine::Panel>(size));
        item->addChild(makeGoods(shelf, entry, index++))
            ->setPosition({kSlots[slot].x * size.width, kSlots[slot].y * size.height});
    }
}

// Names just the amounts above zero. With 0 chips and 20 diamonds the separator is left out, and
// with neither there is no toast.
void announceGift(int chips, int diamonds) {
    std::string gift;
    if (chips > 0) gift = fmt::format("{} {}", GameModel::moneyAutoShowAll(chips), tr("chips"));
    if (diamonds > 0) gift += fmt::format("{}{} {}", gift.empty() ? "" : ", ", diamonds, tr("diamonds"));
    if (!gift.empty()) PlatformHelper::showToast(fmt::format("{} {}", tr("get"), gift));
}

bool needsStorePrices() {
    return gameModel().deviceMode == DEVICE_ANDROID && !storePrices::areFresh();
}

// The goods stay for later openings, also when this one closed before they came; but goods that still
// need the store's prices wait for an open shop, since only the answer's own shop asks the store.
void keepGoods(const Json::Value& goods) {
    // Were such goods kept here, the next opening would find them in the model and build its pages
    // without asking the store. Left out, they make that opening fetch again.
    if (!needsStorePrices()) gameModel().goodsList = goods;
}

}  // namespace

ShopLayer::ShopLayer(int page) : Popup("Store/StoreLayer.csb", {.springsOpen = false}), page_(page) {
    button("Button_back")->onClick([this] { close(); });
    for (const Tab& tab : kTabs) {
        onTap(tab.button, [this, chosen = tab.page] {
            page_ = chosen;
            showView();
        });
    }
    observe(events::kRefreshMyInfo, [this] { RefreshMyInfo(); });
    // Listening starts in the constructor, before `onEnter` can lead to a price request, so that
    // the first answers are heard too.
    observe("Google_skuDetails", [this](const engine::Notification& detail) {
        notifiPurchasesskuDetails(detail.text.value_or(""));
    });
    RefreshMyInfo();
}

// Compares and takes nothing: a player with 100 diamonds passes a price of 100, and the caller
// still has to spend them.
bool ShopLayer::requireDiamonds(int price, Node* parent, int z) {
    if (gameModel().rmb >= price) return true;
    PlatformHelper::showToast(tr("not_enough_diamonds"));
    parent->addChild(create(SHOP_DIAMONDS), z);
    return false;
}

// An empty list in the model counts as not fetched yet. The pages are built from the copy in
// `goods_`, so it has to be filled before `buildAllPages`.
void ShopLayer::onEnter() {
    if (gameModel().shopOpen != 1) {
        buildFreeChipsOnly();
    } else if (gameModel().goodsList.empty()) {
        getGoodslist();
    } else {
        goods_ = gameModel().goodsList;
        buildAllPages();
    }
}

// The callback hears of the closing while the pop-up still stands. The requests themselves are not
// called off here, just their spinners; their `apply` handlers use no member of the shop and can
// still book goods or a gift.
void ShopLayer::close() {
    if (callback_) callback_(kClosed);
    Sound::playChickEffect();
    stopWaiting();
    for (const char* action : {kGoodsAction, kGiftCodeAction}) api::dropSpinner(action);
    Popup::close();
}

void ShopLayer::RefreshMyInfo() {
    label("Text_money")->setString(GameModel::moneyShowAll(gameModel().money));
    label("Text_diamond")->setString(GameModel::moneyShowAll(gameModel().rmb, 1));
}

// The answer is handled in two steps: `keepGoods` needs no shop, while the second handler works on
// this one and builds its pages.
void ShopLayer::getGoodslist() {
    api::post(kGoodsAction, {}, {.owner = this, .spinner = true, .apply = keepGoods},
              [this](const Json::Value& goods) { onGoodsListResponse(goods); });
}

void ShopLayer::onGoodsListResponse(const Json::Value& goods) {
    // Also fills the model in the case that `keepGoods` passed over, now that this shop is there
    // to ask for the prices.
    gameModel().goodsList = goods_ = goods;
    if (gameModel().deviceMode == DEVICE_ANDROID) {
        requestskuDetailsList();
    } else if (gameModel().deviceMode == DEVICE_IOS) {
        buildAllPages();
    }
}

// Fresh prices skip the wait. Otherwise the ids of both lists are handed over one at a time, and a
// single request follows once the last is in.
void ShopLayer::requestskuDetailsList() {
    if (storePrices::areFresh()) return buildAllPages();
    for (const char* list : {kDiamondGoods, kChipGoods}) {
        for (const Json::Value& entry : json::getArray(goods_, list)) {
            PlatformHelper::sdkDoForVoid_C("insertGoodlist", json::getString(entry, "goods_id"));
        }
    }
    PlatformHelper::sdkDoForVoid_C("requestGoodlist");
    // Empty, not 0: the quiet count must not start before a first price has come, or a slow store
    // would be taken for a finished one.
    ticksSinceDetail_.reset();
    waitSpinner_ = Loading::startLoading();
    schedule(kWaitTimer, 1, [this](float) { onWaitDetailsAction(); });
}

// Text that cannot be parsed leaves the quiet count running. Any parsed detail sets it back to 0,
// even one whose id the price store refuses.
void ShopLayer::notifiPurchasesskuDetails(const std::string& text) {
    const auto detail = json::parseObject(text);
    if (!detail) {
        engine::log("reader parse error.");
        return;
    }
    storePrices::remember(json::getString(*detail, "productId"), json::getString(*detail, "price"));
    ticksSinceDetail_ = 0;
}

// A price sets the quiet count to 0, the next tick makes it 1 and the one after that 2, which
// builds the pages; a further price in between starts it again. The limit is checked first, so
// tick 20 ends the wait in any case and leaves the free-chips page.
void ShopLayer::onWaitDetailsAction() {
    if (++waitTicks_ >= kLongestWaitTicks) {
        stopWaiting();
        buildFreeChipsOnly();
    } else if (ticksSinceDetail_ && ++*ticksSinceDetail_ == kQuietTicks) {
        stopWaiting();
        buildAllPages();
    }
}

// Emptying `waitSpinner_` lets this run again, as when the shop closes after the wait has ended,
// without removing a spinner twice.
void ShopLayer::stopWaiting() {
    unschedule(kWaitTimer);
    if (Node* spinner = std::exchange(waitSpinner_, nullptr)) spinner->removeFromParent();
}

void ShopLayer::buildAllPages() {
    initGoldView();
    initDiamondView();
    initCannonView();
    showView();
}

void ShopLayer::buildFreeChipsOnly() {
    // Overrides the page asked for, since the goods pages have not been filled and `showView`
    // would otherwise show an empty one.
    page_ = SHOP_FREE_CHIPS;
    initCannonView();
    showView();
}

void ShopLayer::initGoldView() {
    // Both goods panels call their list "ListView_1", so it is looked up inside its own panel.
    fillShelf(widget("Panel_1")->child<ListView>("ListView_1"),
              {PAY_POS_CHIPS,
               {"Store/shop_chips_1.png", "Store/shop_chips_2.png"},
               "btnMoneyBuyCallback",
               chipsCaption},
              json::getArray(goods_, kChipGoods));
}

void ShopLayer::initDiamondView() {
    fillShelf(widget("Panel_2")->child<ListView>("ListView_1"),
              {PAY_POS_DIAMONDS,
               {"Store/shop_diamond_1.png", "Store/shop_diamond_2.png"},
               "btnDiamondsBuyCallback",
               diamondsCaption},
              json::getArray(goods_, kDiamondGoods));
}

void ShopLayer::initCannonView() {
    onTap("Button_get", [this] { getChipsByLuckcode(); });
    // The address is read from the model at the tap, not when the page is built.
    onTap("Button_facebook", [] { PlatformHelper::openUrl(gameModel().fbHomepageUrl); });
}

// The shown page's button is disabled and the others are enabled, so `page_` has to be set before
// the call.
void ShopLayer::showView() {
    for (const Tab& tab : kTabs) {
        button(tab.button)->setEnabled(tab.page != page_);
        widget(tab.panel)->setVisible(tab.page == page_);
    }
}

void ShopLayer::getChipsByLuckcode() {
    const std::string& code = codeField_->text();
    // Counts bytes: two are refused as too short and three are sent. An empty field gets its own
    // wording.
    if (code.size() < kShortestCode) {
        PlatformHelper::showToast(tr("luck_code_1") + tr(code.empty() ? "not_be_empty" : "length_too_short"));
        return;
    }
    api::post(kGiftCodeAction, json::object({{"gift_id", code}}),
              {.owner = this, .spinner = true, .apply = onGiftCodeGetResponse},
              [this](const Json::Value&) { codeField_->setText(""); });
}

// A redeemed code is spent, so its gift is told and booked whether or not the shop is still open.
void ShopLayer::onGiftCodeGetResponse(const Json::Value& result) {
    // The added amounts serve the toast alone; the balances come from the answer's totals. The
    // event goes last because its listeners, such as an open shop, read the model.
    announceGift(json::getInt(result, "add_money"), json::getInt(result, "add_rmb"));
    json::update(gameModel().money, result, "money");
    json::update(gameModel().rmb, result, "rmb");
    engine::notify(events::kRefreshMyInfo);
}
