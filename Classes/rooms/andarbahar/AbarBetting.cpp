/*
 * Runs the player's own bet bar and the chips that fly for the bets at the table. setBtnState
 * opens the bar when the own seat may bet; the add and subtract buttons pass through stepStake,
 * which changes a local stake until a side's button sends it. A press marks buttons busy and the
 * server's answer releases them. A confirmed bet is drawn by addOrFollowBetAction, and the label
 * it lands on reads the seat's record, so that record must hold the new total before the chip
 * arrives.
 */
#include "app/GameModel.h"
#include "rooms/andarbahar/AbarRoom.h"

using namespace engine;

namespace {

// Continues after the AbarSide values 1 and 2, so that one `which` argument of setGameEnBtn can
// name a side or the skip button.
constexpr int kSkip = 3;
constexpr Vec2 kChipAmountAt{140, 30};
constexpr float kChipFontSize = 42;

const char* chipPicture(int side) {
    return side == ABAR_SIDE_BAHAR ? "ClassicGame/Game/bahar_bet_bg.png"
                                   : "ClassicGame/Game/andar_bet_bg.png";
}

}  // namespace

// Doubling is reckoned in 64 bits, so that a stake near the top of the range is refused, not wrapped.
std::optional<AbarStake> stepStake(int stake, int step, int minimumBet, int maximumBet, std::int64_t chips) {
    // With limits of 100 to 1000 and 5000 chips, doubling 400 gives 800 and leaves both buttons
    // on. Doubling 800 gives 1600, which is refused: the stake stays 800 and only halving remains.
    // Halving 200 gives 100, which is taken because it equals the minimum, but canHalve is then
    // false.
    std::int64_t candidate = 0;
    bool accepted = false;
    if (step == -1) {
        candidate = stake / 2;
        accepted = minimumBet <= candidate && chips >= candidate;
    } else if (step == 1) {
        candidate = std::int64_t{stake} * 2;
        accepted = maximumBet >= candidate && chips >= candidate;
    } else {
        return std::nullopt;
    }
    return AbarStake{
        .stake = accepted ? static_cast<int>(candidate) : stake,
        .canHalve = minimumBet<candidate, .canDouble = maximumBet> candidate && chips >= candidate};
}

std::array<Button*, 7> AbarRoom::betButtons() const {
    return {baharButton_,    baharAddButton_, baharSubButton_, andarButton_,
            andarAddButton_, andarSubButton_, skipButton_};
}

// What a button shows is what it sends: every new offer of the bar starts both stakes at the minimum.
void AbarRoom::setBtnState(int seatId) {
    // The round calls this for every seat that is to bet, so the seats of others end here.
    if (!isOwnView(viewOfSeat(seatId))) return;
    resetStakes();
    bottomBar_->setVisible(true);
    for (Button* button : {baharButton_, andarButton_, baharAddButton_, andarAddButton_}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    // Both stakes stand at the minimum, and half of it would be refused.
    for (Button* button : {baharSubButton_, andarSubButton_}) {
        button->setVisible(true);
        button->setEnabled(false);
    }
    skipButton_->setVisible(roundState_ == ABAR_ROUND_SECOND);
    skipButton_->setEnabled(true);
    for (Button* button : {baharButton_, andarButton_})
        button->child<Label>("Text_2")->setString(GameModel::moneyAutoShowAll(minimumBet_));
    // Lifts a busy mark that an earlier press may have left on the bar.
    setGameEnBtn(true, 0);
}

// A bet covers both sides' buttons, since either answer ends the choice.
void AbarRoom::setGameEnBtn(bool stop, int which) {
    // A release frees all three buttons whichever was pressed, so `which` is not read and callers
    // pass 0.
    if (stop) {
        for (Button* button : {baharButton_, andarButton_, skipButton_}) fx::setBusy(button, false);
        return;
    }
    if (which == ABAR_SIDE_BAHAR || which == ABAR_SIDE_ANDAR) {
        fx::setBusy(baharButton_, true);
        fx::setBusy(andarButton_, true);
    } else if (which == kSkip) {
        fx::setBusy(skipButton_, true);
    }
}

void AbarRoom::hideMyBtn() {
    bottomBar_->setVisible(false);
    for (Button* button : betButtons()) button->setVisible(false);
}

void AbarRoom::setBaharBet(int step) {
    const auto next = stepStake(baharStake_, step, minimumBet_, maximumBet_, gameModel().money);
    // Only a step other than +1 or -1 stops here. A refused press goes on: its stake comes back
    // unchanged, but the buttons still take their new state.
    if (!next) return;
    baharStake_ = next->stake;
    baharButton_->child<Label>("Text_2")->setString(GameModel::moneyAutoShowAll(baharStake_));
    baharSubButton_->setEnabled(next->canHalve);
    baharAddButton_->setEnabled(next->canDouble);
}

void AbarRoom::setAndarBet(int step) {
    const auto next = stepStake(andarStake_, step, minimumBet_, maximumBet_, gameModel().money);
    if (!next) return;
    andarStake_ = next->stake;
    andarButton_->child<Label>("Text_2")->setString(GameModel::moneyAutoShowAll(andarStake_));
    andarSubButton_->setEnabled(next->canHalve);
    andarAddButton_->setEnabled(next->canDouble);
}

void AbarRoom::sendBaharOrAndarBetReq(int value, AbarSide side) {
    send(CLIENT_BET_REQ,
         json::object({{"action", ABAR_ACTION_BET}, {"bet_value", value}, {"bet_type", side}}));
}

void AbarRoom::sendCheckReq() {
    send(CLIENT_BET_REQ, json::object({{"action", ABAR_ACTION_CHECK}}));
}

Node* AbarRoom::betLabel(int view, int side) const {
    return seat(view).node()->child(side == ABAR_SIDE_BAHAR ? "Image_bahar_bg" : "Image_andar_bg");
}

Vec2 AbarRoom::getSideBetPt(int view, int side) const {
    // The chip starts at getMoveBetPt, so the label's position is the whole length of its flight.
    return getMoveBetPt(view) + betLabel(view, side)->position();
}

Vec2 AbarRoom::getBaharBetPt(int view) const {
    return getSideBetPt(view, ABAR_SIDE_BAHAR);
}

Vec2 AbarRoom::getAndarBetPt(int view) const {
    return getSideBetPt(view, ABAR_SIDE_ANDAR);
}

// The chip lands on the side's label, which then shows the seat's total on that side, wherever the
// better is drawn by then.
void AbarRoom::addOrFollowBetAction(const Sitter& better, std::int64_t amount, int side) {
    // A better who is no longer at the table gets no chip.
    const auto view = whereIs(better);
    if (!view) return;
    auto* chip = panelUser_->addChild(make<Sprite>(chipPicture(side)), 10);
    chip->setPosition(getMoveBetPt(*view));
    auto* label = chip->addChild(
        make<Label>(GameModel::moneyAutoShowAll(amount), TextStyle{.size = kChipFontSize, .color = kWhite}),
        1);
    label->setPosition(kChipAmountAt);
    const auto sideLabel = following(better, [this, side](int at) { return getSideBetPt(at, side); });
    // The chip lands 0.8 seconds after the start and the label changes at 1.1. The better is
    // captured by value, as the caller's sitter is gone by then, and is looked up again because
    // the view may have changed.
    chip->run(act::sequence(act::delay(0.3f), act::moveTo(0.5f, sideLabel), act::delay(0.3f),
                            act::call([this, better] {
                                if (const auto now = whereIs(better)) onMoveBetActionEnd(*now);
                            }),
                            act::removeSelf()));
}

void AbarRoom::onMoveBetActionEnd(int view) {
    // Both labels are rewritten from the record, not added to, so overlapping chips cannot count a
    // bet twice. A total below 1 empties the label.
    for (const auto& [side, key] :
         {std::pair{ABAR_SIDE_BAHAR, "bahar_bet"}, std::pair{ABAR_SIDE_ANDAR, "andar_bet"}}) {
        const std::int64_t total = json::getMoney(seat(view).record(), key);
        betLabel(view, side)
            ->child<Label>("Text_bet")
            ->setString(total >= 1 ? GameModel::moneyAutoShowAll(total) : "");
    }
}
