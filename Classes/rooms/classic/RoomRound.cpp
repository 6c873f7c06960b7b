/*
 * Carries a round from getting ready to its end. The start message resets the round's state, takes
 * the boot from the dealt players and schedules the deal; the end message is stored with the
 * sitters of that moment and shown two seconds later by delayToShowEndView, provided tableState_
 * still says the round is over. ownPacked_ links the end to an earlier pack: the round and
 * experience already counted there are not counted again.
 */
#include "Utils/Format.h"
#include "Utils/Saturating.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/classic/Room.h"

using namespace engine;

namespace {

constexpr float kDealDelay = 1.1f;
constexpr float kEndViewDelay = 2;
constexpr int kBootTipSeconds = 2;

// `beatsItsLike`: the loser held a hand of the same type.
const char* handTextKey(int type, bool beatsItsLike) {
    // Only a loser with the same type turns pair into higher_pair and so on; a high card has one
    // text for both.
    switch (type) {
        case HAND_HIGH_CARD: return "high_card";
        case HAND_PAIR: return beatsItsLike ? "higher_pair" : "pair";
        case HAND_COLOR: return beatsItsLike ? "higher_color" : "color";
        case HAND_SEQUENCE: return beatsItsLike ? "higher_sequence" : "sequence";
        case HAND_PURE_SEQUENCE: return beatsItsLike ? "higher_pure_sequence" : "pure_sequence";
        default: return beatsItsLike ? "higher_trail" : "trail";
    }
}

}  // namespace

void Room::handler_server_game_preready_bc(Message message) {
    resetDataAndView();
    tip_.countDown(readyTimerStamp_);
    // With the own seat not among those called, the player waits for the next round.
    if (std::ranges::count(json::getSeats(message, "seatids"), mySeatId_) == 0) showWaitNext();
}

void Room::handler_server_game_start_bc(Message message) {
    tableState_ = TABLE_PLAYING;
    // onPack and the end of the round read this flag, so each round must clear it.
    ownPacked_ = false;
    hideWaitNext();
    json::update(curBet_, message, "cur_bet");
    setBet(curBet_);
    dealerSeatId_ = json::findSeat(message, "dealer");
    setZhuang();
    crownSeatId_ = json::findSeat(message, "crown_seatid");
    setCrown();
    json::update(hukamCard_, message, "hukam_card");
    sendHukamCard();
    json::update(totalBet_, message, "total_bet");
    tip_.show(tr("game_collecting_boot"), kBootTipSeconds);

    const std::vector<int> dealt = viewsOf(message, "seatids");
    bettingCount_ = static_cast<int>(dealt.size());
    for (const int view : dealt) {
        if (isOwnView(view)) isPlaying_ = true;
        seat(view).set("betting", 1);
        addOrFollowBetAction(view, curBet_);
        debugLog("====money:{}", json::getMoney(seat(view).record(), "money"));
        // The boot is taken off here, from the balance in the record: 5000 with a curBet_ of 200
        // becomes 4800. A record without money is left as it is.
        if (const auto money = json::findMoney(seat(view).record(), "money"))
            updatePlayerMoney(view, saturatingSub(*money, curBet_));
        hideCardback(view);
    }
    // Sitters are kept, not views, because a player may have moved or left by the time the deal
    // starts 1.1 seconds later.
    after(kDealDelay, [this, dealt = sittersOf(message, "seatids")] { sendCardAmin(dealt); });
    Sound::playEffect("Sound/card_shuffle.mp3");
}

void Room::handler_server_game_end_bc(Message message) {
    tableState_ = TABLE_ENDED;
    isPlaying_ = false;
    hideAllOpationTimer();
    seeButton_->setVisible(false);
    gameEndData_ = message;
    endSitters_ = sittersNow();
    after(kEndViewDelay, [this] { delayToShowEndView(); });
}

void Room::delayToShowEndView() {
    // A new round may have begun during the two seconds, and its table must not get the old
    // result.
    if (tableState_ != TABLE_ENDED || gameEndData_.empty()) return;
    // A winner who has left since is still named, but a newcomer at his seat wins nothing.
    const auto winning = keptAt(endSitters_, seatOf(gameEndData_));
    const auto winner = whereIs(endSitters_, seatOf(gameEndData_));
    json::update(totalBet_, gameEndData_, "total_bet");
    const std::int64_t pot = totalBet_;
    if (winning && winner) {
        showWonState(*winning);
        applyBalance(*winner, gameEndData_);
    }
    if (winning) announceWinningHand(winning->name);
    for (Message player : json::getArray(gameEndData_, "players")) settlePlayer(player);
    if (!isOwnView(winner)) return;

    auto& model = gameModel();
    model.onTaskStatis(TASK_WIN_ROUND, 1);
    // For a player who packed, onPack has counted the round already.
    if (!ownPacked_) model.onTaskStatis(TASK_PLAY_ROUND, 1);
    model.onTaskStatis(TASK_WIN_CHIPS, pot);
    Sound::playEffect("Sound/winner.mp3");
    fx::vibrate();
}

// The winner must still have a view, as it is dereferenced here; delayToShowEndView makes sure of
// it before the call.
void Room::showWonState(const Sitter& winner) {
    Node* glow = seat(*whereIs(winner)).part("Image_win_effect");
    fx::spin(glow, 1.5f);
    glow->run(act::sequence(act::delay(3), act::hide()));

    Sprite* pot = fx::addBetChip(panelTip_, panelTip_->child("Image_other_money_bg")->position(), totalBet_);
    pot->run(act::sequence(act::moveTo(1.2f, following(winner)), act::delay(1.25f), act::removeSelf()));
    setBetTotal(-1);
    Sound::playEffect("Sound/chips_jiggle.mp3");
}

// A player who packed has had the experience already. Without a status the round is neither won nor
// lost: the player takes only the new total.
void Room::settlePlayer(Message player) {
    const auto status = json::findInt(player, "status");
    // A missing status is unequal to STATUS_PACKED too, so it passes and reaches the branch that
    // takes only the total.
    if (isMine(player) && status != STATUS_PACKED && !ownPacked_) {
        if (!status) {
            if (const auto exp = json::findInt(player, "exp")) takeExp(*exp);
        } else {
            // Any status but STATUS_WON that gets here earns the loser's experience.
            showExpAdd(status == STATUS_WON ? winExp_ : loseExp_, json::findInt(player, "exp"));
            if (status == STATUS_WON) updatePiggy(json::findInt(player, "piggy_money"));
        }
    }
    const auto view = whereIs(endSitters_, seatOf(player));
    if (!view) return;
    seat(*view).takeCounts(player);
    if (isOwnView(view)) takeOwnCounts(player);
}

// Only a round that ended in a show names the hand.
void Room::announceWinningHand(const std::string& winner) {
    std::optional<int> loserType;
    for (Message player : json::getArray(gameEndData_, "players")) {
        if (json::getInt(player, "status") == STATUS_LOST_SHOW) loserType = json::getInt(player, "card_type");
    }
    if (!loserType) return;
    const int type = json::getInt(gameEndData_, "card_type");
    // A pair that beat a pair reads higher_pair, one that beat a high card reads pair.
    tip_.show(formatText(tr("game_win_hand_message"), winner, tr(handTextKey(type, loserType == type))));
}
