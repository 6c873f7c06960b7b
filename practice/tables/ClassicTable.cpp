/*
 * Seats the players of a three-card table, deals the rounds and settles them. announceRound()
 * clears the table and sends away those who are idle or out of chips, deal() takes the boot and
 * hands out cards, and passTurn() starts the betting, which ends in finish() and the next
 * announcement. A hand counts as dealt for the whole round but as inRound only until it packs, and
 * much of the reporting rests on that difference. The flop cards game runs beside the rounds with
 * a deck of its own.
 */
#include "practice/tables/ClassicTable.h"

#include <algorithm>
#include <utility>

#include "Utils/Json.h"
#include "app/GameTypes.h"
#include "practice/World.h"
#include "rooms/common/Card.h"

namespace practice {
namespace {

constexpr int kReadySeconds = 3;
constexpr double kEndViewSeconds = 5;
constexpr int kWinExp = 10;
constexpr int kLoseExp = 2;
// The player goes once the count exceeds this, so after the third turn missed without a bet
// message in between.
constexpr int kMissedTurnsAllowed = 2;
constexpr int kBotBankrollInBoots = 500;

}  // namespace

ClassicTable::ClassicTable(World& world, const TableSetup& setup)
    : FiveSeatTable(world, setup), variant_(Variant::of(ROOM_ID_BASE + setup.vid)), stake_(setup.boot) {}

void ClassicTable::onMessage(Account& player, const Json::Value& message) {
    switch (json::getInt(message, "cmd")) {
        case CLIENT_BET_REQ:
            // Any bet message shows that the player is there, even one that is refused below.
            missedTurns_[seatOf(player)] = 0;
            if (act(seatOf(player), json::getInt(message, "action"), message)) return;
            return send(player, json::object({{"cmd", SERVER_BET_ERR_UC}, {"err", 1}}));
        case CLIENT_FLOP_CARD_REQ: return flopCards(player, json::getMoney(message, "flop_bet"));
        default: return FiveSeatTable::onMessage(player, message);
    }
}

// Newcomers get a seat at once. Someone who comes back keeps the old seat and its count of missed
// turns, and only gets the table's state again.
void ClassicTable::onEnter(Account& player, bool isNewcomer) {
    if (isNewcomer) {
        const int seat = takeSeat(player);
        missedTurns_[seat] = 0;
        // The bots of a new table are there before its first player looks.
        if (running_) sendToAll(recordOf(seat), &player);
    }
    if (player.isBot) return;
    if (!running_) {
        seatBots(kBotBankrollInBoots * setup().boot);
        // Set after seatBots(), so that onEnter() does not announce the bots who come in during
        // that call.
        running_ = true;
        after(1, [this] { announceRound(); });
    }
    send(player, tableInfo(player));
}

void ClassicTable::onLeave(Account& player) {
    const int seat = seatOf(player);
    // Packing comes first, while the seat still points to the player: pack() reports and books the
    // loss through it, and may even finish the round.
    if (state_ == TABLE_PLAYING && hands_[seat].inRound) pack(seat);
    hands_[seat] = {};
    seats_[seat] = nullptr;
}

Json::Value ClassicTable::recordOf(int seat) const {
    const Hand& hand = hands_[seat];
    Json::Value record = about(SERVER_LOGIN_SUCC_BC, *seats_[seat]);
    record["see"] = hand.seen ? 1 : 0;
    record["betting"] = hand.inRound ? 1 : 0;
    // Someone who sat down during a round was not dealt in, and so is not shown as packed.
    record["status"] = hand.dealt && !hand.inRound ? STATUS_PACKED : STATUS_IN_ROUND;
    record["piggy_money"] = seats_[seat]->piggy;
    return record;
}

// Puts a hand's cards into the message, so the caller must see to it that only those entitled to
// them receive it.
void ClassicTable::addCards(Json::Value& message, int seat) const {
    const Hand& hand = hands_[seat];
    Json::Value standIns = json::array();
    for (int i = 0; i < kHandSize; ++i) {
        // These are the cards that the wild ones stand for in the best hand, not the ones that
        // were dealt.
        if (hand.wild[i]) standIns.append(hand.best[i]);
    }
    message["holes"] = json::array(hand.cards);
    message["card_type"] = typeOf(hand.best);
    if (variant_.wild == Wild::FirstCard) message["joker_card"] = hand.best[0];
    if (variant_.wild == Wild::HukamFace) message["hukam_cards"] = standIns;
    if (variant_.wild == Wild::Ak47) message["Ak47_cards"] = standIns;
}

Json::Value ClassicTable::tableInfo(const Account& player) const {
    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!seats_[seat]) continue;
        Json::Value& record = players.append(recordOf(seat));
        // Players get only their own cards, and only after they have looked at them.
        if (seats_[seat] == &player && hands_[seat].seen) addCards(record, seat);
    }
    return json::object({
        {"cmd", SERVER_TABLE_INFO_UC},
        {"tid", setup().tid},
        {"vid", setup().vid},
        {"number", setup().number},
        {"boot_amount", setup().boot},
        {"max_blinds", kMaxBlinds},
        {"chaal_limit", chaalLimit()},
        {"pot_limit", potLimit()},
        {"win_exp", kWinExp},
        {"lose_exp", kLoseExp},
        {"ready_timer_stamp", kReadySeconds},
        {"bet_timer_stamp", kTurnSeconds},
        {"sideshow_timer_stamp", kSideShowSeconds},
        {"seatid", seatOf(player)},
        {"state", state_},
        {"cur_seat", turn_},
        {"dealer", dealer_},
        {"hukam_card", hukamFace_},
        {"cur_bet", stake_},
        {"total_bet", pot_},
        {"players", players},
    });
}

void ClassicTable::announceRound() {
    state_ = TABLE_WAITING;
    // Cleared before anyone is sent away, so that onLeave() finds no hand to pack.
    hands_ = {};
    stake_ = setup().boot;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat] && seats_[seat]->money < setup().boot) leave(*seats_[seat], Leaving::kNoChips);
        // The seat is tested again because the line above may just have emptied it.
        if (seats_[seat] && missedTurns_[seat] > kMissedTurnsAllowed) leave(*seats_[seat], Leaving::kIdle);
    }
    seatBots(kBotBankrollInBoots * setup().boot);

    Json::Value seated = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat]) seated.append(seat);
    }
    sendToAll(json::object({{"cmd", SERVER_GAME_PREREADY_BC}, {"seatids", seated}}));
    socialise(dice(0, kSeats - 1));
    after(kReadySeconds, [this] { deal(); });
}

void ClassicTable::deal() {
    const auto canPay = [this](const Account* player) { return player && player->money >= setup().boot; };
    // A round takes two who can pay the boot. Otherwise it is announced again, which also gives
    // new bots a chance to sit down.
    if (std::ranges::count_if(seats_, canPay) < 2) return announceRound();

    std::vector<int> deck = shuffledDeck(world().random);
    // Only the face is noted; the card itself is not removed here.
    hukamFace_ = Card(deck.front()).face;
    for (int seat = 0; seat < kSeats; ++seat) {
        // The boot is paid before any card is drawn, so a seat that cannot pay sits the round out
        // with an empty hand.
        if (!seats_[seat] || !putIn(seat, setup().boot)) continue;
        Hand& hand = hands_[seat];
        hand.dealt = hand.inRound = true;
        hand.cards = drawThree(deck);
        for (int i = 0; i < kHandSize; ++i) {
            // In the first-card game the position makes a card wild; in the others its face does.
            hand.wild[i] =
                variant_.wild == Wild::FirstCard ? i == 0 : variant_.isWildCard(hand.cards[i], hukamFace_);
        }
        // Worked out once, at the deal; shows, side shows and bots all compare this result.
        hand.best = bestWith(hand.cards, hand.wild);
    }
    state_ = TABLE_PLAYING;
    // Comes after the deal, because neighbour() looks for hands in the round. The turn is put on
    // the dealer, so the passTurn() below gives the first move to the next hand.
    turn_ = dealer_ = neighbour(dealer_, 1);

    const std::vector<int> dealt = seatsInRound();
    sendToAll(json::object({{"cmd", SERVER_GAME_START_BC},
                            {"cur_bet", setup().boot},
                            {"dealer", dealer_},
                            {"crown_seatid", lastWinner_},
                            {"hukam_card", hukamFace_},
                            {"total_bet", pot_},
                            {"seatids", json::array(dealt)}}));
    // Leaves time for the deal on screen: three hands take 1.7 + 1.8 = 3.5 seconds.
    after(1.7 + 0.6 * dealt.size(), [this] { passTurn(); });
}

// Pays the pot to the winner, whose money is therefore up to date in the messages built below.
void ClassicTable::finish(int winner) {
    state_ = TABLE_ENDED;
    turnOpen_ = false;
    asked_ = -1;
    lastWinner_ = winner;
    pay(*seats_[winner], pot_);

    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        const Hand& hand = hands_[seat];
        if (!hand.dealt) continue;
        // Packed hands were booked in pack(), so each hand is booked once.
        if (hand.inRound) bookRound(seat, seat == winner ? pot_ : 0);
        Json::Value& record = players.append(recordOf(seat));
        // Still in the round without winning means that the hand was beaten in a show.
        if (hand.inRound && seat != winner) {
            record["status"] = STATUS_LOST_SHOW;
            record["card_type"] = typeOf(hand.best);
        }
    }
    Json::Value result = about(SERVER_GAME_END_BC, *seats_[winner]);
    // A hand that nobody paid to see stays secret.
    result["card_type"] = seatsInRound().size() > 1 ? typeOf(hands_[winner].best) : 0;
    // Reads the total and empties the pot in one go; announceRound() relies on this and does not
    // reset the pot.
    result["total_bet"] = std::exchange(pot_, 0);
    result["players"] = players;
    sendToAll(result);
    after(kEndViewSeconds, [this] { announceRound(); });
}

// Winnings of 0 mean a loss. The bet is all that the hand put in during the round, the boot
// included.
void ClassicTable::bookRound(int seat, Money winnings) {
    const bool won = winnings > 0;
    seats_[seat]->record({.vid = setup().vid,
                          .bet = hands_[seat].bet,
                          .winnings = winnings,
                          .won = won,
                          .exp = won ? kWinExp : kLoseExp});
}

void ClassicTable::flopCards(Account& player, Money bet) {
    // charge() comes last, so that a bet out of range costs nothing. The money does not go through
    // putIn(), so pot and hand stay untouched.
    if (bet < 1 || bet > chaalLimit() || !charge(player, bet)) {
        return send(player, json::object({{"cmd", SERVER_FLOP_CARD_UC}, {"money", -1}}));
    }
    std::vector<int> deck = shuffledDeck(world().random);
    const ThreeCards cards = drawThree(deck);
    // Ratios are in tenths and start at HAND_TRAIL: a ratio of 25 would turn a bet of 100 into
    // 250. The bet is already gone, so the prize is all that comes back.
    const Money prize = bet * kFlopRatios[typeOf(cards) - HAND_TRAIL] / 10;
    pay(player, prize);

    Json::Value result = about(SERVER_FLOP_CARD_BC, player);
    result["flop_state"] = prize > 0 ? 1 : 0;
    result["flop_money"] = prize;
    // The others learn the prize before the cards are added, so the hand itself goes to the player
    // alone.
    sendToAll(result, &player);
    result["cmd"] = SERVER_FLOP_CARD_UC;
    result["flop_type"] = typeOf(cards);
    result["flop_cards"] = json::array(cards);
    send(player, result);
}

}  // namespace practice
