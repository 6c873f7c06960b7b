#include <fmt/core.h>

#include "Utils/Saturating.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/classic/Room.h"

using namespace engine;

namespace {

constexpr const char* kCardHolders[] = {"Node_card", "Node_sho_card"};
constexpr float kOwnLabelScale = 1.31f;
constexpr float kInfoDelay = 0.6f;

}  // namespace

// A seat below the table stands for the player's own, while he has one; without it, it names nobody.
std::optional<int> Room::SwitchViewChairID(int seatId) const {
    if (seatId >= 0) return viewOfSeat(seatId);
    return isSeated() ? std::optional(kOwnView) : std::nullopt;
}

void Room::showPlayer(int view) {
    FiveSeatRoom::showPlayer(view);
    setBettingState(view);
}

void Room::setBettingState(int view) {
    seat(view).part("Node_card")->setVisible(true);
    if (seat(view).isBetting()) seat(view).showCards("Node_card", kHandSize);
}

void Room::hideOther(int view) {
    FiveSeatRoom::hideOther(view);
    if (view == kOwnView) fx::resetMeter(meter_);
    for (const char* holder : kCardHolders) {
        seat(view).part(holder)->setVisible(false);
        for (int index = 0; index < kHandSize; ++index) {
            Sprite* card = seat(view).card(holder, index);
            card->stopAllActions();  // a turn still pending would show an old face in the new round
            card->setPicture(kCardBackPicture);
            card->setVisible(false);
            card->child("Panel_1")->setVisible(false);
        }
    }
}

void Room::setOpationState(int view, const std::string& text, bool instant) {
    Seat& acting = seat(view);
    acting.showAction(text, instant ? 0 : view == kOwnView ? kOwnLabelScale : 1);
    acting.part("Image_packed")->setVisible(!acting.isBetting());
    if (acting.isBetting()) return;
    if (view == kOwnView) fx::resetMeter(meter_);
    for (const char* holder : kCardHolders) {
        for (int index = 0; index < kHandSize; ++index)
            seat(view).card(holder, index)->child("Panel_1")->setVisible(true);
    }
}

void Room::setSee(int view, bool seen) {
    seat(view).part("Image_see")->setVisible(seen);
    if (isOwnView(view) && seen) seeButton_->setVisible(false);
}

// The own seat waits without its cards. Without a seat the player has the notice alone: view 0 stays as its
// seat is, empty or another player's.
void Room::showWaitNext() {
    hideMyBtn();
    panelTip_->child("Image_my_money_bg")->setVisible(false);
    panelTip_->child("Image_wait_next")->setVisible(true);
    if (!isSeated()) return;
    seat(kOwnView).frame()->setVisible(true);
    seat(kOwnView).part("Node_card")->setVisible(false);
}

void Room::hideWaitNext() {
    panelTip_->child("Image_my_money_bg")->setVisible(true);
    panelTip_->child("Image_wait_next")->setVisible(false);
}

// A negative value clears the pot; any other shows it as it stands.
void Room::setBetTotal(std::int64_t value) {
    if (value < 0) totalBet_ = 0;
    totalBetText_->setString(value < 0 ? "" : GameModel::moneyAutoShowAll(totalBet_));
}

void Room::resetDataAndView() {
    turnSeatId_ = -1;
    lastAction_ = 0;
    ownPacked_ = false;
    bettingCount_ = 0;
    tableState_ = TABLE_WAITING;
    holeCards_.clear();
    gameEndData_ = {};
    endSitters_.clear();
    for (int view = 0; view < kSeatCount; ++view) {
        for (const char* key : {"see", "betting", "status"}) seat(view).set(key, 0);
        hideOther(view);
    }

    hideWaitNext();
    curBet_ = tableCurBet_;
    setBet(curBet_);
    totalBetText_->setString("");
    hideMyBtn();
    seeButton_->setVisible(false);
    panelUser_->child("Image_hukam_card")->setVisible(false);
}

void Room::handler_server_table_info_uc(Message info) {
    const bool packed = ownPacked_;
    resetDataAndView();
    const KnownPlayers known = knownPlayers();
    hideAllPlayers();

    readTableInfo(info);
    // What the state leaves out keeps what the last one gave, so that no limit reads 0.
    json::update(bootAmount_, info, "boot_amount");
    json::update(maxBlinds_, info, "max_blinds");
    json::update(chaalLimit_, info, "chaal_limit");
    json::update(potLimit_, info, "pot_limit");
    json::update(sideshowTimerStamp_, info, "sideshow_timer_stamp");
    json::update(hukamCard_, info, "hukam_card");
    dealerSeatId_ = json::findSeat(info, "dealer");
    // Without a seat number the player keeps the one he has; one that the table does not have leaves him
    // none.
    if (const auto own = json::findSeat(info, "seatid"))
        anchorSeatId_ = mySeatId_ = *own < kSeatCount ? *own : json::kNoSeat;
    for (Message player : json::getArray(info, "players")) {
        if (const auto view = viewOf(player); view && player.isObject()) restorePlayer(*view, player, known);
    }
    ownPacked_ = packed && stillInTheHandLeft();

    json::update(tableCurBet_, info, "cur_bet");
    curBet_ = tableCurBet_;
    if (tableState_ == TABLE_PLAYING) {
        const auto acting = json::findSeat(info, "cur_seat");
        setOpationSeatidId(acting);
        if (const auto view = acting ? SwitchViewChairID(*acting) : std::nullopt; view && hasSeen(*view))
            curBet_ = saturatingAdd(curBet_, curBet_);
        setHukamCard();
        setZhuang();
    }
    setBet(curBet_);
    json::update(totalBet_, info, "total_bet");
    setBetTotal(totalBet_);
    setBtnState();

    if (gameModel().lastBootAmount != bootAmount_)
        scheduleOnce("delayOpenInfo", kInfoDelay, [this] { openInfo(); });
    if (variant_.isPrivate) {
        label("Text_room_id")->setString(fmt::format("No.{}", tableNumber_));
        label("Text_room_id")->setVisible(true);
    }
}

// The classic records carry no bets of the hand.
void Room::restorePlayer(int view, Message player, const KnownPlayers& known) {
    seat(view).setRecord(player);
    keepKnown(view, known, false);
    const int status = seat(view).get("status");
    if (status == STATUS_IN_ROUND) ++bettingCount_;
    if (isMine(player)) restoreOwnHand(view, player);
    if (status > STATUS_IN_ROUND) setOpationState(view, tr("packed"), true);
    showPlayer(view);
}

void Room::restoreOwnHand(int view, Message player) {
    refreshMyNode(json::findMoney(player, "money"));
    json::update(gameModel().piggyMoney, player, "piggy_money");
    if (json::getInt(player, "betting") == 0) return showWaitNext();
    // The hand lies at the own view, which a player without a seat does not have.
    if (!isOwnView(view)) return;
    isPlaying_ = true;
    // A seen hand turns its first card straight to its face, with no joker picture first.
    if (json::getInt(player, "see") != 1) return sendJokerCard();
    showOwnHand(player);
}
