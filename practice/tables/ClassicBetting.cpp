/*
 * Carries the betting of a ClassicTable round, from the first turn to the hand that wins.
 * passTurn() moves turn_ on and startTurn() opens the turn with its price and time limit; act()
 * takes the answers of people, while playBot() calls the same moves directly. A round ends in
 * finish(), reached through showAll() or when pack() leaves one hand. turnOpen_ tells whether the
 * seat in turn may act, and asked_ holds the seat that owes a side show answer, or -1. Each move
 * schedules the next step with after(), which is relied on to replace the step still pending.
 */
#include <algorithm>
#include <utility>

#include "Utils/Json.h"
#include "practice/tables/ClassicTable.h"
#include "rooms/common/Card.h"

namespace practice {
namespace {

constexpr double kPauseBetweenTurns = 0.8;
constexpr double kSideShowLook = 2;

}  // namespace

std::vector<int> ClassicTable::seatsInRound() const {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (hands_[seat].inRound) seats.push_back(seat);
    }
    return seats;
}

// Finds the next hand in the round, in the direction 1 or -1, and gives the seat itself if there
// is no other. Adding kSeats keeps the index from going negative: from seat 0 backwards it comes
// to the last seat.
int ClassicTable::neighbour(int seat, int direction) const {
    for (int steps = 1; steps < kSeats; ++steps) {
        const int other = (seat + direction * steps + kSeats) % kSeats;
        if (hands_[other].inRound) return other;
    }
    return seat;
}

// Strict, so equal hands do not beat each other either way. In Muflis the lower score wins.
bool ClassicTable::beats(int seat, int other) const {
    const int lead = scoreOf(hands_[seat].best) - scoreOf(hands_[other].best);
    return setup().vid == kMuflis ? lead < 0 : lead > 0;
}

void ClassicTable::passTurn() {
    turn_ = neighbour(turn_, 1);
    // The turn is still closed here, so see() shows the cards without starting the turn itself;
    // startTurn() then announces the price for a seen hand.
    if (hands_[turn_].blinds >= kMaxBlinds) see(turn_);
    startTurn();
}

// Also called by see() for a turn already open, which announces the new price and starts the
// waiting time again.
void ClassicTable::startTurn() {
    turnOpen_ = true;
    sendToAll(json::object({{"cmd", SERVER_NEXT_BET_BC},
                            {"seatid", turn_},
                            {"en_bet_min", priceFor(turn_)},
                            {"total_bet", pot_}}));
    if (seats_[turn_]->isBot) return after(dice(8, 18) / 10.0, [this] { playBot(turn_); });
    after(kTurnSeconds, [this] {
        ++missedTurns_[turn_];
        pack(turn_);
    });
}

// Looking at one's cards is allowed out of turn, and a side show answer comes from the seat that
// was asked. Everything else needs an open turn, which shuts out a second move during the pause
// after the first.
bool ClassicTable::act(int seat, int action, const Json::Value& request) {
    if (state_ != TABLE_PLAYING || !hands_[seat].inRound) return false;
    if (action == CLASSIC_ACTION_SEE) return see(seat);
    if (action == CLASSIC_ACTION_SIDE_SHOW_REPLY)
        return seat == asked_ && answerSideShow(json::getBool(request, "accept"));
    if (seat != turn_ || !turnOpen_) return false;
    switch (action) {
        case CLASSIC_ACTION_CHAAL: return chaal(seat, json::getMoney(request, "call_bet"));
        case CLASSIC_ACTION_SHOW: return show(seat);
        case CLASSIC_ACTION_SIDE_SHOW: return askSideShow(seat);
        case CLASSIC_ACTION_PACK: pack(seat); return true;
        default: return false;
    }
}

// Keeps the hand's bet and the pot in step. If the player cannot pay, neither changes.
bool ClassicTable::putIn(int seat, Money amount) {
    if (!charge(*seats_[seat], amount)) return false;
    hands_[seat].bet += amount;
    pot_ += amount;
    return true;
}

Json::Value ClassicTable::report(int seat, ClassicBetAction action, Money amount) const {
    Json::Value message = about(SERVER_BET_SUCC_BC, *seats_[seat]);
    message["action"] = action;
    message["call_bet"] = amount;
    message["total_bet"] = pot_;
    message["see"] = hands_[seat].seen ? 1 : 0;
    return message;
}

void ClassicTable::confirm(int seat, Json::Value message) {
    message["cmd"] = SERVER_BET_SUCC_UC;
    send(*seats_[seat], message);
}

bool ClassicTable::see(int seat) {
    // The exchange marks the hand as seen and also tells whether it was so before.
    if (std::exchange(hands_[seat].seen, true)) return false;
    Json::Value message = report(seat, CLASSIC_ACTION_SEE);
    sendToAll(message);
    // The order keeps the hand secret: the message goes to all without cards, and the cards are
    // added afterwards for their owner alone.
    addCards(message, seat);
    confirm(seat, message);
    if (turnOpen_ && seat == turn_) startTurn();  // at the doubled price
    return true;
}

bool ClassicTable::chaal(int seat, Money amount) {
    // A raise doubles the stake, and a seen hand then pays twice that, four times the old stake.
    // With a limit of 80 a stake of 10 or 20 may be raised (40 and 80), but a stake of 40 may not
    // (160).
    const bool raises = amount == 2 * priceFor(seat) && 4 * stake_ <= chaalLimit();
    if ((amount != priceFor(seat) && !raises) || !putIn(seat, amount)) return false;
    if (raises) stake_ *= 2;
    // passTurn() turns the cards up once this count reaches kMaxBlinds.
    if (!hands_[seat].seen) ++hands_[seat].blinds;
    turnOpen_ = false;
    sendToAll(report(seat, CLASSIC_ACTION_CHAAL, amount));
    if (pot_ >= potLimit()) {
        showAll(seat, CLASSIC_ACTION_POT_LIMIT);
    } else {
        after(kPauseBetweenTurns, [this] { passTurn(); });
    }
    return true;
}

bool ClassicTable::show(int seat) {
    // putIn() is tested last, so that no chips are taken for a show that is not allowed.
    if (seatsInRound().size() != 2 || !putIn(seat, priceFor(seat))) return false;
    showAll(seat, CLASSIC_ACTION_SHOW);
    return true;
}

// Of equal hands, the one whose player brought the show about loses.
void ClassicTable::showAll(int seat, ClassicBetAction action) {
    Json::Value message = report(seat, action, priceFor(seat));
    int winner = seat;
    for (const int other : seatsInRound()) {
        // append() gives back a reference to the new entry, and addCards() fills it in place.
        addCards(message["seats"].append(json::object({{"seatid", other}, {"betting", 1}})), other);
        // The other hand takes over unless the leader strictly beats it, so a tie goes against the
        // seat that called.
        if (other != seat && !beats(winner, other)) winner = other;
    }
    sendToAll(message);
    finish(winner);
}

// Asks the nearest hand before this one. It takes at least three hands in the round, and both
// players must have seen their cards.
bool ClassicTable::askSideShow(int seat) {
    const int target = neighbour(seat, -1);
    if (seatsInRound().size() < 3 || !hands_[seat].seen || !hands_[target].seen) return false;
    if (!putIn(seat, priceFor(seat))) return false;
    turnOpen_ = false;
    asked_ = target;
    Json::Value message = report(seat, CLASSIC_ACTION_SIDE_SHOW, priceFor(seat));
    message["target_seatid"] = target;
    sendToAll(message);
    confirm(seat, message);

    const bool byBot = seats_[target]->isBot;
    // A bot agrees three times out of four. For a person this is the deadline, two seconds longer
    // than the client is told, and silence counts as a refusal.
    after(byBot ? 2 : kSideShowSeconds + 2, [this, byBot] { answerSideShow(byBot && dice(0, 3) > 0); });
    return true;
}

bool ClassicTable::answerSideShow(bool accepted) {
    // Clearing asked_ first means that a second answer no longer passes the test in act().
    const int target = std::exchange(asked_, -1);
    // In a tie the one who asked loses.
    const int loser = beats(turn_, target) ? target : turn_;
    Json::Value message = report(turn_, CLASSIC_ACTION_SIDE_SHOW_REPLY);
    message["target_seatid"] = target;
    message["accept"] = accepted ? 1 : 0;
    if (accepted) message["status "] = loser == turn_ ? 1 : 0;
    sendToAll(message);
    if (!accepted) {
        after(kPauseBetweenTurns, [this] { passTurn(); });
        return true;
    }
    // Each of the two gets the other's cards, and nobody else gets either hand.
    for (const auto& [viewer, owner] : {std::pair(turn_, target), std::pair(target, turn_)}) {
        Json::Value cards = report(owner, CLASSIC_ACTION_SIDE_SHOW_REPLY);
        addCards(cards, owner);
        confirm(viewer, cards);
    }
    after(kSideShowLook, [this, loser] {
        // Scheduled before pack(), because packing may end the round, and the step that finish()
        // schedules has to be the last one set. pack() does not pass the turn here, as the turn is
        // closed and asked_ is -1. The loser may also have left during the look, hence the test.
        after(kPauseBetweenTurns, [this] { passTurn(); });
        if (hands_[loser].inRound) pack(loser);
    });
    return true;
}

// Also for a player who leaves, whoever's turn it is.
void ClassicTable::pack(int seat) {
    // Worked out before anything changes. While a side show waits, the game hangs on both its
    // players; otherwise it hangs on the seat whose turn is open. When anyone else packs, the
    // pending step stays as it is.
    const bool heldUpTheGame = asked_ >= 0 ? seat == turn_ || seat == asked_ : turnOpen_ && seat == turn_;
    hands_[seat].inRound = false;
    // The loss is booked now, since finish() books only the hands still in the round.
    bookRound(seat, 0);
    sendToAll(report(seat, CLASSIC_ACTION_PACK));
    if (const auto left = seatsInRound(); left.size() == 1) return finish(left.front());
    if (!heldUpTheGame) return;
    turnOpen_ = false;
    asked_ = -1;
    after(kPauseBetweenTurns, [this] { passTurn(); });
}

void ClassicTable::playBot(int seat) {
    const Hand& hand = hands_[seat];
    // see() has started the turn again with a new delay, so the bot must stop here or it would
    // move twice.
    if (!hand.seen && dice(0, 2) == 0 && see(seat)) return;

    const int fairType = variant_.wild == Wild::None ? HAND_PAIR : HAND_COLOR;
    // Better hands have lower type numbers. Without wild cards a pair is good enough, with them it
    // takes a colour; Muflis turns the verdict around, so there a pair counts as weak.
    const bool strong = hand.seen && (typeOf(hand.best) <= fairType) != (setup().vid == kMuflis);
    if (hand.seen && !strong && dice(0, 2) == 0) return pack(seat);
    // show() works with two hands left and askSideShow() with three or more, so at most one of
    // them applies.
    if (hand.seen && dice(0, 1) == 0 && (show(seat) || askSideShow(seat))) return;
    if (strong && dice(0, 2) == 0 && chaal(seat, 2 * priceFor(seat))) return;
    // A bot that cannot pay the price packs, which keeps the turn from hanging.
    if (!chaal(seat, priceFor(seat))) pack(seat);
}

}  // namespace practice
