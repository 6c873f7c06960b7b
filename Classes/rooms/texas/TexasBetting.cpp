/*
 * Runs the betting turns at the Texas table. A turn message stores the limits and the seat's
 * amounts, then setOpationSeatidId names the seat, sets the buttons and starts the timer. A press
 * marks its button busy and sends a request; the server's success or error message clears that
 * mark. On success the seat's record is updated and the action is shown as label, tip, sound and,
 * for a raise or call, a flying chip. The buttons are worked out from the own seat's record, so
 * amounts must be stored before the turn is set.
 */
#include "Utils/Format.h"
#include "Utils/Saturating.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/texas/TexasRoom.h"

using namespace engine;

namespace {

// The values from 1 to 4, less one, are positions in actionButtons(), so both must keep the order
// fold, check, call, raise.
enum BusyButton { BUSY_NONE = 0, BUSY_FOLD = 1, BUSY_CHECK = 2, BUSY_CALL = 3, BUSY_RAISE = 4 };

constexpr float kOwnLabelScale = 1.31f;
constexpr int kFirstStep = 1;

// Amounts come from the server, so their difference stays within 64 bits.
std::int64_t minus(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    // The sign of b tells which way the result ran over: taking away a negative number overflows
    // upwards, so INT64_MAX less -1 gives INT64_MAX, and taking away a positive one stops at
    // INT64_MIN.
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

// What a seat has put in, as far as the message says: an amount that it leaves out stays, so that the own
// turn is not offered a call for a bet already made.
void takeBets(Seat& seat, const Json::Value& message) {
    for (const char* key : {"bet", "all_bet"}) {
        if (const auto amount = json::findMoney(message, key)) seat.set(key, static_cast<double>(*amount));
    }
}

void offer(Button* button, bool shown) {
    // Visibility and enabling go together, as initBetButtons disables the buttons and a button
    // that is merely shown would not react.
    button->setVisible(shown);
    button->setEnabled(shown);
}

// Text_1 is the word and Text_2 the amount below it, while Text_3 is the word that stands alone.
// The callers use the label without a check, so the button must have all three.
Label* text(Button* button, int number) {
    return button->child<Label>(fmt::format("Text_{}", number));
}

// The label of a raise or call button: the word over an amount, or one word alone.
void showAmount(Button* button, std::int64_t amount) {
    text(button, 1)->setVisible(true);
    text(button, 2)->setVisible(true);
    text(button, 2)->setString(GameModel::moneyAutoShowAll(amount));
    text(button, 3)->setVisible(false);
}

void showWord(Button* button, const std::string& word) {
    text(button, 1)->setVisible(false);
    text(button, 2)->setVisible(false);
    text(button, 3)->setVisible(true);
    text(button, 3)->setString(word);
}

}  // namespace

void TexasRoom::initBetButtons() {
    foldButton_->setTitle(tr("poker_fold"));
    checkButton_->setTitle(tr("poker_check"));
    text(callButton_, 1)->setString(tr("poker_call"));
    text(callButton_, 3)->setString(tr("all_in"));
    text(raiseButton_, 1)->setString(tr("poker_raise"));
    // The buttons stay disabled until setBtnState offers them on the own turn.
    for (Button* button : actionButtons()) button->setEnabled(false);
    foldButton_->onClick([this] { sendBetReq(BUSY_FOLD, TEXAS_ACTION_FOLD); });
    checkButton_->onClick([this] { sendBetReq(BUSY_CHECK, TEXAS_ACTION_CHECK); });
    callButton_->onClick([this] { sendBetReq(BUSY_CALL, TEXAS_ACTION_CALL); });
    raiseButton_->onClick([this] { sendRaiseReq(); });

    raiseSlider_->setMaximum(30);
    // Set before the listener is attached, so this first value does not run setRaiseData.
    raiseSlider_->setValue(kFirstStep);
    // The value passed in is ignored because setRaiseData reads the slider itself.
    raiseSlider_->onChange([this](int) { setRaiseData(0); });
    raiseNode_->descendant<Button>("Button_raise_add")->onClick([this] { setRaiseData(1); });
    raiseNode_->descendant<Button>("Button_raise_red")->onClick([this] { setRaiseData(-1); });
    raiseNode_->child<Button>("Button_raise_close")->onClick([this] { raiseNodeShowHide(false); });
}

void TexasRoom::handler_server_next_bet_bc(Message message) {
    // A limit that the turn leaves out stays as the server last gave it.
    json::update(totalBet_, message, "total_bet");
    json::update(minBet_, message, "min_bet");
    json::update(minRaise_, message, "min_raise");
    json::update(maxRaise_, message, "max_raise");
    if (const auto view = viewOf(message)) {
        // The bet and stake must be in the record before setOpationSeatidId below, because
        // setBtnState works out the call from them.
        takeBets(seat(*view), message);
        if (const auto stake = json::findMoney(message, "stake"))
            seat(*view).set("stake", static_cast<double>(*stake));
    }
    setOpationSeatidId(seatOf(message));
    if (!isMyTurn()) return;
    Sound::playEffect("Sound/turn.mp3");
    fx::vibrate();
}

// A standing player never has the turn, whatever seat the server names.
bool TexasRoom::isMyTurn() const {
    return isSeated() && turnSeatId_ == mySeatId_ && SwitchViewChairID(turnSeatId_) == kOwnView;
}

void TexasRoom::setOpationSeatidId(int seatId) {
    // Stored first, since setBtnState and isMyTurn both read it.
    turnSeatId_ = seatId;
    setBtnState();
    // The rings are stopped before the new one starts, so only the seat on turn keeps one. A seat
    // id without a view leaves none running.
    hideAllOpationTimer();
    if (const auto view = SwitchViewChairID(seatId)) seat(*view).startRing(betTimerStamp_, isMyTurn());
}

void TexasRoom::setBtnState() {
    if (!isMyTurn()) return hideMyBtn();
    // Clears a busy mark that may remain from a request in an earlier turn.
    setGameEnBtn(true, BUSY_NONE);
    bottomBar_->setVisible(true);
    offer(foldButton_, true);
    const std::int64_t bet = json::getMoney(seat(kOwnView).record(), "bet");
    const std::int64_t stake = json::getMoney(seat(kOwnView).record(), "stake");
    // With a least bet of 200 and 50 already in, 150 is left to call. A stake of 500 offers the
    // call with 150 and a raise. A stake of 100 offers the call as all in, and no raise.
    const std::int64_t toCall = minus(minBet_, bet);
    const bool canRaise = toCall == 0 || stake >= toCall;

    // Check and call exclude each other: the first is for nothing left to pay, the second for
    // everything else.
    offer(checkButton_, toCall == 0);
    offer(callButton_, toCall != 0);
    if (toCall != 0 && stake >= toCall) showAmount(callButton_, toCall);
    if (toCall != 0 && stake < toCall) showWord(callButton_, tr("all_in"));
    offer(raiseButton_, canRaise);
    // The same comparison as in sendRaiseReq, so the button says all in exactly when a press sends
    // the whole stake without opening the panel.
    if (canRaise) showWord(raiseButton_, tr(stake <= minRaise_ ? "all_in" : "poker_raise"));
}

// With `reset` all buttons are freed and `which` is ignored; otherwise the one named is marked
// busy.
void TexasRoom::setGameEnBtn(bool reset, int which) {
    if (reset) {
        for (Button* button : actionButtons()) fx::setBusy(button, false);
        return;
    }
    // The range check keeps BUSY_NONE from becoming position -1.
    if (which >= BUSY_FOLD && which <= BUSY_RAISE) fx::setBusy(actionButtons()[which - 1], true);
}

void TexasRoom::hideMyBtn() {
    bottomBar_->setVisible(false);
    for (Button* button : actionButtons()) offer(button, false);
}

void TexasRoom::sendBetReq(int which, TexasBetAction action) {
    // Marked before sending. The mark goes when the server accepts or refuses the bet, or when the
    // next own turn begins.
    setGameEnBtn(false, which);
    Json::Value request = json::object({{"action", action}});
    // Only a raise carries an amount, and it comes from raiseBet_, which sendRaiseReq or
    // setRaiseData must have set before.
    if (action == TEXAS_ACTION_RAISE) request["raise_bet"] = static_cast<double>(raiseBet_);
    send(CLIENT_BET_REQ, request);
}

// A stake that does not reach the least raise goes all in at once; otherwise the first press opens
// the panel and the second sends what it shows.
void TexasRoom::sendRaiseReq() {
    const std::int64_t stake = json::getMoney(seat(kOwnView).record(), "stake");
    if (stake <= minRaise_) {
        // With a stake of 300 and a least raise of 400, the 300 is sent at once and the panel
        // stays closed.
        raiseBet_ = stake;
    } else if (!raiseNode_->isVisible()) {
        // Must run while the panel is still hidden, because that is how setRaiseData knows to
        // begin at the first step.
        setRaiseData(0);
        return raiseNodeShowHide(true);
    } else {
        raiseNodeShowHide(false);
    }
    sendBetReq(BUSY_RAISE, TEXAS_ACTION_RAISE);
}

// `delta` 1 and -1 step the panel, 0 takes the slider's own step; a new panel starts at the first.
void TexasRoom::setRaiseData(int delta) {
    const int top = raiseSlider_->maximum();
    const int current = raiseSlider_->value();
    // A slider pulled below the first step counts as step 1, so the factor step - 1 below is never
    // negative.
    int step = std::max(current, kFirstStep);
    if (delta == 1) step = std::min(current + 1, top);
    if (delta == -1) step = std::max(current - 1, kFirstStep);
    if (delta == 0 && !raiseNode_->isVisible()) step = kFirstStep;
    raiseSlider_->setValue(step);

    auto* bubble = raiseNode_->child("Image_num_bg");
    // The slider needs a maximum above 1 because of this division. With a width of 290 and 30
    // steps the spacing is 10, so step 1 lies 5 along and step 2 lies 15. The width is applied to
    // y, so the bubble moves up and down.
    const int spacing = static_cast<int>(raiseSlider_->size().width) / (top - 1);
    const int along = spacing / 2 + spacing * (step - 1);
    bubble->setPosition({bubble->position().x, raiseSlider_->position().y - raiseSlider_->size().width / 2 +
                                                   static_cast<float>(along)});
    // At either end the button that would lead further is switched off.
    raiseNode_->descendant<Button>("Button_raise_red")->setEnabled(step != kFirstStep);
    raiseNode_->descendant<Button>("Button_raise_add")->setEnabled(step != top);

    const std::int64_t stake = json::getMoney(seat(kOwnView).record(), "stake");
    const std::int64_t bet = json::getMoney(seat(kOwnView).record(), "bet");
    auto* number = bubble->child<Label>("Text_number");
    // With a least raise of 200 and a big blind of 100, step 4 gives 200 + 3 * 100 = 500. A sum
    // beyond 64 bits stays at the limit instead of wrapping round.
    raiseBet_ = saturatingAdd(minRaise_, std::int64_t{step - 1} * bigBlind_);
    // The chips already bet count towards the raise: 500 with 50 already in costs 450, so a stake
    // of 400 turns it into all in. The last step means all in whatever the sum.
    if (step == top || minus(raiseBet_, bet) >= stake) {
        raiseBet_ = stake;
        number->setString(tr("poker_all_in"));
    } else {
        number->setString(GameModel::moneyAutoShowAll(raiseBet_));
    }
    showAmount(raiseButton_, raiseBet_);
}

// Closing the panel also takes the amount off the raise button and brings back the single word,
// whose text setBtnState last chose.
void TexasRoom::raiseNodeShowHide(bool show) {
    raiseNode_->setVisible(show);
    if (show) return;
    text(raiseButton_, 1)->setVisible(false);
    text(raiseButton_, 2)->setVisible(false);
    text(raiseButton_, 3)->setVisible(true);
}

void TexasRoom::handler_server_bet_succ_bc(Message message) {
    // Taken before the seat is looked up, so the total stays right even if the message names no
    // seat with a view.
    json::update(totalBet_, message, "total_bet");
    const auto view = viewOf(message);
    if (!view) return;
    Seat& acting = seat(*view);
    updatePlayerMoney(*view, json::findMoney(message, "money"), json::findMoney(message, "stake"));
    acting.set("seat_status", json::getInt(message, "seat_status"));
    takeBets(acting, message);
    const bool own = isOwnView(view);
    if (own) {
        // The server's answer to the own bet ends the request: the panel closes and the buttons
        // lose their busy mark.
        raiseNodeShowHide(false);
        setGameEnBtn(true, BUSY_NONE);
    }

    // All in is no action of its own here. It arrives as a raise or a call with this status, and
    // only the texts differ.
    const bool allIn = json::getInt(message, "seat_status") == SEAT_ALL_IN;
    const std::string name = acting.name();
    // Shared by raise and call, which differ in the field that holds the amount and in their
    // texts. The own buttons are hidden here as well, without waiting for the next turn message.
    const auto bet = [&](const char* amountKey, const char* labelKey, const char* tipKey) {
        const std::int64_t amount = json::getMoney(message, amountKey);
        setOpationState(*view, tr(labelKey), false);
        tip_.show(formatText(tr(tipKey), name, GameModel::moneyAutoShowAll(amount)));
        addOrFollowBetAction(*view, amount);
        if (own) {
            hideMyBtn();
            gameModel().onTaskStatis(TASK_BET_CHIPS, amount);
        }
        Sound::playEffect("Sound/chaal.mp3");
    };
    switch (json::getInt(message, "action")) {
        case TEXAS_ACTION_RAISE:
            return bet("raise_bet", allIn ? "all_in" : "poker_raise",
                       allIn ? "poker_player_all_in" : "poker_player_raises");
        case TEXAS_ACTION_CALL:
            return bet("call_bet", allIn ? "poker_all_in" : "poker_call",
                       allIn ? "poker_player_all_in" : "poker_player_calls");
        case TEXAS_ACTION_CHECK:
            setOpationState(*view, tr("poker_check"), false);
            tip_.show(formatText(tr("poker_player_checks"), name));
            if (own) hideMyBtn();
            Sound::playEffect("Sound/chaal.mp3");
            return;
        case TEXAS_ACTION_FOLD: return onFold(*view, message);
        default: return;
    }
}

void TexasRoom::onFold(int view, Message message) {
    Seat& folder = seat(view);
    const bool own = isOwnView(view);
    // Set before setOpationState, which asks isBetting whether to show the seat as packed and
    // cover its cards.
    folder.set("betting", 0);
    folder.set("status", 1);
    setOpationState(view, tr("poker_fold"), false);
    tip_.show(formatText(tr("poker_player_folded"), folder.name()));
    Sound::playEffect("Sound/pack.mp3");
    // Timers stop only when the own player folds on the own turn; after any other fold they run
    // until the next turn is set.
    if (turnSeatId_ == mySeatId_ && seatOf(message) == mySeatId_) hideAllOpationTimer();
    --bettingCount_;
    folder.takeCounts(message);
    if (!own) return;
    hideMyBtn();
    takeOwnCounts(message);
    // A fold that comes again in the same hand counts nothing more.
    if (std::exchange(ownFold_, true)) return;
    // Reached once for each time ownFold_ is cleared, so the round is not counted again by a
    // repeated message.
    gameModel().onTaskStatis(TASK_PLAY_ROUND, 1);
    showExpAddTo(loseExp_, folder.record());
    fx::vibrate();
}

void TexasRoom::handler_server_bet_err_uc(Message message) {
    debugLog("handler server bet err uc error_code:{}", json::getInt(message, "err"));
    // Only the busy marks go. The turn, the buttons on offer and the raise panel stay, so the
    // player can choose again.
    setGameEnBtn(true, BUSY_NONE);
}

void TexasRoom::setOpationState(int view, const std::string& label, bool instant) {
    Seat& acting = seat(view);
    // An instant label gets 0, whoever acts; otherwise the own seat gets 1.31 and the others 1.
    acting.showAction(label, instant ? 0 : view == kOwnView ? kOwnLabelScale : 1);
    acting.part("Image_packed")->setVisible(!acting.isBetting());
    if (acting.isBetting()) return;
    if (view == kOwnView) fx::resetMeter(meter_);
    // A seat need not have all three holders, and a card need not have a cover, so both lookups
    // are checked. Each holder has two cards.
    for (const char* holder : {"Node_card", "Node_sho_card", "Node_other_card"}) {
        Node* group = acting.frame()->findChild(holder);
        if (!group) continue;
        for (int index = 0; index < 2; ++index) {
            if (Node* cover = seat(view).card(holder, index)->findChild("Panel_1")) cover->setVisible(true);
        }
    }
}

// The pot's text changes when the chip lands.
void TexasRoom::addOrFollowBetAction(int view, std::int64_t amount) {
    const bool own = view == kOwnView;
    const Vec2 pot = panelTip_->child("Image_other_money_bg")->position();
    // The chip first moves clear of its seat while it grows to full size, waits 0.3 seconds and
    // then flies to the pot. The callback reads totalBet_ when it runs, so after two quick bets
    // both chips show the latest total.
    fx::addBetChip(panelTip_, getMoveBetPt(view), amount)
        ->run(act::sequence(
            act::spawn(act::moveBy(0.2f, own ? Vec2{-180, 0} : Vec2{0, -185}), act::scaleTo(0.2f, 1)),
            act::delay(0.3f), act::spawn(act::moveTo(0.5f, pot), act::scaleTo(1, own ? 1.2f : 1.3f)),
            act::call([this] { setBetTotal(totalBet_); }), act::removeSelf()));
}

void TexasRoom::setBetTotal(std::int64_t amount) {
    // A negative amount means no pot: the total is reset and the text emptied, whereas 0 is
    // written out. Other amounts are only shown, so totalBet_ must be set by the caller.
    if (amount < 0) {
        totalBet_ = 0;
        return totalBetText_->setString("");
    }
    totalBetText_->setString(GameModel::moneyAutoShowAll(amount));
}
