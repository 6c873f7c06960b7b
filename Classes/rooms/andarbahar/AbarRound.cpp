/*
 * Plays a round from the countdown to the last card, driven by the server's messages. Each handler
 * sets roundState_ at once and leaves the cards and the bets to timers, so a timer may fire when
 * the round has moved on; some therefore check the state again. setBetOpation opens the betting
 * for the listed sitters, and handler_server_bet_succ_bc applies each answer to the seat's record,
 * the clock and the bar. Cards fly through sendCardAmin and take effect in setCardCallBack when
 * they land.
 */
#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/andarbahar/AbarRoom.h"
#include "rooms/common/Card.h"

using namespace engine;

namespace {

constexpr float kFirstCard = 0.5f;
// Slightly longer than kCardFlightTime, so a card lands 0.05 seconds before the next one leaves
// the deck.
constexpr double kCardInterval = 0.55;
constexpr double kSettleAfterLastCard = 0.35;
constexpr float kJokerDelay = 1.2f;
constexpr float kFirstBetsDelay = 2.5f;
constexpr float kSecondBetsDelay = 1.8f;
constexpr int kDealTipSeconds = 2;
constexpr int kBetTipSeconds = 3;
constexpr int kNameWidth = 7;
constexpr float kCardFlightTime = 0.5f;
constexpr float kDealtCardScale = 0.85f;
constexpr float kDeckCardScale = 0.1f;

// The index counts within one message's list, so every list begins with Bahar: cards 0, 2 and 4 go
// there, cards 1 and 3 to Andar.
AbarSide sideOfCard(size_t index) {
    return index % 2 == 0 ? ABAR_SIDE_BAHAR : ABAR_SIDE_ANDAR;
}

}  // namespace

int getCardFace(int card) {
    // The low four bits hold the face: 0x21 and 0x31 both give 1 and read 14, while 0x2D gives 13
    // and stays 13.
    const int face = card & 0x0f;
    return face <= 1 ? face + Card::kKing : face;
}

// Kept in single precision as it grows, so that the steps land where the table's clock expects them.
std::vector<float> dealDelays(int cards) {
    // Three cards leave at about 0.5, 1.05 and 1.6 seconds.
    std::vector<float> delays;
    float delay = kFirstCard;
    for (int i = 0; i < cards; ++i) {
        delays.push_back(delay);
        delay = static_cast<float>(delay + kCardInterval);
    }
    return delays;
}

// Must add up the same way as dealDelays. Three cards with a tail of 0.35 give 0.5 + 3 * 0.55 +
// 0.35 = 2.5 seconds, while the last card lands at 2.1. An empty list still waits 0.5 plus the
// tail.
float afterDeal(int cards, float tail) {
    float delay = kFirstCard;
    for (int i = 0; i < cards; ++i) delay = static_cast<float>(delay + kCardInterval);
    return static_cast<float>(delay + static_cast<double>(tail));
}

void AbarRoom::handler_server_game_preready_bc(Message message) {
    resetDataAndView();
    tip_.countDown(readyTimerStamp_);
    // A seated player whom the message does not list waits for the next round, as does one without
    // a seat.
    if (isSeated() && std::ranges::count(json::getSeats(message, "seatids"), mySeatId_) > 0) {
        hideWaitNext();
    } else {
        showWaitNext();
    }
}

void AbarRoom::handler_server_game_start_bc(Message message) {
    tableState_ = TABLE_PLAYING;
    roundState_ = ABAR_ROUND_FIRST;
    hideWaitNext();
    resetStakes();
    forgetBets();
    tip_.show(tr("andar_bahar_deal_cards"), kDealTipSeconds);
    // Kept from the start, though the card is drawn later. Without the field it stays empty and no
    // joker is dealt.
    jokerCard_ = json::findInt(message, "joker_card");
    for (const int view : viewsOf(message, "seatids")) seat(view).set("betting", 1);

    after(kJokerDelay, [this] {
        // The round may have moved on during the 1.2 seconds; a late joker is then not dealt.
        if (roundState_ != ABAR_ROUND_FIRST || !jokerCard_) return;
        sendCardAmin(ABAR_SIDE_JOKER, *jokerCard_);
        tip_.show(tr("andar_bahar_joker_cards"));
    });
    Sound::playEffect("Sound/card_shuffle.mp3");
    // Sitters are captured, not views, so that setBetOpation can look up where each one is when
    // the betting opens.
    after(kFirstBetsDelay, [this, betting = sittersOf(message, "seatids")] {
        setBetOpation(betting);
        tip_.show(tr("andar_bahar_action_1"), kBetTipSeconds);
    });
}

void AbarRoom::handler_server_second_round_bc(Message message) {
    // Set before the betting opens, because setBtnState shows the skip button only in this state.
    roundState_ = ABAR_ROUND_SECOND;
    hideAllOpationTimer();
    resetStakes();
    // Nothing cancels this deal: its cards still fly if the round ends meanwhile. Two cards have
    // landed by 1.55 seconds, before the betting opens at 1.8.
    dealCards(json::getArray(message, "hole_cards"), [] { return true; });
    if (json::getInt(message, "test_game_end") == 1) return;
    after(kSecondBetsDelay, [this, betting = sittersOf(message, "seatids")] {
        setBetOpation(betting);
        tip_.show(tr("andar_bahar_action_2"), kBetTipSeconds);
    });
}

void AbarRoom::handler_server_game_end_bc(Message message) {
    tableState_ = TABLE_ENDED;
    roundState_ = ABAR_ROUND_END;
    hideAllOpationTimer();
    const Json::Value& cards = json::getArray(message, "hole_cards");
    // Cards still to come are dropped once roundState_ leaves the end state, so they do not fall
    // into the next round.
    dealCards(cards, [this] { return roundState_ == ABAR_ROUND_END; });
    // The message and the seating are stored now because delayToShowEndView runs only after the
    // deal, when players may have moved or left.
    gameEndData_ = message;
    endSitters_ = sittersNow();
    after(afterDeal(static_cast<int>(cards.size()), static_cast<float>(kSettleAfterLastCard)),
          [this] { delayToShowEndView(); });
}

void AbarRoom::dealCards(const Json::Value& cards, std::function<bool()> stillDealing) {
    const std::vector<float> delays = dealDelays(static_cast<int>(cards.size()));
    for (size_t i = 0; i < delays.size(); ++i) {
        // The card's number is copied into the timer, so the message need not outlive this call.
        // stillDealing is asked when each card is due, not when the deal is planned.
        after(delays[i], [this, stillDealing, card = json::toInt(json::at(cards, static_cast<int>(i))), i] {
            if (stillDealing()) sendCardAmin(sideOfCard(i), card);
        });
    }
}

void AbarRoom::resetStakes() {
    andarStake_ = minimumBet_;
    baharStake_ = andarStake_;
}

// Everyone listed bets at once, each against a clock of their own.
void AbarRoom::setBetOpation(const Roster& betting) {
    for (const Sitter& sitter : betting) {
        const auto view = whereIs(sitter);
        if (!view) continue;
        // Set before setOpationState, which shows or hides Image_packed by the seat's betting
        // state.
        seat(*view).set("betting", 1);
        setOpationState(*view, tr("andar_bahar_betting"), false);
        setOpationSeatidId(sitter.seatId);
        if (!isOwnView(view)) continue;
        Sound::playEffect("Sound/turn.mp3");
        fx::vibrate();
    }
}

void AbarRoom::setOpationSeatidId(int seatId) {
    setBtnState(seatId);
    startOpationTimer(seatId);
}

void AbarRoom::setOpationState(int view, std::string_view text, bool still) {
    Seat& acting = seat(view);
    acting.showAction(text, still ? 0 : 1);
    acting.part("Image_packed")->setVisible(!acting.isBetting());
}

void AbarRoom::startOpationTimer(int seatId) {
    const auto view = viewOfSeat(seatId);
    if (!view) return;
    seat(*view).startRing(betTimerStamp_, isOwnView(view));
}

void AbarRoom::stopOpationTimer(int view) {
    seat(view).stopRing();
}

Sprite* AbarRoom::pile(int number) const {
    if (number == ABAR_SIDE_JOKER) return jokerPile_;
    // Any number other than the joker's or Bahar's means the Andar pile.
    return number == ABAR_SIDE_BAHAR ? baharPile_ : andarPile_;
}

void AbarRoom::sendCardAmin(int number, int card) {
    deckImage_->setVisible(true);
    // The flying card is face down and only a courier: it grows from 0.1 to 0.85 on its way, hands
    // its number to the pile on landing and is removed. A pile is a single picture, so it shows
    // the last card it received.
    auto* flying = panelUser_->addChild(make<Sprite>(cardPicture(Card::kFaceDown)));
    flying->setPosition(deckImage_->position());
    flying->setScale(kDeckCardScale);
    flying->run(act::sequence(
        act::spawn(act::moveTo(kCardFlightTime, pile(number)->position()),
                   act::scaleTo(kCardFlightTime, kDealtCardScale), act::rotateBy(kCardFlightTime, 180)),
        act::call([this, card, number] { setCardCallBack(card, number); }), act::removeSelf()));
    Sound::playEffect("Sound/card_deal.mp3");
}

// A card of the joker's face lights its side and shades the other; while the joker is unknown none does.
void AbarRoom::setCardCallBack(int card, int number) {
    Sprite* image = pile(number);
    image->setVisible(true);
    image->setPicture(cardPicture(card));
    // The joker has to leave here: it would match itself, and as neither side is its pile, both
    // would be shaded. For the others only the face counts, so 0x1A matches a joker of 0x3A.
    if (number == ABAR_SIDE_JOKER || !jokerCard_ || getCardFace(card) != getCardFace(*jokerCard_)) return;
    jokerPile_->child("Image_cardside")->setVisible(true);
    for (Sprite* side : {baharPile_, andarPile_}) {
        const bool lit = side == image;
        side->child("Panel_1")->setVisible(!lit);
        side->child("Image_cardside")->setVisible(lit);
    }
}

void AbarRoom::handler_server_bet_succ_bc(Message message) {
    const int seatId = seatOf(message);
    const auto view = viewOfSeat(seatId);
    if (!view) return;
    Seat& better = seat(*view);
    const bool isOwn = isOwnView(view);
    // Money and totals enter the record before the switch below, since the chip's landing reads
    // them from there.
    updateSeatMoney(*view, json::findMoney(message, "money"));
    better.set("seat_status", json::getInt(message, "seat_status"));
    // A side's total that the message leaves out stays on its label.
    for (const char* side : {"bahar_bet", "andar_bet"}) {
        if (const auto total = json::findMoney(message, side)) better.set(side, static_cast<double>(*total));
    }
    // Done before the action is read, so the bar is released even when the action or the side is
    // unknown.
    if (isOwn) setGameEnBtn(true, 0);

    const std::string name = Utils::parseName(kNameWidth, json::getString(better.record(), "name"));
    switch (json::getInt(message, "action")) {
        case ABAR_ACTION_BET: {
            // A side is read as a seat is, so that a boolean names neither.
            const auto side = json::findSeat(message, "is_bet");
            // Without a valid side the bet is not drawn, and the clock and the bar stay as they
            // are.
            if (!side || (*side != ABAR_SIDE_BAHAR && *side != ABAR_SIDE_ANDAR)) return;
            const int amount = json::getInt(message, "bet_value");
            const bool bahar = *side == ABAR_SIDE_BAHAR;
            setOpationState(*view, tr(bahar ? "bahar_button" : "andar_button"), false);
            tip_.show(formatText(tr(bahar ? "andar_bahar_play_bahar" : "andar_bahar_play_andar"), name,
                                 GameModel::moneyAutoShowAll(amount)));
            stopOpationTimer(*view);
            // The chip carries the amount of this bet, while the label it lands on shows the
            // side's total: a bet of 200 on top of 100 flies as 200 and leaves 300 if the message
            // gives that total.
            if (const auto sitter = sitterAt(seatId)) addOrFollowBetAction(*sitter, amount, *side);
            if (isOwn) {
                hideMyBtn();
                gameModel().onTaskStatis(TASK_BET_CHIPS, amount);
            }
            Sound::playEffect("Sound/chaal.mp3");
            return;
        }
        // A pack leaves the clock running.
        case ABAR_ACTION_FOLD:
            better.set("betting", 0);
            better.set("status", 1);
            if (isOwn) hideMyBtn();
            Sound::playEffect("Sound/pack.mp3");
            return;
        case ABAR_ACTION_CHECK:
            setOpationState(*view, tr("andar_bahar_skip"), false);
            tip_.show(formatText(tr("andar_bahar_skip_bet"), name));
            stopOpationTimer(*view);
            if (isOwn) hideMyBtn();
            Sound::playEffect("Sound/chaal.mp3");
            return;
        default: return debugLog("bet succ error.");
    }
}

// The bar stays for another try.
void AbarRoom::handler_server_bet_err_uc(Message message) {
    debugLog("handler server bet err uc error_code:{}", json::getInt(message, "err"));
    setGameEnBtn(true, 0);
}
