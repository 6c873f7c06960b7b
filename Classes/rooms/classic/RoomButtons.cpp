/*
 * Decides which action buttons the player sees and may press, and sends what he presses. A new
 * turn goes through setOpationSeatidId to setBtnState and setShowBtn; a change of stake goes
 * through setBet to setBetBtnEnable, which refines what the turn opened. The buttons hold part of
 * the state themselves: the reduction button's enabled flag is read back at a redraw. stake_ goes
 * out with a chaal, and curBet_ is the single stake it starts from.
 */
#include "Utils/Saturating.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/classic/Room.h"

using namespace engine;

namespace {

void offer(Button* button, bool visible, bool enabled) {
    button->setVisible(visible);
    button->setEnabled(enabled);
}

}  // namespace

void Room::initBetButtons() {
    const auto requests = [this](Button* button, ClassicBetAction action) {
        button->onClick([=, this] { sendBetReq(button, action); });
    };
    requests(seeButton_, CLASSIC_ACTION_SEE);
    requests(packButton_, CLASSIC_ACTION_PACK);
    requests(showButton_, CLASSIC_ACTION_SHOW);
    requests(sideShowButton_, CLASSIC_ACTION_SIDE_SHOW);
    requests(blindButton_, CLASSIC_ACTION_CHAAL);
    reductionButton_->onClick([this] { chooseStake(false); });
    addButton_->onClick([this] { chooseStake(true); });
}

// Leaves out the see button, which may show outside the player's turn.
std::array<Button*, 6> Room::barButtons() const {
    return {packButton_, showButton_, sideShowButton_, reductionButton_, addButton_, blindButton_};
}

// A press only covers its button; everything else waits for the server's answer.
void Room::sendBetReq(Button* pressed, ClassicBetAction action) {
    fx::setBusy(pressed, true);
    Json::Value request = json::object({{"action", action}});
    if (action == CLASSIC_ACTION_CHAAL) request["call_bet"] = stake_;
    send(CLIENT_BET_REQ, request);
}

void Room::clearBusyButtons() {
    for (Button* button : {seeButton_, packButton_, showButton_, sideShowButton_, blindButton_})
        fx::setBusy(button, false);
}

// The stake is single or double; the word on the button stays what the turn made it.
void Room::chooseStake(bool doubled) {
    // With curBet_ at 200 the first press gives 400 and another changes nothing; the minus goes
    // back to 200. The saturating sum stops at the type's limit instead of overflowing.
    if (doubled && stake_ == curBet_) stake_ = saturatingAdd(curBet_, curBet_);
    if (!doubled && stake_ > curBet_) stake_ = curBet_;
    setBet(-1);
    // Comes after setBet, whose setBetBtnEnable turns the reduction button off when the doubled
    // stake reaches the limit; set here, the way back stays open.
    reductionButton_->setEnabled(doubled);
    addButton_->setEnabled(!doubled);
}

// A negative amount keeps the stake and its word, and only redraws the amount and the buttons.
void Room::setBet(std::int64_t amount) {
    if (amount >= 0) {
        stake_ = amount;
        blindButton_->child<Label>("Text_1")->setString(tr(hasSeen(kOwnView) ? "chaal" : "blind"));
    }
    blindButton_->child<Label>("Text_2")->setString(GameModel::moneyAutoShowAll(stake_));
    setBetBtnEnable();
}

void Room::setOpationSeatidId(std::optional<int> seatId) {
    turnSeatId_ = seatId.value_or(-1);
    setBtnState();
    // The old rings must stop before the new one starts, or this call would stop that one as well.
    hideAllOpationTimer();
    if (!seatId) return;
    if (const auto view = SwitchViewChairID(*seatId)) seat(*view).startRing(betTimerStamp_, isMyTurn());
}

void Room::setBtnState() {
    if (isMyTurn()) {
        for (Button* button : {reductionButton_, addButton_, blindButton_}) button->setVisible(true);
        offer(packButton_, true, true);
        bottomBar_->setVisible(true);
        clearBusyButtons();
    } else {
        for (Button* button : barButtons()) offer(button, false, false);
    }
    seeButton_->setVisible(isPlaying_ && isSeated() && seat(kOwnView).isBetting() && !hasSeen(kOwnView));
    setShowBtn();
}

// The last two players may show; with more, a player who has seen may ask the one before, if seen too.
void Room::setShowBtn() {
    const bool mayAct = isMyTurn() && seat(kOwnView).isBetting();
    const int players = countBettingNumber();
    // Without anyone before him the player is compared with himself. With two players only Show
    // appears; with three the side show appears but needs both to have seen.
    const bool bothSeen = hasSeen(kOwnView) && hasSeen(prevBettingViewid(kOwnView).value_or(kOwnView));
    offer(showButton_, mayAct && players == 2, mayAct && players == 2);
    offer(sideShowButton_, mayAct && players != 2, mayAct && players > 2 && bothSeen);
}

void Room::setBetBtnEnable() {
    if (!isPlaying_ || !isMyTurn()) {
        for (Button* button : barButtons()) button->setVisible(false);
        return;
    }
    const std::int64_t money = gameModel().money;
    const bool affordable = money >= stake_;
    // A player who has not seen is held to half the limit: at a chaalLimit_ of 1000 a stake of 500
    // blocks the plus for him, and allows it once he has seen.
    const bool belowLimit = stake_ < (seat(kOwnView).get("see") == 0 ? chaalLimit_ / 2 : chaalLimit_);

    bottomBar_->setVisible(true);
    packButton_->setVisible(true);
    offer(blindButton_, true, affordable);
    offer(addButton_, true, affordable && belowLimit);
    // Can only switch the button off, since it asks for the present state; chooseStake switches it
    // on.
    offer(reductionButton_, true, affordable && belowLimit && reductionButton_->isEnabled());
    if (!affordable && money < 1) sideShowButton_->setEnabled(false);
}

void Room::hideMyBtn() {
    for (Button* button : barButtons()) button->setVisible(false);
    bottomBar_->setVisible(false);
}

int Room::countBettingNumber() const {
    return static_cast<int>(
        std::ranges::count_if(seats(), [](const Seat& each) { return each.isBetting() && !each.isEmpty(); }));
}

// Walks backwards round the table; adding kSeatCount keeps the remainder from going negative. The
// last step comes back to view itself, so a lone player is his own predecessor, and only a table
// with nobody betting gives nullopt.
std::optional<int> Room::prevBettingViewid(int view) const {
    for (int back = 1; back <= kSeatCount; ++back) {
        const int before = (view - back + kSeatCount) % kSeatCount;
        if (seat(before).isBetting() && !seat(before).isEmpty()) return before;
    }
    return std::nullopt;
}
