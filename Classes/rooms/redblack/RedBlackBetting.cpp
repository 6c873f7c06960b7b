/*
 * Runs the betting of a round: the chip buttons, the requests, the server's answers and live
 * totals, the flying chips, and the clock and banners. A tap on an area only sends a request; the
 * amounts on the table change when a confirmation or a live update arrives. Both store into the
 * same area totals and seat amounts, which is how a bet already drawn is told from a new one. The
 * server's ready, start and stop messages set phase_, and a bet goes out only in the betting
 * phase.
 */
#include <fmt/core.h>

#include <span>

#include "Utils/Saturating.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"
#include "rooms/common/Effects.h"
#include "rooms/redblack/RBRoomPopups.h"
#include "rooms/redblack/RedBlackRoom.h"

using namespace engine;

namespace {

constexpr std::string_view kClockTimer = "updateClock";
constexpr std::string_view kTipTimer = "updateTip";
constexpr int kWindow = 5;
constexpr int kFirstWindowEnd = 5;
constexpr int kChipZ = 1000;
constexpr float kChipFlight = 0.5f;
// However large an amount, its flight stays a sight and not a hang.
constexpr int kMostChipsInFlight = 100;
constexpr int kStopTipSeconds = 3;
constexpr int kBigTipZ = 99;
constexpr float kAlertDelay = 1.2f;
constexpr float kStartBlinkSeconds = 2;
constexpr Vec2 kOwnPoint{80, 70};
constexpr float kLiftedBy = 100;

struct Scatter {
    int dx;
    int dy;
};
// By landing spot 5, 6 and 7.
constexpr std::array<Scatter, 3> kHandScatter{{{200, 60}, {100, 75}, {150, 75}}};
constexpr std::array<Scatter, 3> kBonusScatter{{{125, 75}, {125, 75}, {225, 75}}};

// Finds the first of five neighbouring chips, so that the dearest chip the player can pay comes
// last, though the window never starts before the first chip. With 250,000 the loop stops at end
// 6, as 1M is too dear, and returns 1: the chips 500 to 1L. From 1B on it returns 6.
int windowStart(std::int64_t money) {
    for (int end = kFirstWindowEnd; end < static_cast<int>(RB_CHIP_VALUES.size()); ++end) {
        if (money < RB_CHIP_VALUES[end].amount) return end - kWindow;
    }
    return static_cast<int>(RB_CHIP_VALUES.size()) - kWindow;
}

const char* refusalKey(int code) {
    switch (code) {
        case 101: return "rb_tip_message_1";
        case 103: return "rb_tip_message_2";
        case 105: return "rb_tip_message_3";
        default: return nullptr;
    }
}

// The last bets are the server's totals, so their sum stops at the end of the range.
std::int64_t sumOf(std::span<const std::int64_t> amounts) {
    std::int64_t total = 0;
    for (const std::int64_t amount : amounts) total = saturatingAdd(total, amount);
    return total;
}

}  // namespace

void RedBlackRoom::getBets(int mode) {
    const std::int64_t money = gameModel().money;
    const int start = windowStart(money);
    betIndex_ = -1;
    for (int index = 0; index < kChipButtons; ++index) {
        betValues_[index] = RB_CHIP_VALUES[start + index].amount;
        chipButtons_[index]->setTitle(getBetName(betValues_[index]));
        if (betValues_[index] > money) continue;
        // Mode 1 ends on the dearest chip within the balance, any other mode on the cheapest. With
        // 3,000 the window starts at 100, so mode 1 picks index 2, the 1K, and the others index 0.
        // Below 100 nothing fits, betIndex_ stays -1 and all buttons go off.
        if (mode == 1 || betIndex_ < 0) betIndex_ = index;
    }
    setBetBtnState();
}

std::string RedBlackRoom::getBetName(std::int64_t amount) {
    for (const ChipValue& chip : RB_CHIP_VALUES) {
        if (chip.amount == amount) return chip.label;
    }
    return {};
}

void RedBlackRoom::setBetBtnState() {
    const std::int64_t money = gameModel().money;
    for (int index = 0; index < kChipButtons; ++index) {
        // The balance is checked anew on each call, so a chip that has come out of reach goes off
        // while the window stays as it was.
        const bool usable = betIndex_ >= 0 && money >= betValues_[index];
        chipButtons_[index]->setEnabled(usable);
        chipButtons_[index]->setHighlighted(usable && index == betIndex_);
    }
}

void RedBlackRoom::onBtnBetChicked(int index) {
    betIndex_ = index;
    Sound::playChickEffect();
    setBetBtnState();
}

// Nothing is taken or drawn before the server confirms.
void RedBlackRoom::onBtnTableChicked(int area) {
    // betIndex_ is -1 while the balance pays for no chip, so this check also keeps betValues_ from
    // being read out of range.
    if (phase_ != RB_PHASE_BETTING || !areaOf(area) || betIndex_ < 0 || betIndex_ >= kChipButtons) return;
    Sound::playChickEffect();
    sendBetReq(area, betValues_[betIndex_]);
}

void RedBlackRoom::onXuyaBtnOnclick() {
    if (phase_ != RB_PHASE_BETTING || roundBetCount_ != 0) return;
    // Goes off before the answers come, because roundBetCount_ rises only with a confirmation and
    // a second tap would still pass the check above.
    repeatButton_->setEnabled(false);
    const std::int64_t total = sumOf(lastBets_);
    // All or nothing: with last bets of 500 and 1,000 and a balance of 1,200, neither is sent.
    if (gameModel().money < total) return PlatformHelper::showToast("coin too less.", 0);
    for (int area = 0; area < kAreaCount; ++area) {
        if (lastBets_[area] >= 1) sendBetReq(area, lastBets_[area]);
    }
}

void RedBlackRoom::sendBetReq(int area, std::int64_t amount) {
    // "my_money" carries the stake of this bet, not the balance.
    send(RB_CLIENT_BET_REQ,
         json::object(
             {{"action", RB_ACTION_BET}, {"seatid", area}, {"my_money", static_cast<double>(amount)}}));
}

void RedBlackRoom::handler_server_game_preready_bc(Message) {
    phase_ = RB_PHASE_WAITING;
    resetDataAndView();
    tipLeft_ = readyTime_;
    startTip(tr("rb_tip_message_4"));
    showBigTip(0);
}

void RedBlackRoom::handler_server_start_bet_bc(Message message) {
    debugLog("handler_server_start_bet_bc");
    phase_ = RB_PHASE_BETTING;
    tipLeft_ = bettingTime_;
    startTip(tr("rb_start_bet"));
    startClock(bettingTime_);
    resetRedBlackCrad(false);
    sendCardAmin();
    after(kAlertDelay, [] {
        Sound::playEffect("Sound/tishi.mp3");
        fx::vibrate(0.2f);
    });
    showAreaBlink(json::getArray(message, "seatids"), kStartBlinkSeconds);

    // A count of zero makes the next confirmation start a new set of last bets. Until then
    // lastBets_ holds the earlier ones, which the repeat button offers if the balance covers them
    // all.
    roundBetCount_ = 0;
    const std::int64_t total = sumOf(lastBets_);
    if (hasBetBefore_ && total >= 1 && gameModel().money >= total) repeatButton_->setEnabled(true);
}

void RedBlackRoom::handler_server_stop_bet_bc(Message message) {
    phase_ = RB_PHASE_STOPPED;
    tipLeft_ = kStopTipSeconds;
    startTip(tr("rb_stop_bet"));
    for (Message bet : json::elements(json::get(message, "bets"))) {
        const auto area = areaOf(seatOf(bet));
        const auto total = json::findMoney(bet, "bet_money");
        // An entry without a known area or an amount leaves the earlier total standing; it is not
        // read as zero.
        if (!area || !total) continue;
        areaTotals_[*area] = *total;
        setTableMoney(*area, -1, *total);
    }
}

// The seats' chips fly by how much each seat's amount has grown; what the totals grew by beyond that
// came from players without a seat.
void RedBlackRoom::handler_server_active_update_bc(Message message) {
    // Say a seat's amount on an area grows from 1,000 to 3,000 and the area's total from 5,000 to
    // 9,000. The first loop sends 2,000 from the seat and notes it here; the second finds a growth
    // of 4,000 and sends the other 2,000 from the seatless players. The sides must therefore be
    // read before the bets.
    Amounts seatGrowth{};
    for (Message entry : json::elements(json::get(message, "sides"))) {
        updatePlayerMoney(entry);
        const auto side = sideOf(seatOf(entry, "side_id"));
        if (!side) continue;
        const Json::Value& amounts = json::getArray(entry, "bet_money");
        for (int area = 0; area < std::min<int>(kAreaCount, amounts.size()); ++area) {
            const auto amount = json::findMoneyAt(amounts, area);
            if (!amount) continue;
            std::int64_t& stored = seatAreaBets_[*side][area];
            const std::int64_t growth = saturatingSub(*amount, stored);
            // The own side is left out, as its chips fly when its bet is confirmed; its amount is
            // still stored below.
            if (*side != mySideId_ && growth >= 1) {
                seatGrowth[area] = saturatingAdd(seatGrowth[area], growth);
                moveBetAction(*side, area, json::getInt(entry, "uid"), growth);
                Sound::playEffect("Sound/otherbet.mp3");
            }
            // Stored even when it fell, so that the next growth is measured from the server's
            // latest figure.
            stored = *amount;
        }
    }
    for (Message bet : json::elements(json::get(message, "bets"))) {
        const auto area = areaOf(seatOf(bet));
        const auto known = json::findMoney(bet, "bet_money");
        if (!area || !known) continue;
        const std::int64_t total = *known;
        setTableMoney(*area, -1, total);
        const std::int64_t growth = saturatingSub(total, areaTotals_[*area]);
        if (growth >= 1) {
            // A rest of zero or less makes moveBetAction() draw nothing.
            moveBetAction(kOtherSeatless, *area, -1, saturatingSub(growth, seatGrowth[*area]));
            Sound::playEffect("Sound/otherbet.mp3");
        }
        areaTotals_[*area] = total;
    }
}

void RedBlackRoom::handler_server_bet_succ_uc(Message message) {
    debugLog("handler_server_bet_succ_uc");
    const int side = seatOf(message, "side_id");
    const auto money = json::findMoney(message, "money");
    // Somebody else's bet reaches the table through the live totals.
    if (!isMine(message)) {
        if (sideOf(side)) updatePlayerMoney(side, money);
        return;
    }
    refreshMyNode(money);
    if (side >= 0) updatePlayerMoney(side, money);
    const auto area = areaOf(seatOf(message));
    if (!area) return;
    const std::int64_t bet = json::getMoney(message, "buy_bet");
    // Totals that the confirmation leaves out stay as the table knows them.
    json::update(areaTotals_[*area], message, "bet_money");
    json::update(myAreaBets_[*area], message, "buy_total_bet");
    const std::int64_t ownTotal = myAreaBets_[*area];
    setTableMoney(*area, ownTotal, areaTotals_[*area]);
    moveBetAction(side, *area, json::getInt(message, "uid"), bet);
    if (sideOf(side) && side == mySideId_) {
        seatAreaBets_[side][*area] = ownTotal;
        updatePlayerMoney(side, money);
    }

    Sound::playEffect("Sound/mybet.mp3");
    hasBetBefore_ = true;
    auto& model = gameModel();
    // The first confirmation of a round drops the earlier bets, so lastBets_ holds one round only,
    // and it counts the round once for the task.
    if (++roundBetCount_ == 1) {
        lastBets_ = {};
        model.onTaskStatis(TASK_PLAY_ROUND, 1);
    }
    // The area's own total, not this single bet: when 100 and then 500 are reported as 600, the
    // repeat button later sends 600 in one request.
    lastBets_[*area] = ownTotal;
    repeatButton_->setEnabled(false);
    model.onTaskStatis(TASK_BET_CHIPS, bet);
}

void RedBlackRoom::handler_server_bet_err_uc(Message message) {
    const int code = json::getInt(message, "code");
    debugLog("handler_server_bet_err_uc error_code:{}", code);
    const char* key = refusalKey(code);
    PlatformHelper::showToast(key ? tr(key) : std::string(), 0);
}

void RedBlackRoom::resetTableView() {
    for (int area = 0; area < kAreaCount; ++area) setTableMoney(area, 0, 0);
}

void RedBlackRoom::updateTableView() {
    for (int area = 0; area < kAreaCount; ++area) setTableMoney(area, myAreaBets_[area], areaTotals_[area]);
}

// A negative own amount leaves the player's label alone, for callers that know only the area's
// total.
void RedBlackRoom::setTableMoney(int area, std::int64_t own, std::int64_t total) {
    Node* panel = areaMoneyPanels_[area];
    panel->child<Label>("Image_total_money_bg/Text_money")->setString(GameModel::moneyAutoShowAll(total));
    if (own >= 0)
        panel->child<Label>("Image_my_money_bg/Text_money")->setString(GameModel::moneyAutoShowAll(own));
}

// The amount goes as the fewest chips, largest first; a rest below the smallest chip is not shown.
void RedBlackRoom::moveBetAction(int origin, int area, int uid, std::int64_t amount) {
    if (!areaOf(area)) return;
    if (!sideOf(origin) && origin != kOwnSeatless) origin = kOtherSeatless;
    int flying = 0;
    // 3,600 flies as three 1K, one 500 and one 100. There is no 50K chip, so 50,000 flies as five
    // 10K.
    for (auto chip = RB_CHIP_VALUES.rbegin(); chip != RB_CHIP_VALUES.rend() && amount > 0; ++chip) {
        const std::int64_t count = amount / chip->amount;
        amount -= count * chip->amount;
        // The count of flying chips runs on across the chip values, so the cap of 100 holds for
        // the whole amount and not for each value.
        for (std::int64_t made = 0; made < count && flying < kMostChipsInFlight; ++made, ++flying) {
            createBet(origin, area, uid, getBetImagePath(chip->amount));
        }
    }
}

void RedBlackRoom::createBet(int origin, int area, int uid, const std::string& frameName) {
    if (frameName.empty()) return;
    auto* chip = panelBet_->addChild(make<Sprite>(frameName), kChipZ);
    chip->setName(std::to_string(uid));
    chip->setPosition(getMoveBetPt(origin, false));
    chip->run(act::moveTo(kChipFlight, getEndPt(area)));
    // Negative origins share one slot, since they cannot serve as an index. clearBetJetton() goes
    // by these lists, so a chip missing from them would stay on the table.
    chipSprites_[origin >= 0 ? origin : kSeatlessSlot][area].push_back(chip);

    if (sideOf(origin)) {
        Node* head = seat(origin).part("Image_head");
        head->run(act::sequence(act::scaleTo(0.4f, 1.1f), act::scaleTo(0.4f, 1)));
    } else if (origin == kOwnSeatless) {
        myHead_->run(act::sequence(act::scaleTo(0.4f, 0.8f), act::scaleTo(0.4f, 0.7f)));
    }
}

Vec2 RedBlackRoom::getMoveBetPt(int origin, bool lifted) const {
    if (sideOf(origin)) return seat(origin).position() - Vec2{0, lifted ? kLiftedBy : 0};
    // Sides have returned above, so this matches only while the player himself has no seat.
    if (origin == mySideId_) return kOwnPoint;
    Node* chat = panelBtn_->findChild("Button_chat");
    return chat ? chat->position() : Vec2{};
}

Vec2 RedBlackRoom::getEndPt(int area) const {
    // The spot picks both the landing panel and the scatter, whose index is the spot less 5. Spot
    // 6 of a hand area lands within 100 across and 75 up or down of "Panel_btn_6"; in the bonus
    // area it is 125 across.
    const int spot = Utils::Random(5, 7);
    const Scatter scatter = (area == RB_AREA_BONUS ? kBonusScatter : kHandScatter)[spot - 5];
    const Vec2 centre = areaPanels_[area]->child(fmt::format("Panel_btn_{}", spot))->position();
    return centre + Vec2{static_cast<float>(Utils::Random(-scatter.dx, scatter.dx)),
                         static_cast<float>(Utils::Random(-scatter.dy, scatter.dy))};
}

std::string RedBlackRoom::getBetImagePath(std::int64_t amount) {
    const std::string label = getBetName(amount);
    return label.empty() ? std::string() : fmt::format("Common/{}.png", label);
}

void RedBlackRoom::clearBetJetton() {
    for (auto& slot : chipSprites_) {
        for (ChipList& chips : slot) {
            for (Sprite* chip : chips) chip->removeFromParent();
            // Emptied together with the removal, so that no list points to a chip that has left
            // the table.
            chips.clear();
        }
    }
}

void RedBlackRoom::startClock(int seconds) {
    clockLeft_ = seconds;
    if (seconds > 0) {
        clockText_->setString(std::to_string(seconds));
        clockImage_->setVisible(true);
        schedule(kClockTimer, 1, [this](float) { updateClock(); });
    }
    tipButton_->setVisible(false);
}

void RedBlackRoom::stopClock() {
    unschedule(kClockTimer);
    clockLeft_ = 0;
    clockImage_->setVisible(false);
    clockText_->setString("0");
    tipButton_->setVisible(true);
}

void RedBlackRoom::updateClock() {
    // Zero is shown for a whole tick before the clock goes: a start at 5 shows 5 down to 0 and
    // stops on the sixth tick.
    if (--clockLeft_ < 0) return stopClock();
    clockText_->setString(std::to_string(clockLeft_));
    if (clockLeft_ >= 1 && clockLeft_ <= 3) Sound::playEffect("Sound/clock.mp3");
    if (clockLeft_ == 0) Sound::playEffect("Sound/turn.mp3");
}

// The banner stays for the count that the caller has set, and one tick more.
void RedBlackRoom::startTip(const std::string& text) {
    unschedule(kTipTimer);
    // A count of zero would hide the banner on the first tick.
    if (tipLeft_ == 0) tipLeft_ = 2;
    tipBanner_->setVisible(true);
    tipBanner_->child<Label>("Text_1")->setString(text);
    schedule(kTipTimer, 1, [this](float) { updateTip(); });
}

void RedBlackRoom::stopTip() {
    unschedule(kTipTimer);
    tipBanner_->setVisible(false);
}

void RedBlackRoom::updateTip() {
    // With a count of 3 the ticks give 2, 1 and 0, and the fourth hides the banner.
    if (--tipLeft_ >= 0) return;
    tipLeft_ = 0;
    stopTip();
}

void RedBlackRoom::showBigTip(int kind) {
    auto* board = panelTip_->addChild(make<Sprite>("RBGame/common/tipbgbig.png"), kBigTipZ);
    board->setPosition(panelTip_->size().center());
    board->setScale(0);
    auto* text = board->addChild(make<Label>(tr(kind == 1 ? "rb_tip_message_5" : "rb_tip_message_4"),
                                             TextStyle{.size = 55, .align = Align::Center}),
                                 1);
    text->setSize({board->size().width - 80, board->size().height - 20});
    text->setPosition(board->size().center());
    board->run(
        act::sequence(act::scaleTo(0.3f, 1), act::delay(2.5f), act::scaleTo(0.3f, 0), act::removeSelf()));
}

void RedBlackRoom::showAreaBlink(Message areas, float seconds) {
    for (const int number : json::toSeats(areas)) {
        const auto area = areaOf(number);
        if (!area) continue;
        Node* effect = areaPanels_[*area]->child("Image_effect");
        effect->stopAllActions();
        effect->setVisible(true);
        effect->run(act::repeat(act::blink(1, 1), static_cast<int>(seconds)));
    }
    after(seconds, [this] { resetAreaBlink(); });
}

void RedBlackRoom::resetAreaBlink() {
    // Covers every area, so no record of the blinking ones is needed. The actions stop first,
    // because a running blink could switch the effect on again.
    for (Node* panel : areaPanels_) {
        Node* effect = panel->child("Image_effect");
        effect->stopAllActions();
        effect->setVisible(false);
    }
}

void RedBlackRoom::resetDataAndView() {
    stopClock();
    resetRedBlackCrad(true);
    resetBetInfos();
    resetTableView();
    clearBetJetton();
    resetAreaBlink();
    RBRoomSummaryLayer::stopRBRoomSummaryLayer();

    repeatButton_->setEnabled(false);
    myPrize_ = 0;
    bonusHandType_ = 0;
    for (int side = 0; side < kSideCount; ++side) {
        Seat& place = seat(side);
        // An empty seat shows its "Image_null" and a taken one its frame, never both.
        place.node()->child("Image_null")->setVisible(place.isEmpty());
        place.frame()->setVisible(!place.isEmpty());
        place.part("Image_win_effect")->setVisible(false);
        place.part("Image_effect")->setVisible(false);
    }
    showSignsForOwnPlace();
}
