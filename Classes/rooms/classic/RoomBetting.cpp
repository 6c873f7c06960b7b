/*
 * Turns the server's betting messages into what the table shows. A turn message moves the turn and
 * resets the stake, while a broadcast bet is passed by its action to one method that plays it out
 * on the table. A reply to the player alone frees his busy buttons and shows him cards or the side
 * show. totalBet_ is stored as a message arrives, but the pot text reads it only when a chip
 * lands. lastAction_ carries the player's latest action on to later messages.
 */
#include "Utils/Format.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/classic/ClassicPopups.h"
#include "rooms/classic/Room.h"

using namespace engine;

namespace {

constexpr Vec2 kPot{969, 639};
constexpr int kBannerZ = 9999;

}  // namespace

// A turn without a seat rings for nobody, and one without amounts keeps the last.
void Room::handler_server_next_bet_bc(Message message) {
    const auto seatId = json::findSeat(message, "seatid");
    // The turn moves before setBet, which ends in setBetBtnEnable and there asks whose turn it is.
    // The other way round the buttons would follow the turn just over.
    setOpationSeatidId(seatId);
    json::update(curBet_, message, "en_bet_min");
    json::update(totalBet_, message, "total_bet");
    // A turn starts from the single stake, so a doubling chosen in an earlier turn is dropped.
    setBet(curBet_);
    if (!seatId || !isOwnView(SwitchViewChairID(*seatId))) return;
    Sound::playEffect("Sound/turn.mp3");
    fx::vibrate();
}

void Room::handler_server_bet_succ_bc(Message message) {
    const int action = json::getInt(message, "action");
    const auto view = viewOf(message);
    const auto target = viewOf(message, "target_seatid");
    // The pot limit is nobody's action, so its seat does not matter.
    if (!view && action != CLASSIC_ACTION_POT_LIMIT) return;
    json::update(totalBet_, message, "total_bet");
    // Only the player's own bet answers his press; the bets of others leave a covered button
    // waiting.
    if (isOwnView(view)) clearBusyButtons();

    switch (action) {
        case CLASSIC_ACTION_POT_LIMIT: return onPotLimit(message);
        case CLASSIC_ACTION_CHAAL: return onChaal(*view, message);
        case CLASSIC_ACTION_SEE: return onSee(*view);
        case CLASSIC_ACTION_PACK: return onPack(*view, message);
        case CLASSIC_ACTION_SHOW: return onShow(*view, message);
        case CLASSIC_ACTION_SIDE_SHOW: return onSideShowRequest(*view, target, message);
        case CLASSIC_ACTION_SIDE_SHOW_REPLY: return onSideShowReply(*view, target, message);
        default: return;
    }
}

void Room::onChaal(int view, Message message) {
    auto& model = gameModel();
    const int bet = json::getInt(message, "call_bet");
    // A bet that does not say whether its player has seen is as his record knows it.
    const auto see = json::findInt(message, "see");
    const std::string word = tr((see ? *see == 1 : hasSeen(view)) ? "chaal" : "blind");
    const std::string amount = GameModel::moneyAutoShowAll(bet);
    // Hindi wants the amount before the word, so the two arguments change places: name, amount,
    // word instead of name, word, amount.
    const bool amountFirst = model.curLanguage == LANG_HINDI;
    tip_.show(formatText(tr("game_chaal_message"), seat(view).name(), amountFirst ? amount : word,
                         amountFirst ? word : amount));

    setOpationState(view, word);
    addOrFollowBetAction(view, bet);
    if (isOwnView(view)) countOwnBet(CLASSIC_ACTION_CHAAL, message);
    applyBalance(view, message);
    Sound::playEffect("Sound/chaal.mp3");
}

// Closes the bar after a bet of the player's own and books its chips. The stored action matters
// after a side show request: until another action replaces it, onSee and onPack do not bring the
// show buttons back.
void Room::countOwnBet(ClassicBetAction action, Message message) {
    hideMyBtn();
    gameModel().onTaskStatis(TASK_BET_CHIPS, json::getInt(message, "call_bet"));
    lastAction_ = action;
}

void Room::onSee(int view) {
    seat(view).set("see", 1);
    tip_.show(formatText(tr("game_seen_cards"), seat(view).name()));
    setOpationState(view, tr("seen"));
    Sound::playEffect("Sound/see_card.mp3");
    // Only the player before the own seat matters here, since setShowBtn allows a side show when
    // he and the player have both seen.
    if (isMyTurn() && lastAction_ != CLASSIC_ACTION_SIDE_SHOW && prevBettingViewid(kOwnView) == view)
        setShowBtn();
}

void Room::onPack(int view, Message message) {
    auto& model = gameModel();
    Seat& packer = seat(view);
    // The seat leaves the betting before setShowBtn counts: when one of three players packs, two
    // remain and the side show button gives way to Show.
    packer.set("betting", 0);
    packer.set("status", STATUS_PACKED);
    packer.takeCounts(message);
    // Starts at the number of dealt players and feeds the hand strength meter; countBettingNumber
    // counts the seats afresh instead.
    --bettingCount_;
    setOpationState(view, tr("packed"));
    tip_.show(formatText(tr("game_has_packed"), packer.name()));
    Sound::playEffect("Sound/pack.mp3");

    if (!isOwnView(view)) {
        if (isMyTurn() && lastAction_ != CLASSIC_ACTION_SIDE_SHOW) setShowBtn();
        return;
    }
    if (isMyTurn()) hideAllOpationTimer();
    seeButton_->setVisible(false);
    hideMyBtn();
    lastAction_ = CLASSIC_ACTION_PACK;
    takeOwnCounts(message);
    // A pack that comes again in the same round counts nothing more.
    if (std::exchange(ownPacked_, true)) return;
    // exchange hands back the old flag while setting it, so only the first pack gets here. The set
    // flag also stops delayToShowEndView and settlePlayer from counting the round or its
    // experience a second time.
    model.onTaskStatis(TASK_PLAY_ROUND, 1);
    showExpAddTo(loseExp_, packer.record());
    fx::vibrate();
}

// Asker and asked are both marked, but what follows depends on who is looking: the asked player
// gets the popup, the asker has his balance and bet booked. A message without a target still plays
// the asker's part.
void Room::onSideShowRequest(int view, std::optional<int> target, Message message) {
    setOpationState(view, tr("s_show"));
    addOrFollowBetAction(view, json::getInt(message, "call_bet"));
    for (const auto party : {std::optional(view), target}) {
        if (!party) continue;
        showSideShowEffect(*party);
        setSee(*party, true);
    }
    if (target) tip_.show(formatText(tr("game_request_side_show"), seat(view).name(), seat(*target).name()));
    Sound::playEffect("Sound/chaal.mp3");

    if (isOwnView(target)) {
        showSideShowView(seat(view).name());
        hideAllOpationTimer();
        hideMyBtn();
        fx::vibrate();
        lastAction_ = CLASSIC_ACTION_SIDE_SHOW;
    }
    if (isOwnView(view)) {
        hideAllOpationTimer();
        applyBalance(view, message);
        countOwnBet(CLASSIC_ACTION_SIDE_SHOW, message);
    }
}

// An answer that cannot be read is no verdict: it shows no tip, yet the side show is over.
void Room::onSideShowReply(int view, std::optional<int> target, Message message) {
    // The view is the player who answers, the target the other party. Any value but 1 is a
    // refusal; with 1 a zero result names the one who answered as winner, and any other result
    // names the target. A target who won but has no view gets no tip.
    const auto accept = json::findInt(message, "accept");
    if (accept && *accept != 1) {
        tip_.show(formatText(tr("game_side_show_deny"), seat(view).name()));
    } else if (const bool targetWon = json::getInt(message, "status ") != 0;  // the blank belongs to the key
               accept && (!targetWon || target)) {
        tip_.show(formatText(tr("game_side_show_win"), seat(targetWon ? *target : view).name()));
    }
    hideSideShowEffect();
    setSee(view, false);
    if (target) setSee(*target, false);
}

void Room::onShow(int view, Message message) {
    setOpationState(view, tr("show"));
    addOrFollowBetAction(view, json::getInt(message, "call_bet"));
    tip_.show(seat(view).name() + " " + tr("show"));
    revealHands(message);
    applyBalance(view, message);
    Sound::playEffect("Sound/chaal.mp3");
    if (isOwnView(view)) countOwnBet(CLASSIC_ACTION_SHOW, message);
}

void Room::onPotLimit(Message message) {
    auto* banner = panelTip_->addChild(make<Sprite>("ClassicGame/common/tipbgbig.png"), kBannerZ);
    banner->setPosition(panelTip_->size().center());
    banner->addChild(make<Label>(tr("game_pot_limit"), TextStyle{.size = 68}))
        ->setPosition(banner->size().center());
    // Starts from nothing, so that scaleTo makes it grow; after 0.3 + 2 + 0.3 = 2.6 seconds it
    // removes itself.
    banner->setScale(0);
    banner->run(
        act::sequence(act::scaleTo(0.3f, 1), act::delay(2), act::scaleTo(0.3f, 0), act::removeSelf()));
    revealHands(message);
}

// Shared by a show and the pot limit. Timers, see button and bar go before the hands open, and a
// hand whose seat has no view is passed over.
void Room::revealHands(Message message) {
    hideAllOpationTimer();
    seeButton_->setVisible(false);
    hideMyBtn();
    for (Message hand : json::getArray(message, "seats")) {
        const auto view = viewOf(hand);
        if (!view) continue;
        seat(*view).set("betting", json::getInt(hand, "betting"));
        setBettingState(*view);
        showSideShowEffect(*view);
        showPlayerCards(*view, json::get(hand, "holes"));
        showJokerCard(*view, json::findInt(hand, "joker_card"));
        showHukamAndAk47Card(*view, hand);
        // Set last, because showPlayerCards leaves an own hand alone once it counts as seen.
        // Marked earlier, a hand still face down would not be turned here.
        if (isOwnView(view)) seat(kOwnView).set("see", 1);
    }
}

void Room::handler_server_bet_succ_uc(Message message) {
    clearBusyButtons();
    // The player's own confirmation: one without a seat is his own view. Without a seat of his own he
    // has nothing to confirm.
    const auto view = isSeated() ? SwitchViewChairID(seatOf(message)) : std::nullopt;
    if (!view) return;
    switch (json::getInt(message, "action")) {
        case CLASSIC_ACTION_SEE:
            seat(*view).set("see", 1);
            showOwnHand(message);
            setOpationState(*view, tr("seen"));
            Sound::playEffect("Sound/see_card.mp3");
            lastAction_ = CLASSIC_ACTION_SEE;
            return;
        // Only the asked player's part needs a target.
        case CLASSIC_ACTION_SIDE_SHOW:
            showSideShowEffect(*view);
            if (const auto target = viewOf(message, "target_seatid")) {
                showSideShowEffect(*target);
                if (isOwnView(target)) showSideShowView(seat(*view).name());
            }
            return applyBalance(*view, message);
        case CLASSIC_ACTION_SHOW: return applyBalance(*view, message);
        case CLASSIC_ACTION_SIDE_SHOW_REPLY: return showPlayerCards(*view, json::get(message, "holes"));
        default: return;
    }
}

void Room::handler_server_bet_err_uc(Message message) {
    clearBusyButtons();
    debugLog("handler server bet err uc error_code:{}", json::getInt(message, "err"));
}

// The pot's text changes when the chip lands.
void Room::addOrFollowBetAction(int view, std::int64_t amount) {
    const bool own = view == kOwnView;
    // The chip moves for 0.2 seconds, rests for 0.3 and takes 1 more to reach full size, so the
    // pot text changes after 1.5 seconds. It takes totalBet_ as it is then, so chips in flight
    // together end in the same, latest total.
    fx::addBetChip(panelTip_, getMoveBetPt(view), amount)
        ->run(act::sequence(act::moveBy(0.2f, own ? Vec2{-180, 0} : Vec2{0, -185}), act::delay(0.3f),
                            act::spawn(act::moveTo(0.5f, kPot), act::scaleTo(1, own ? 1.2f : 1.3f)),
                            act::call([this] { setBetTotal(totalBet_); }), act::removeSelf()));
}

void Room::showSideShowView(const std::string& asker) {
    RoomSideshowLayer* popup = RoomSideshowLayer::startRoomSideshowLayer();
    popup->myInitName(asker, sideshowTimerStamp_);
    popup->setCallBakcFunction([this](int accept) { onSideshowCallback(accept); });
}

void Room::onSideshowCallback(int accept) {
    send(CLIENT_BET_REQ, json::object({{"action", CLASSIC_ACTION_SIDE_SHOW_REPLY}, {"accept", accept}}));
    // A refusal clears the effects at once; after a yes they spin on until the reply broadcast
    // reaches onSideShowReply.
    if (accept == 0) hideSideShowEffect();
}

void Room::showSideShowEffect(int view) {
    fx::spin(seat(view).part("Image_effect"), 1.5f);
}

void Room::hideSideShowEffect() {
    for (const Seat& each : seats()) fx::stopSpinning(each.part("Image_effect"));
}
