/*
 * Runs the rounds of an Andar Bahar table as a chain of timed steps. announceRound() leads to
 * start(), openBets(), dealFirstCards(), a second openBets() and finish(), which announces the
 * next round; a match in the first two cards skips the second bets. Between openBets() and
 * closeBetsIfDone() the table waits for answers, which come from onMessage() for people and from
 * advance() for bots and for those out of time. hands_, seats_ and missedTurns_ share the seat
 * number as index, and roundState_ decides what follows when betting closes.
 */
#include "practice/tables/AndarBaharTable.h"

#include <algorithm>

#include "Utils/Json.h"
#include "practice/World.h"
#include "practice/tables/ThreeCards.h"
#include "rooms/common/Card.h"

namespace practice {
namespace {

constexpr int kReadySeconds = 3;
constexpr double kBetsOpenAfterStart = 2.5;
constexpr double kSecondBetsAfterCards = 1.8;
constexpr double kPauseAfterBets = 1.2;
constexpr double kEndViewSeconds = 8;
// The end view grows with the number of cards, which the client has to lay out one by one.
constexpr double kSecondsPerCard = 0.55;
constexpr int kWinExp = 10;
constexpr int kLoseExp = 2;
// A player goes when the count exceeds this, so at the third round missed in a row.
constexpr int kMissedTurnsAllowed = 2;
constexpr int kBotBankrollInBoots = 500;

int faceOf(int card) {
    return Card(card).face;
}

}  // namespace

AndarBaharTable::AndarBaharTable(World& world, const TableSetup& setup) : FiveSeatTable(world, setup) {}

// seatOf() gives a negative number for those who stand, so their bets end in the same error as a
// refused one. A sit request without a seatid becomes -1, which sit() refuses, and not seat 0.
void AndarBaharTable::onMessage(Account& player, const Json::Value& message) {
    const int seat = seatOf(player);
    switch (json::getInt(message, "cmd")) {
        case CLIENT_BET_REQ:
            if (seat >= 0 && act(seat, message)) return;
            return send(player, json::object({{"cmd", SERVER_BET_ERR_UC}, {"err", 1}}));
        case CLIENT_SIT_REQ: return sit(player, json::getInt(message, "seatid", -1));
        case CLIENT_STANDUP_REQ: return standUp(player);
        default: return FiveSeatTable::onMessage(player, message);
    }
}

// Bots take a seat at once, while people come in standing and have to ask for one. A person who
// comes back is not announced again but still gets the table's state.
void AndarBaharTable::onEnter(Account& player, bool isNewcomer) {
    if (player.isBot) {
        const int seat = takeSeat(player);
        if (seat >= 0) hands_[seat] = {};
        if (running_ && seat >= 0) sendToAll(recordOf(seat), &player);
        return;
    }
    if (isNewcomer) sendToAll(about(SERVER_LOGIN_SUCC_BC, player), &player);
    if (!running_) {
        seatBots(kBotBankrollInBoots * setup().boot);
        // Set after seatBots(), so that bots who enter during that call are not announced one by
        // one; the first player finds them in tableInfo().
        running_ = true;
        after(1, [this] { announceRound(); });
    }
    send(player, tableInfo(player));
}

// The stake was charged when the bet was made and goes with the hand; nothing is paid back here.
// The hand is cleared before closeBetsIfDone(), or the others would wait for an answer that cannot
// come.
void AndarBaharTable::onLeave(Account& player) {
    const int seat = seatOf(player);
    if (seat < 0) return;
    hands_[seat] = {};
    seats_[seat] = nullptr;
    closeBetsIfDone();
}

// The seat must be taken. The betting field tells whether the hand is still in the round, unlike
// Hand::betting, which tells whether an answer is due.
Json::Value AndarBaharTable::recordOf(int seat) const {
    const Hand& hand = hands_[seat];
    Json::Value record = about(SERVER_LOGIN_SUCC_BC, *seats_[seat]);
    record["betting"] = hand.inRound && !hand.packed ? 1 : 0;
    record["status"] = hand.packed ? 1 : 0;
    record["is_bet"] = hand.isBet;
    record["bahar_bet"] = hand.bets[ABAR_SIDE_BAHAR];
    record["andar_bet"] = hand.bets[ABAR_SIDE_ANDAR];
    record["piggy_money"] = seats_[seat]->piggy;
    return record;
}

Json::Value AndarBaharTable::seatedPlayers() const {
    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat]) players.append(recordOf(seat));
    }
    return players;
}

// Lets a player join the view in the middle of a round. The joker is 0 until start() turns one up,
// and the first cards stay empty until two have been dealt without a match.
Json::Value AndarBaharTable::tableInfo(const Account& player) const {
    return json::object({
        {"cmd", SERVER_TABLE_INFO_UC},
        {"tid", setup().tid},
        {"vid", setup().vid},
        {"zid", 0},
        {"number", setup().number},
        {"min_money", minimumChips()},
        {"minimum_bet", minimumBet()},
        {"maximun_bet", maximumBet()},
        {"maximun_payout", maximumPayout()},
        {"win_exp", kWinExp},
        {"lose_exp", kLoseExp},
        {"seatid", seatOf(player)},
        {"state", state_},
        {"round_state", roundState_},
        {"joker_card", joker_},
        {"hole_cards", json::array(firstCards_)},
        {"players", seatedPlayers()},
        {"preready_timer_stamp", kReadySeconds},
        {"ready_timer_stamp", kReadySeconds},
        {"start_timer_stamp", kReadySeconds},
        {"bet_timer_stamp", kBetSeconds},
    });
}

// A free seat for a player with the chips for it.
void AndarBaharTable::sit(Account& player, int seat) {
    // The range is tested before the seat is used as an index, since it comes straight from the
    // client.
    const bool free = seat >= 0 && seat < kSeats && !seats_[seat];
    if (seatOf(player) >= 0 || !free || player.money < minimumChips() || player.money < minimumBet()) {
        return send(player, json::object({{"cmd", SERVER_SIT_ERR}}));
    }
    seats_[seat] = &player;
    // A fresh hand is not in the round, so whoever sits down during one watches until the next
    // start().
    hands_[seat] = {};
    missedTurns_[seat] = 0;
    sendSeating();
}

// Each hears of the new seating with its own seat, -1 for those who stand.
void AndarBaharTable::sendSeating() {
    const Json::Value players = seatedPlayers();
    for (Account* player : present()) {
        send(*player,
             json::object({{"cmd", SERVER_SIT_BC}, {"seatid", seatOf(*player)}, {"players", players}}));
    }
}

// A stake in a running round keeps the player at the table until it is settled.
void AndarBaharTable::standUp(Account& player) {
    const int seat = seatOf(player);
    const Hand* hand = seat >= 0 ? &hands_[seat] : nullptr;
    // The state matters because the bets stay in the hand until the next announceRound(): once the
    // result is out, a player who had staked may stand up.
    const bool staked = hand && state_ == TABLE_PLAYING && (hand->bets[1] > 0 || hand->bets[2] > 0);
    if (!hand || staked) return send(player, json::object({{"cmd", SERVER_STANDUP_ERR}}));
    hands_[seat] = {};
    seats_[seat] = nullptr;
    sendToAll(json::object(
        {{"cmd", SERVER_STANDUP_BC}, {"uid", player.uid}, {"seatid", seat}, {"money", player.money}}));
    // The player may have been the last one the table was waiting for.
    closeBetsIfDone();
}

void AndarBaharTable::announceRound() {
    state_ = TABLE_WAITING;
    roundState_ = ABAR_ROUND_NONE;
    // Cleared before the loop below, so that a player sent away or made to stand no longer holds a
    // stake.
    hands_ = {};
    firstCards_.clear();
    lastCards_.clear();
    joker_ = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        Account* player = seats_[seat];
        if (!player) continue;
        // The two cases exclude each other, as a player who has left must not be made to stand as
        // well.
        if (missedTurns_[seat] > kMissedTurnsAllowed) {
            leave(*player, Leaving::kIdle);
        } else if (player->money < minimumBet()) {
            // A person without chips may stay and watch. A bot leaves, and seatBots() below can
            // fill its place.
            player->isBot ? leave(*player, Leaving::kNoChips) : standUp(*player);
        }
    }
    seatBots(kBotBankrollInBoots * setup().boot);
    callReady(kReadySeconds, [this] { start(); });
}

// Deals in each seat that can pay the minimum bet. If there is none, the round is announced again
// and nothing is dealt.
void AndarBaharTable::start() {
    Json::Value listed = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!seats_[seat] || seats_[seat]->money < minimumBet()) continue;
        hands_[seat].inRound = true;
        listed.append(seat);
    }
    if (listed.empty()) return announceRound();
    deck_ = shuffledDeck(world().random);
    joker_ = deck_.back();
    // Taken out of the deck, or the joker could turn up later and match itself.
    deck_.pop_back();
    state_ = TABLE_PLAYING;
    roundState_ = ABAR_ROUND_FIRST;
    sendToAll(json::object({{"cmd", SERVER_GAME_START_BC}, {"joker_card", joker_}, {"seatids", listed}}));
    after(kBetsOpenAfterStart, [this] { openBets(ABAR_ROUND_FIRST); });
}

void AndarBaharTable::openBets(int round) {
    betsOpen_ = true;
    betClock_ = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        Hand& hand = hands_[seat];
        // Only the answer is reset. The bets stay, so that stakes from both rounds add up for
        // finish().
        hand.isBet = 0;
        hand.betting = hand.inRound && !hand.packed && seats_[seat];
        // Between 1 and 4 seconds in steps of a tenth, drawn anew for each seat so that bots do
        // not answer all at once.
        hand.botDelay = 1 + dice(0, 30) / 10.0;
    }
    (void)round;
    // If nobody is left to bet, the round goes straight on and does not run out the clock.
    closeBetsIfDone();
}

// Bets have a clock of their own beside the timed steps, since bots and the deadline need to be
// looked at on every tick.
void AndarBaharTable::advance(double seconds) {
    FiveSeatTable::advance(seconds);
    if (!betsOpen_) return;
    betClock_ += seconds;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (hands_[seat].betting && seats_[seat] && seats_[seat]->isBot && betClock_ >= hands_[seat].botDelay)
            playBot(seat);
    }
    // Tested again because the last bot to play may just have closed the betting.
    if (betsOpen_ && betClock_ >= kBetSeconds) timeOut();
}

// Takes one answer per hand and open round, from people and bots alike. False means that nothing
// was changed or charged.
bool AndarBaharTable::act(int seat, const Json::Value& request) {
    Hand& hand = hands_[seat];
    if (!betsOpen_ || !hand.betting) return false;
    const int action = json::getInt(request, "action");
    if (action == ABAR_ACTION_CHECK) {
        // Skipping is for the second round; in the first a player bets or runs out of time.
        if (roundState_ != ABAR_ROUND_SECOND) return false;
        hand.isBet = kSkipped;
        report(seat, ABAR_ACTION_CHECK);
    } else if (action == ABAR_ACTION_BET) {
        const int side = json::getInt(request, "bet_type");
        const Money value = json::getMoney(request, "bet_value");
        if (side != ABAR_SIDE_BAHAR && side != ABAR_SIDE_ANDAR) return false;
        // charge() comes last because it takes the money: nothing may refuse the bet after it.
        // With a boot of 10, a bet runs from 10 to 1000.
        if (value < minimumBet() || value > maximumBet() || !charge(*seats_[seat], value)) return false;
        hand.bets[side] += value;
        hand.isBet = side;
        report(seat, ABAR_ACTION_BET, value);
    } else {
        return false;
    }
    missedTurns_[seat] = 0;
    // Must be cleared before closeBetsIfDone(), which looks for hands that still owe an answer.
    hand.betting = false;
    closeBetsIfDone();
    return true;
}

void AndarBaharTable::report(int seat, int action, Money amount) {
    const Hand& hand = hands_[seat];
    Json::Value message = about(SERVER_BET_SUCC_BC, *seats_[seat]);
    message["action"] = action;
    message["seat_status"] = hand.packed ? 1 : 0;
    message["bahar_bet"] = hand.bets[ABAR_SIDE_BAHAR];
    message["andar_bet"] = hand.bets[ABAR_SIDE_ANDAR];
    message["is_bet"] = hand.isBet;
    message["bet_value"] = amount;
    sendToAll(message);
}

// Called wherever a hand may have stopped owing an answer. Clearing betsOpen_ makes the next step
// start once: a player who stands up during the pause returns at the first line and does not
// schedule it again.
void AndarBaharTable::closeBetsIfDone() {
    if (!betsOpen_) return;
    if (std::ranges::any_of(hands_, [](const Hand& hand) { return hand.betting; })) return;
    betsOpen_ = false;
    if (roundState_ == ABAR_ROUND_FIRST) return after(kPauseAfterBets, [this] { dealFirstCards(); });
    after(kPauseAfterBets, [this] { finish(); });
}

// Whoever has not answered in time packs, and takes no part in what follows.
void AndarBaharTable::timeOut() {
    for (int seat = 0; seat < kSeats; ++seat) {
        Hand& hand = hands_[seat];
        if (!hand.betting || !seats_[seat]) continue;
        hand.betting = false;
        // Packing bars the hand from further bets, but finish() still settles what it staked in
        // the first round.
        hand.packed = true;
        ++missedTurns_[seat];
        report(seat, ABAR_ACTION_FOLD);
    }
    // Called after the loop, when each late hand has been packed and reported.
    closeBetsIfDone();
}

// In the second round a bot skips half the time. Otherwise it stakes one to three boots on a side
// drawn by chance.
void AndarBaharTable::playBot(int seat) {
    const int side = dice(ABAR_SIDE_BAHAR, ABAR_SIDE_ANDAR);
    if (roundState_ == ABAR_ROUND_SECOND && dice(0, 1) == 0) {
        (void)act(seat, json::object({{"action", ABAR_ACTION_CHECK}}));
        return;
    }
    const Money value = minimumBet() * dice(1, 3);
    if (!act(seat, json::object({{"action", ABAR_ACTION_BET}, {"bet_type", side}, {"bet_value", value}}))) {
        // A bot that cannot pay is let off for this round. Were it left betting, advance() would
        // try it again on each tick until the time ran out.
        hands_[seat].betting = false;
        closeBetsIfDone();
    }
}

// Only the face counts; the suit plays no part.
bool AndarBaharTable::matches(int card) const {
    return faceOf(card) == faceOf(joker_);
}

// The first two cards. A match among them ends the round, and its cards go with the result, so that
// each list of cards starts at Bahar.
void AndarBaharTable::dealFirstCards() {
    // Set before the bets open, because act() allows skipping and closeBetsIfDone() goes on to
    // finish() by this value.
    roundState_ = ABAR_ROUND_SECOND;
    std::vector<int> cards;
    bool matched = false;
    // Stops after one card if that one already matches, so that the number of cards still tells
    // the winning side.
    for (int i = 0; i < 2 && !matched; ++i) {
        cards.push_back(deck_.back());
        deck_.pop_back();
        matched = matches(cards.back());
    }
    Json::Value listed = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (hands_[seat].inRound && !hands_[seat].packed && seats_[seat]) listed.append(seat);
    }
    if (matched) {
        // With lastCards_ filled, finish() draws no more cards and settles the first bets alone.
        lastCards_ = cards;
        sendToAll(json::object({{"cmd", SERVER_SECOND_ROUND_BC},
                                {"test_game_end", 1},
                                {"hole_cards", json::array()},
                                {"seatids", listed}}));
        return after(kPauseAfterBets, [this] { finish(); });
    }
    firstCards_ = cards;
    sendToAll(json::object({{"cmd", SERVER_SECOND_ROUND_BC},
                            {"test_game_end", 0},
                            {"hole_cards", json::array(firstCards_)},
                            {"seatids", listed}}));
    after(kSecondBetsAfterCards, [this] { openBets(ABAR_ROUND_SECOND); });
}

// Bahar pays 0.9 to 1 and Andar 1 to 1, each up to the table's payout limit.
void AndarBaharTable::finish() {
    // Empty unless the first two cards had a match. Cards are drawn until one matches the joker.
    if (lastCards_.empty()) {
        do {
            lastCards_.push_back(deck_.back());
            deck_.pop_back();
        } while (!matches(lastCards_.back()) && !deck_.empty());
    }
    // Cards go to Bahar and Andar in turn, starting at Bahar. With five cards Bahar has the first,
    // third and fifth, so an odd count means that Bahar got the match. The two first cards, one
    // for each side, do not shift this.
    const int winner = lastCards_.size() % 2 == 1 ? ABAR_SIDE_BAHAR : ABAR_SIDE_ANDAR;
    state_ = TABLE_ENDED;
    roundState_ = ABAR_ROUND_END;

    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        const Hand& hand = hands_[seat];
        Account* player = seats_[seat];
        // Leaves out those who sat down during the round and seats given up since.
        if (!hand.inRound || !player) continue;
        const Money stake = hand.bets[winner];
        // A stake of 100 on Bahar earns 90, so 190 is paid back, while on Andar it earns 100 and
        // 200 is paid back. The limit applies to the profit, not to the returned stake.
        const Money profit = std::min(winner == ABAR_SIDE_BAHAR ? stake * 9 / 10 : stake, maximumPayout());
        const Money staked = hand.bets[ABAR_SIDE_BAHAR] + hand.bets[ABAR_SIDE_ANDAR];
        if (stake > 0) pay(*player, stake + profit);
        if (staked > 0) {
            // Won means ahead over both sides together. With 100 on Bahar and 200 on Andar, a win
            // for Bahar pays 190 against 300 staked and counts as lost.
            const bool won = stake + profit > staked;
            player->record({.vid = setup().vid,
                            .bet = staked,
                            .winnings = stake > 0 ? stake + profit : 0,
                            .won = won,
                            .exp = won ? kWinExp : kLoseExp});
        }
        // Built after pay() and record(), so that it carries the new balance and totals.
        Json::Value record = about(SERVER_GAME_END_BC, *player);
        record["bahar_bet"] = hand.bets[ABAR_SIDE_BAHAR];
        record["andar_bet"] = hand.bets[ABAR_SIDE_ANDAR];
        record["bahar_win_bet"] = winner == ABAR_SIDE_BAHAR ? profit : 0;
        record["andar_win_bet"] = winner == ABAR_SIDE_ANDAR ? profit : 0;
        record["money"] = player->money;
        record["total_board"] = player->rounds;
        record["total_win"] = player->wins;
        record["exp"] = player->exp;
        record["piggy_money"] = player->piggy;
        players.append(record);
    }
    sendToAll(json::object({{"cmd", SERVER_GAME_END_BC},
                            {"hole_cards", json::array(lastCards_)},
                            {"card_type", winner},
                            {"players", players}}));
    // Ten cards keep the result on view for 8 + 5.5 = 13.5 seconds.
    after(kEndViewSeconds + kSecondsPerCard * static_cast<double>(lastCards_.size()),
          [this] { announceRound(); });
}

}  // namespace practice
