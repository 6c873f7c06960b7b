/*
 * Builds the hold'em table's four dialogs: the room menu, the rules picture, the table's figures
 * and the buy-in. The buy-in does the most work: its constructor turns the limits and the balance
 * into a slider counted in big blinds, and after that the slider's change callback keeps the stake
 * and the buttons in step. The less and add buttons move the slider by one step. Joining passes
 * the view and the stake to the callback, remembers the step and closes the dialog.
 */
#include "rooms/texas/TexasPopups.h"

#include <fmt/core.h>

#include <cmath>

#include "Utils/Json.h"
#include "Utils/Saturating.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/texas/TexasHoleCards.h"

using namespace engine;

namespace {

constexpr Size kRulesPicture{1068, 2624};
constexpr Vec2 kBuySlider{957, 430};
constexpr char kBuyPosition[] = "buyinit";
// A pot_limit of -1 stands for no limit and is shown as words instead of an amount.
constexpr int kNoLimit = -1;
// The slider's steps are read back as ints, through a float.
constexpr std::int64_t kMostSteps = 1 << 30;

std::string money(std::int64_t amount) {
    return GameModel::moneyAutoShowAll(amount);
}

}  // namespace

// The base menu is given the function that opens the rules, so the rules page is not built along
// with the menu.
TexasBacklayer::TexasBacklayer() : SeatedRoomMenu(TexasHelplayer::startRoomHelplayer) {}

TexasHelplayer::TexasHelplayer() : RulesPages("ClassicGame/HelpLayer/helpLayer.csb") {
    buildContentView();
}

// The page is as large as the picture, so the list can scroll over its whole height. Items already
// in the list are removed first, which leaves the picture as the only one.
void TexasHelplayer::buildContentView() {
    auto* list = widget<ListView>("ListView_right");
    list->removeAllItems();
    list->setTouchable(true);
    auto* page = make<Panel>(kRulesPicture);
    page->setTouchable(true);
    auto* picture = page->addChild(make<Sprite>("ClassicGame/HelpLayer/texas_help.png"));
    picture->setPosition(page->size().center());
    list->append(page);
    list->jumpToStart();
}

TexasInfolayer::TexasInfolayer(const Json::Value& data)
    : PoppingPopup("ClassicGame/InfoLayer/TexasInfoLayer.csb") {
    button("Button_ok")->setTitle(tr("ok"));
    closeOnTap("Button_ok");
    closeOnTap("Button_close");
    label("Text_title")->setString(tr("poker"));
    label("Text_1")->setString(tr("blinds"));
    label("Text_2")->setString(tr("buy_in"));
    label("Text_3")->setString(tr("pot_limit"));
    // Captures data by reference, which holds because the lambda is used only inside this
    // constructor.
    const auto pair = [&data](const char* low, const char* high) {
        return fmt::format("{}/{}", money(json::getMoney(data, low)), money(json::getMoney(data, high)));
    };
    label("Text_value_1")->setString(pair("small_blind", "big_blind"));
    label("Text_value_2")->setString(pair("small_buyin", "big_buyin"));
    const std::int64_t potLimit = json::getMoney(data, "pot_limit");
    label("Text_value_3")->setString(potLimit == kNoLimit ? tr("poker_no_limit") : money(potLimit));
}

// Does nothing when the dialog is not open.
void TexasInfolayer::stopRoomInfolayer() {
    if (Node* open = kSlot.find()) open->removeFromParent();
}

TexasBuylayer::TexasBuylayer(const Json::Value& data)
    : PoppingPopup("ClassicGame/BuyLayer/BuyLayer.csb"),
      lessButton_(button("Button_less")),
      addButton_(button("Button_add")),
      stakeText_(label("Text_stake")) {
    const auto& model = gameModel();
    label("Text_title")->setString(tr("buy_into_poker_table"));
    button("Button_ok")->setTitle(tr("poker_join_table"));
    label("Text_10")->setString(tr("poker_table_blinds"));
    label("Text_12")->setString(tr("poker_min"));
    label("Text_13")->setString(tr("poker_max"));
    closeOnTap("Button_close");
    onTap("Button_ok", [this] { handlerJoin(); });
    onTap("Button_less", [this] { handlerLess(); });
    onTap("Button_add", [this] { handlerAdd(); });
    label("Text_money")->setString(GameModel::moneyAutoShowAll(model.money));

    // This "seatid" is a view; it is kept only to be handed back to the join callback.
    seatView_ = json::getInt(data, "seatid");
    smallBlind_ = json::getInt(data, "small_blind");
    bigBlind_ = json::getInt(data, "big_blind");
    smallBuyin_ = json::getInt(data, "small_buyin");
    bigBuyin_ = json::getInt(data, "big_buyin");
    label("Text_blind")->setString(fmt::format("{}/{}", money(smallBlind_), money(bigBlind_)));
    label("Text_min")->setString(money(smallBuyin_));
    label("Text_max")->setString(money(bigBuyin_));

    // Without a big blind or a range there is only the least buy-in.
    const bool hasSteps = bigBlind_ > 0 && bigBuyin_ > smallBuyin_;
    // The range is widened to 64 bits before the subtraction, so two distant ints cannot overflow.
    // Buy-ins of 1000 and 5000 with a big blind of 50 give 80 steps. A remainder smaller than one
    // big blind is dropped, so the last step may lie below the largest buy-in.
    const auto steps = hasSteps ? std::min((std::int64_t{bigBuyin_} - smallBuyin_) / bigBlind_, kMostSteps)
                                : std::int64_t{0};
    // Kept as a fraction: with those limits a balance of 2510 reaches 1510 / 50 = 30.2 steps. The
    // clamp below turns a balance under the least buy-in into 0 and a large one into the full 80.
    affordable_ = hasSteps ? static_cast<float>(saturatingSub<std::int64_t>(model.money, smallBuyin_)) /
                                 static_cast<float>(bigBlind_)
                           : 0;
    affordable_ = std::clamp(affordable_, 0.0f, static_cast<float>(steps));
    // The remembered step may be out of reach now: 65 against 30.2 becomes 30, a stake of 1000 +
    // 50 * 30 = 2500. A negative count is raised to 0.
    int start = Utils::getCommonCount(kBuyPosition, kDefaultStart);
    if (static_cast<float>(start) > affordable_) start = static_cast<int>(affordable_);
    start = std::max(start, 0);

    slider_ = root()->addChild(
        make<RangeSlider>("ClassicGame/BuyLayer/buy_slider1.png", "ClassicGame/BuyLayer/buy_slider2.png",
                          "ClassicGame/BuyLayer/buy_slider3.png"),
        2);
    slider_->setPosition(kBuySlider);
    slider_->setRange(0, static_cast<float>(steps));
    slider_->setValue(static_cast<float>(start));
    // Connected after the first value is set, so the stake and the buttons for that value are set
    // by hand below.
    slider_->onChange([this](float value) { consliderBuyCallBack(value); });

    setStake(smallBuyin_ + static_cast<std::int64_t>(bigBlind_) * start);
    lessButton_->setEnabled(start != 0);
    addButton_->setEnabled(static_cast<float>(start) != affordable_);
}

void TexasBuylayer::stopBuylayer() {
    if (Node* open = kSlot.find()) open->removeFromParent();
}

int TexasBuylayer::step() const {
    return static_cast<int>(slider_->value());
}

// The last whole step within reach: 30 for an affordable_ of 30.2.
int TexasBuylayer::top() const {
    return static_cast<int>(affordable_);
}

// The cap matters when the balance is below the least buy-in: step 0 asks for 1000, and a balance
// of 600 makes the stake 600.
void TexasBuylayer::setStake(std::int64_t stake) {
    stake_ = std::min(stake, gameModel().money);
    stakeText_->setString(GameModel::moneyAutoShowAll(stake_));
}

// The thumb goes no further than the balance allows.
void TexasBuylayer::consliderBuyCallBack(float value) {
    // The thumb is put on affordable_ exactly, so if this correction is reported as a change too,
    // it passes the check and does not correct itself again.
    if (value > affordable_) return slider_->setValue(affordable_);
    const int now = static_cast<int>(value);
    setStake(smallBuyin_ + static_cast<std::int64_t>(bigBlind_) * now);
    addButton_->setEnabled(now < top());
    lessButton_->setEnabled(now != 0);
}

// Moves only the slider; the stake for the new step is written in consliderBuyCallBack.
void TexasBuylayer::handlerAdd() {
    const int now = step();
    if (now >= top()) return addButton_->setEnabled(false);
    slider_->setValue(static_cast<float>(now + 1));
    if (top() <= now + 1) addButton_->setEnabled(false);
}

void TexasBuylayer::handlerLess() {
    const int now = step();
    if (now == 0) return lessButton_->setEnabled(false);
    slider_->setValue(static_cast<float>(now - 1));
    if (now - 1 == 0) lessButton_->setEnabled(false);
}

// The slider is read before stopBuylayer, which takes the dialog out of its parent and may destroy
// it, so closing has to stay last. Without a callback the step is still remembered.
void TexasBuylayer::handlerJoin() {
    if (joinCallback_) joinCallback_(seatView_, stake_);
    Utils::setCommonCount(kBuyPosition, step());
    stopBuylayer();
}
