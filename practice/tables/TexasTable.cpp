/*
 * Runs hands of no-limit hold'em as a chain of timed steps that begins when the first person
 * enters. announceHand() clears the seats and leads to deal(); startTurn() then waits for a move
 * from a message, a bot or the timeout, act() applies it, and afterAction() picks the next turn,
 * nextStreet() or finish(), which schedules the next hand. Chips leave the account at the buy-in
 * and live in the seat's stake until cashOut() pays them back. Bets move from stake to allBet, and
 * the sum of allBet is the pot. While turn_ is -1, act() refuses any move.
 */
#include "practice/tables/TexasTable.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "Utils/Json.h"
#include "app/GameTypes.h"
#include "practice/World.h"
#include "practice/tables/ThreeCards.h"
#include "rooms/common/RoomCommand.h"
#include "rooms/texas/TexasHoleCards.h"
#include "rooms/texas/TexasRules.h"

namespace practice {
namespace {

constexpr int kWinExp = 10;
constexpr int kLoseExp = 2;
// Inside the range of 10 to 200 big blinds that sit() demands of people. With a big blind of 100 a
// bot buys in for 4000, or for all it has if that is less.
constexpr int kBotBuyinInBlinds = 40;
constexpr int kBotBankrollInBlinds = 2000;
constexpr double kPauseBetweenTurns = 1;
constexpr double kStreetPause = 1.6;
constexpr int kCommunityCards = 5;

// The type first, then the faces of the best five, so that the stronger hand is the greater.
std::vector<int> scoreOf(const std::array<int, 2>& holes, const std::vector<int>& board,
                         TexasHoleCards* into) {
    TexasHoleCards cards;
    for (const int card : holes) cards.add_card(card, 0);
    for (const int card : board) cards.add_card(card, 1);
    cards.analysis();
    // Vectors compare element by element, so the faces decide only between hands of the same type.
    // Equal vectors mean a split pot in finish().
    std::vector<int> score{cards.handType};
    for (const TexasCard& card : cards.bestFive) score.push_back(card.face);
    if (into) *into = cards;
    return score;
}

Json::Value bytesOf(const std::vector<TexasCard>& cards) {
    Json::Value bytes = json::array();
    for (const TexasCard& card : cards) bytes.append(card.value);
    return bytes;
}

}  // namespace

TexasTable::TexasTable(World& world, const TableSetup& setup) : FiveSeatTable(world, setup) {}

Money TexasTable::stakeOf(const Account& player) const {
    const int seat = seatOf(player);
    return seat < 0 ? 0 : table_[seat].stake;
}

void TexasTable::onMessage(Account& player, const Json::Value& message) {
    const int seat = seatOf(player);
    switch (json::getInt(message, "cmd")) {
        case CLIENT_SIT_REQ:
            return sit(player, json::getInt(message, "seatid", -1), json::getMoney(message, "stake"));
        case CLIENT_STANDUP_REQ: return standUp(player);
        case CLIENT_BET_REQ:
            // The turn is checked here and the legality of the move in act(). A refusal for either
            // reason gets the same error below.
            if (seat >= 0 && seat == turn_ &&
                act(seat, json::getInt(message, "action"), json::getMoney(message, "raise_bet"))) {
                // act() has already told the table through report(), so this answer follows the
                // broadcast.
                return send(player, json::object({{"cmd", SERVER_BET_SUCC_UC}}));
            }
            return send(player, json::object({{"cmd", SERVER_BET_ERR_UC}, {"err", 1}}));
        case CLIENT_CHAT_REQ:
        case CLIENT_FACE_REQ:
        case CLIENT_TIP_REQ:
            // A spectator has no say at the table.
            if (seat < 0) return;
            return FiveSeatTable::onMessage(player, message);
        default: return FiveSeatTable::onMessage(player, message);
    }
}

void TexasTable::onEnter(Account& player, bool isNewcomer) {
    if (isNewcomer && player.isBot) {
        const int seat = takeSeat(player);
        if (seat < 0) return;
        table_[seat] = {};
        const Money buyin = std::min(player.money, kBotBuyinInBlinds * bigBlind());
        // A bot that cannot be charged keeps the seat with a stake of 0: mayPlay() keeps it out of
        // the deal and announceHand() makes it leave.
        if (!charge(player, buyin)) return;
        table_[seat].stake = buyin;
        if (running_) broadcastSeats();
        return;
    }
    if (player.isBot) return;
    if (isNewcomer) {
        Json::Value arrival = about(SERVER_LOGIN_SUCC_BC, player);
        sendToAll(arrival, &player);
    }
    // The chain of hands must be started once: finish() always schedules the next announceHand(),
    // and running_ never goes back to false. A second start would run two chains over the same
    // seats.
    if (!running_) {
        // running_ is still false here, so bots that sit down now cause no seat broadcast; the
        // person learns of them from the table info below.
        seatBots(kBotBankrollInBlinds * bigBlind());
        running_ = true;
        after(1, [this] { announceHand(); });
    }
    send(player, tableInfo(player));
}

void TexasTable::onLeave(Account& player) {
    const int seat = seatOf(player);
    if (seat < 0) return;
    // Folding comes before cashing out, because inHand() and report() need the account that
    // cashOut() removes from the seat.
    foldOutOfTurn(seat);
    cashOut(seat);
}

// A player who goes folds his hand, in his turn or not.
void TexasTable::foldOutOfTurn(int seat) {
    if (state_ != TABLE_PLAYING || !inHand(seat)) return;
    if (turn_ == seat) {
        act(seat, TEXAS_ACTION_FOLD, 0);
        return;
    }
    // act() refuses a move out of turn, so the fold is written directly. turn_ stays as it is, and
    // the player being waited for keeps his turn.
    table_[seat].folded = true;
    table_[seat].status = SEAT_FOLDED;
    report(seat, TEXAS_ACTION_FOLD, 0);
    int left = 0;
    for (int other = 0; other < kSeats; ++other) left += inHand(other) ? 1 : 0;
    if (left < 2) after(kPauseBetweenTurns, [this] { finish(); });
}

// The chips on the table go back to the player, and the seat is free; what he bet stays in the pot.
void TexasTable::cashOut(int seat) {
    Account* player = seats_[seat];
    if (!player) return;
    // The exchange empties the stake as it is paid, so the same chips cannot be paid twice.
    pay(*player, std::exchange(table_[seat].stake, 0));
    seats_[seat] = nullptr;
    // During a hand the record of a dealt seat is kept, since rankPots() still reads its allBet.
    // announceHand() clears it later.
    if (!table_[seat].dealt || state_ != TABLE_PLAYING) table_[seat] = {};
}

// The seat must be taken, as the account is read without a test.
Json::Value TexasTable::recordOf(int seat) const {
    const Seat& place = table_[seat];
    Json::Value record = about(SERVER_LOGIN_SUCC_BC, *seats_[seat]);
    record["stake"] = place.stake;
    record["bet"] = place.bet;
    record["all_bet"] = place.allBet;
    record["betting"] = inHand(seat) ? 1 : 0;
    record["status"] = place.dealt && place.folded ? 1 : 0;
    record["seat_status"] = state_ == TABLE_PLAYING ? place.status : 0;
    record["piggy_money"] = seats_[seat]->piggy;
    record["exp"] = seats_[seat]->exp;
    return record;
}

Json::Value TexasTable::tableInfo(const Account& player) const {
    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!seats_[seat]) continue;
        Json::Value& record = players.append(recordOf(seat));
        // Hole cards are added just to the receiver's own record, and the other records go out
        // without them.
        if (seats_[seat] == &player && table_[seat].dealt) record["holes"] = json::array(table_[seat].holes);
    }
    // Padded with zeros to five entries: after the flop it holds three cards and two zeros.
    Json::Value community = json::array();
    for (int index = 0; index < kCommunityCards; ++index)
        community.append(index < std::ssize(board_) ? board_[static_cast<std::size_t>(index)] : 0);
    const Money pot = std::accumulate(table_.begin(), table_.end(), Money{0},
                                      [](Money sum, const Seat& place) { return sum + place.allBet; });
    return json::object({
        {"cmd", SERVER_TABLE_INFO_UC},
        {"tid", setup().tid},
        {"vid", setup().vid},
        {"number", setup().number},
        {"pot_limit", -1},
        {"small_blind", smallBlind()},
        {"big_blind", bigBlind()},
        {"small_buyin", smallBuyin()},
        {"big_buyin", bigBuyin()},
        {"win_exp", kWinExp},
        {"lose_exp", kLoseExp},
        {"seatid", seatOf(player)},
        {"state", state_},
        {"round_state", state_ == TABLE_PLAYING ? round_ : 0},
        {"min_bet", currentBet_},
        {"min_raise", currentBet_ + lastRaise_},
        {"dealer", dealer_},
        {"ready_timer_stamp", kReadySeconds},
        {"bet_timer_stamp", kTurnSeconds},
        {"cur_seat", turn_},
        {"total_bet", pot},
        {"players", players},
        {"community_cards", community},
    });
}

// Each receiver learns his own seat with it.
void TexasTable::broadcastSeats() {
    Json::Value players = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat]) players.append(recordOf(seat));
    }
    Json::Value message = json::object(
        {{"cmd", SERVER_SIT_BC}, {"players", players}, {"dealer", dealer_}, {"cur_seat", turn_}});
    // One message serves all receivers, with the seat number overwritten before each send. A
    // spectator gets a negative one.
    for (Account& account : world().accounts.all()) {
        if (!has(account) || account.isBot) continue;
        message["seatid"] = seatOf(account);
        send(account, message);
    }
}

void TexasTable::sit(Account& player, int seat, Money stake) {
    // A person may take an empty seat or push out a bot, but not a bot that still holds cards in
    // the current hand.
    const bool free = seat >= 0 && seat < kSeats && (!seats_[seat] || (seats_[seat]->isBot && !inHand(seat)));
    // With a big blind of 100 the stake must lie between 1000 and 20000 and be covered by the
    // account.
    const bool fits = stake >= smallBuyin() && stake <= bigBuyin() && stake <= player.money;
    if (player.isBot || seatOf(player) >= 0 || !free || !fits) {
        return send(player, json::object({{"cmd", SERVER_SIT_ERR}}));
    }
    // The bot has to go first: its departure runs cashOut(), which pays its stake back and empties
    // the seat.
    if (seats_[seat]) leave(*seats_[seat], Leaving::kByChoice);
    if (!charge(player, stake)) return send(player, json::object({{"cmd", SERVER_SIT_ERR}}));
    seats_[seat] = &player;
    // With dealt false the newcomer is not in the running hand; he can get cards at the next
    // deal().
    table_[seat] = {};
    table_[seat].stake = stake;
    broadcastSeats();
}

void TexasTable::standUp(Account& player) {
    const int seat = seatOf(player);
    if (seat < 0) return send(player, json::object({{"cmd", SERVER_STANDUP_ERR}}));
    foldOutOfTurn(seat);
    cashOut(seat);
    // Sent after cashOut(), so the money shown already includes the returned stake. The player
    // stays at the table as a spectator.
    sendToAll(json::object({{"cmd", SERVER_STANDUP_BC},
                            {"uid", player.uid},
                            {"seatid", seat},
                            {"money", player.money},
                            {"stake", 0}}));
}

bool TexasTable::inHand(int seat) const {
    return seats_[seat] && table_[seat].dealt && !table_[seat].folded;
}

// An all-in player is still in the hand and can win, but has no chips left to act with. Turns
// therefore go by this test, and the count of remaining players by inHand().
bool TexasTable::canAct(int seat) const {
    return inHand(seat) && table_[seat].stake > 0;
}

// A seat needs a full big blind to be dealt in, so neither blind in deal() can come up short.
bool TexasTable::mayPlay(int seat) const {
    return seats_[seat] && table_[seat].stake >= bigBlind();
}

int TexasTable::next(int seat, bool (TexasTable::*test)(int) const) const {
    // The starting seat is tried last. With five seats, a search from seat 3 tries 4, 0, 1, 2 and
    // then 3, so a lone match finds itself.
    for (int steps = 1; steps <= kSeats; ++steps) {
        const int other = (seat + steps) % kSeats;
        if ((this->*test)(other)) return other;
    }
    return -1;
}

// The order starts after the dealer and ends with him, so dealer_ must have moved for the new hand
// before this is called.
std::vector<int> TexasTable::seatsDealt() const {
    std::vector<int> seats;
    for (int steps = 1; steps <= kSeats; ++steps) {
        const int seat = (dealer_ + steps) % kSeats;
        if (table_[seat].dealt) seats.push_back(seat);
    }
    return seats;
}

void TexasTable::announceHand() {
    // Leaving the playing state first means that standUp() below cashes out without a fold being
    // reported.
    state_ = TABLE_WAITING;
    turn_ = -1;
    board_.clear();
    for (int seat = 0; seat < kSeats; ++seat) {
        Account* player = seats_[seat];
        // The stake is the one thing carried from hand to hand; bets, cards and flags start
        // afresh.
        table_[seat] = {.stake = table_[seat].stake};
        if (!player || table_[seat].stake >= bigBlind()) continue;
        if (player->isBot) {
            // A bot without a big blind leaves the table, while a person merely stands up and can
            // buy in again.
            leave(*player, Leaving::kNoChips);
        } else {
            standUp(*player);
        }
    }
    // Bots are called after the broke ones have gone, so that the freed seats can be filled too.
    seatBots(kBotBankrollInBlinds * bigBlind());
    Json::Value playing = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (mayPlay(seat)) playing.append(seat);
    }
    sendToAll(json::object({{"cmd", SERVER_GAME_PREREADY_BC}, {"seatids", playing}}));
    socialise(dice(0, kSeats - 1));
    after(kReadySeconds, [this] { deal(); });
}

void TexasTable::deal() {
    // Counted again because players may have left since the announcement. The predicate ignores
    // the account and steps through the seat numbers by itself. With fewer than two players the
    // hand is announced anew.
    if (std::count_if(seats_.begin(), seats_.end(),
                      [&, seat = 0](const Account*) mutable { return mayPlay(seat++); }) < 2)
        return announceHand();
    deck_ = shuffledDeck(world().random);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!mayPlay(seat)) continue;
        table_[seat].dealt = true;
        for (int& card : table_[seat].holes) {
            card = deck_.back();
            deck_.pop_back();
        }
    }
    // inHand() needs the dealt flags set above, so the button moves to the next seat that has
    // cards and skips the others.
    dealer_ = next(dealer_, &TexasTable::inHand);
    const std::vector<int> dealt = seatsDealt();
    // Two players: the dealer posts the small blind and acts first before the flop.
    const int small = dealt.size() == 2 ? dealer_ : next(dealer_, &TexasTable::inHand);
    const int big = next(small, &TexasTable::inHand);
    state_ = TABLE_PLAYING;
    round_ = ROUND_HOLE;
    putIn(small, smallBlind());
    // Posting a blind does not set acted, so the big blind still gets a turn when the others have
    // just called.
    putIn(big, bigBlind());
    currentBet_ = bigBlind();
    // The first raise must add at least one big blind: with blinds of 50 and 100, a player who has
    // put in nothing needs 200 to raise.
    lastRaise_ = bigBlind();

    const Money pot = table_[small].allBet + table_[big].allBet;
    sendToAll(json::object({{"cmd", SERVER_GAME_START_BC},
                            {"dealer", dealer_},
                            {"crown_seatid", lastWinner_},
                            {"total_bet", pot},
                            {"small_seatid", small},
                            {"big_seatid", big},
                            {"seatids", json::array(dealt)}}));
    for (const int seat : dealt) {
        if (!seats_[seat]->isBot)
            send(*seats_[seat],
                 json::object({{"cmd", SERVER_HOLD_UC}, {"holes", json::array(table_[seat].holes)}}));
    }
    // The seat after the big blind opens. With two players the search comes round to the dealer.
    const int first = next(big, &TexasTable::canAct);
    // The pause grows with the number of hands dealt: 2.4 s for two players, 3.6 s for five.
    after(1.6 + 0.4 * static_cast<double>(dealt.size()), [this, first] { startTurn(first); });
}

void TexasTable::putIn(int seat, Money chips) {
    Seat& place = table_[seat];
    // Capped at the stake, so asking for 50 from a stake of 30 puts in 30 and leaves the player
    // all-in. The stake cannot go below zero.
    chips = std::min(chips, place.stake);
    place.stake -= chips;
    place.bet += chips;
    place.allBet += chips;
}

void TexasTable::startTurn(int seat) {
    if (seat < 0 || !canAct(seat)) return nextStreet();
    turn_ = seat;
    const Seat& place = table_[seat];
    Money pot = 0;
    for (const Seat& each : table_) pot += each.allBet;
    sendToAll(json::object({{"cmd", SERVER_NEXT_BET_BC},
                            {"seatid", seat},
                            {"total_bet", pot},
                            {"min_bet", currentBet_},
                            {"min_raise", currentBet_ - place.bet + lastRaise_},
                            {"max_raise", place.stake},
                            {"bet", place.bet},
                            {"all_bet", place.allBet},
                            {"stake", place.stake}}));
    if (seats_[seat]->isBot) return after(dice(8, 18) / 10.0, [this, seat] { playBot(seat); });
    // When the time is up the player checks if he owes nothing; otherwise act() refuses the check
    // and he folds. Both calls fail if the turn has moved on.
    after(kTurnSeconds, [this, seat] {
        if (!act(seat, TEXAS_ACTION_CHECK, 0)) act(seat, TEXAS_ACTION_FOLD, 0);
    });
}

// `raise` is the chips that a raise puts in, at most the stake.
bool TexasTable::act(int seat, int action, Money raise) {
    // A refused move returns before any chips or flags change, so the same player may try again.
    if (state_ != TABLE_PLAYING || seat != turn_ || !canAct(seat)) return false;
    Seat& place = table_[seat];
    const Money owed = currentBet_ - place.bet;
    Money chips = 0;
    switch (action) {
        case TEXAS_ACTION_FOLD:
            place.folded = true;
            place.status = SEAT_FOLDED;
            break;
        case TEXAS_ACTION_CHECK:
            if (owed > 0) return false;
            place.status = SEAT_CHECKED;
            break;
        case TEXAS_ACTION_CALL:
            if (owed <= 0) return false;
            // A call with too few chips is an all-in: owing 500 with a stake of 300 puts in 300.
            // The side pots sort out the difference.
            chips = std::min(owed, place.stake);
            putIn(seat, chips);
            place.status = place.stake == 0 ? SEAT_ALL_IN : SEAT_CALLED;
            break;
        case TEXAS_ACTION_RAISE: {
            chips = std::clamp<Money>(raise, 0, place.stake);
            const bool allIn = chips == place.stake;
            // A raise must cover what is owed plus the last raise, unless it is all-in. With a bet
            // of 400 to match, 100 already in and a last raise of 200, he owes 300 and needs 500
            // chips; an all-in needs just more than 300.
            if (chips <= owed || (!allIn && chips < owed + lastRaise_)) return false;
            putIn(seat, chips);
            // putIn() has changed place.bet while currentBet_ still holds the old level. The 500
            // chips above make a bet of 600, a raise of 200; an all-in of 400 makes 500, a raise
            // of 100, which leaves lastRaise_ at 200.
            const Money raisedBy = place.bet - currentBet_;
            // A short all-in does not reopen the betting for those who have acted.
            if (raisedBy >= lastRaise_) {
                lastRaise_ = raisedBy;
                for (int other = 0; other < kSeats; ++other) table_[other].acted = false;
            }
            currentBet_ = place.bet;
            place.status = allIn ? SEAT_ALL_IN : SEAT_RAISED;
            break;
        }
        default: return false;
    }
    // Set after the switch, because a full raise has just cleared the flag for all seats, the
    // raiser's own included.
    place.acted = true;
    report(seat, action, chips);
    afterAction(seat);
    return true;
}

void TexasTable::report(int seat, int action, Money chips) {
    const Seat& place = table_[seat];
    Account& player = *seats_[seat];
    Money pot = 0;
    for (const Seat& each : table_) pot += each.allBet;
    Json::Value message = json::object({{"cmd", SERVER_BET_SUCC_BC},
                                        {"seatid", seat},
                                        {"action", action},
                                        {"seat_status", place.status},
                                        {"total_bet", pot},
                                        {"money", player.money},
                                        {"stake", place.stake},
                                        {"bet", place.bet},
                                        {"all_bet", place.allBet}});
    if (action == TEXAS_ACTION_RAISE) message["raise_bet"] = chips;
    if (action == TEXAS_ACTION_CALL) message["call_bet"] = chips;
    // finish() records the hand at its end, so the current one is added here.
    if (action == TEXAS_ACTION_FOLD) message["total_board"] = player.rounds + 1;
    sendToAll(message);
}

void TexasTable::afterAction(int seat) {
    // No move is accepted during the pause; startTurn() names the next player.
    turn_ = -1;
    int left = 0;
    for (int other = 0; other < kSeats; ++other) left += inHand(other) ? 1 : 0;
    // Tested before the end of the round, since a last remaining player wins without further
    // cards.
    if (left < 2) return after(kPauseBetweenTurns, [this] { finish(); });
    if (roundIsOver()) return after(kPauseBetweenTurns, [this] { nextStreet(); });
    const int following = next(seat, &TexasTable::canAct);
    after(kPauseBetweenTurns, [this, following] { startTurn(following); });
}

// Everyone who can still bet has acted and matched the bet; with one such player left, he has
// matched it.
bool TexasTable::roundIsOver() const {
    int able = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!canAct(seat)) continue;
        ++able;
        if (table_[seat].bet < currentBet_ || !table_[seat].acted) {
            if (table_[seat].bet < currentBet_) return false;
        }
    }
    // The loop has shown that nobody able to bet is behind. One such player has no opponent left
    // to bet against, so he need not have acted.
    if (able <= 1) return true;
    // Matching the bet is not enough with two or more: after a row of calls the big blind has
    // matched but not acted, and the round goes on.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (canAct(seat) && !table_[seat].acted) return false;
    }
    return true;
}

void TexasTable::nextStreet() {
    if (round_ == ROUND_RIVER) return finish();
    ++round_;
    // bet counts one street and starts again at zero, while allBet keeps the total for the pots.
    for (Seat& place : table_) {
        place.bet = 0;
        place.acted = false;
    }
    currentBet_ = 0;
    // The smallest opening bet on each new street is one big blind.
    lastRaise_ = bigBlind();
    const int cards = round_ == ROUND_FLOP ? 3 : 1;
    Json::Value dealt = json::array();
    for (int i = 0; i < cards; ++i) {
        board_.push_back(deck_.back());
        dealt.append(deck_.back());
        deck_.pop_back();
    }
    constexpr int kStreets[] = {SERVER_FLOP_BC, SERVER_TURN_BC, SERVER_RIVER_BC};
    // The flop goes out as an array of three cards, the turn and the river as a single number. The
    // river check at the top keeps the index within the three commands.
    sendToAll(json::object({{"cmd", kStreets[round_ - ROUND_FLOP]},
                            {"community_cards", round_ == ROUND_FLOP ? dealt : dealt[0]}}));
    int able = 0;
    for (int seat = 0; seat < kSeats; ++seat) able += canAct(seat) ? 1 : 0;
    // With one player or none left to bet, the cards are run out.
    if (able < 2) return after(kStreetPause, [this] { nextStreet(); });
    // After the flop the first able seat past the dealer opens, so with two players the dealer
    // acts second.
    const int first = next(dealer_, &TexasTable::canAct);
    after(kStreetPause, [this, first] { startTurn(first); });
}

// The pots from the smallest all-in up: each holds what every player put in up to its level, and
// belongs to the best hands among those still in who reached it.
std::vector<std::vector<int>> TexasTable::rankPots(std::vector<Money>& amounts) const {
    // Example: A is all-in with 100, B and C have put in 300 each, and D folded after 50. The
    // levels are 100 and 300. The first pot holds 100 + 100 + 100 + 50 = 350, the second 200 + 200
    // = 400 from B and C.
    std::vector<Money> levels;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (inHand(seat)) levels.push_back(table_[seat].allBet);
    }
    std::ranges::sort(levels);
    // Equal totals form one level, so two all-ins of the same size share a pot.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<std::vector<int>> contributors;
    Money below = 0;
    for (const Money level : levels) {
        Money amount = 0;
        std::vector<int> seats;
        for (int seat = 0; seat < kSeats; ++seat) {
            // The part of this seat's chips that lies between the previous level and this one. A
            // bet that nobody matched ends up in a pot with one contributor and so returns to him.
            const Money share = std::clamp(table_[seat].allBet - below, Money{0}, level - below);
            if (share <= 0) continue;
            amount += share;
            seats.push_back(seat);
        }
        below = level;
        if (amount == 0) continue;
        // amounts and the returned lists run in parallel, one entry per pot. The lists include
        // folded players, whom the caller must pass over when it looks for winners.
        amounts.push_back(amount);
        contributors.push_back(seats);
    }
    // What a folded player put in above the highest level still belongs to the last pot.
    Money rest = 0;
    for (const Seat& place : table_) rest += std::max(place.allBet - below, Money{0});
    if (rest > 0 && !amounts.empty()) amounts.back() += rest;
    return contributors;
}

void TexasTable::finish() {
    state_ = TABLE_ENDED;
    turn_ = -1;
    int left = 0;
    for (int seat = 0; seat < kSeats; ++seat) left += inHand(seat) ? 1 : 0;
    // When the others have folded, the hole cards and best five are left out of the message.
    const bool allFolded = left == 1;

    std::array<TexasHoleCards, kSeats> hands{};
    std::array<std::vector<int>, kSeats> scores{};
    for (int seat = 0; seat < kSeats; ++seat) {
        if (table_[seat].dealt) scores[seat] = scoreOf(table_[seat].holes, board_, &hands[seat]);
    }
    std::vector<Money> amounts;
    const std::vector<std::vector<int>> pots = rankPots(amounts);
    std::array<Money, kSeats> won{};
    std::vector<std::vector<std::pair<int, Money>>> shares(pots.size());
    for (std::size_t pot = 0; pot < pots.size(); ++pot) {
        std::vector<int> winners;
        for (const int seat : pots[pot]) {
            if (!inHand(seat)) continue;
            if (winners.empty() || scores[seat] > scores[winners.front()]) {
                winners = {seat};
            } else if (scores[seat] == scores[winners.front()]) {
                winners.push_back(seat);
            }
        }
        // winners is never empty: each level is the total of a player still in the hand, and he
        // contributes to that pot.
        const Money each = amounts[pot] / static_cast<Money>(winners.size());
        Money odd = amounts[pot] - each * static_cast<Money>(winners.size());
        for (const int seat : winners) {
            // The remainder goes to the first winner, the one with the lowest seat number: 101
            // chips for two make 51 and 50.
            const Money share = each + std::exchange(odd, 0);
            won[seat] += share;
            shares[pot].emplace_back(seat, share);
        }
    }
    // Winnings go to the stake on the table, not to the account, and before the messages below
    // read the stakes.
    for (int seat = 0; seat < kSeats; ++seat) table_[seat].stake += won[seat];

    Json::Value potList = json::array();
    // The main pot comes first.
    for (std::size_t pot = 0; pot < pots.size(); ++pot) {
        Json::Value entries = json::array();
        for (const int seat : pots[pot]) {
            if (!seats_[seat]) continue;
            const auto share = std::ranges::find(shares[pot], seat, &std::pair<int, Money>::first);
            const bool wins = share != shares[pot].end();
            entries.append(
                json::object({{"pot_num", static_cast<int>(shares[pot].size())},
                              {"seatid", seat},
                              {"betting", inHand(seat) ? 1 : 0},
                              {"card_type", hands[seat].handType},
                              {"win", wins ? 1 : 0},
                              {"money", seats_[seat]->money},
                              {"stake", table_[seat].stake},
                              {"holes", allFolded ? json::array() : json::array(table_[seat].holes)},
                              {"best_five_cards", allFolded ? json::array() : bytesOf(hands[seat].bestFive)},
                              {"pot_bonus", wins ? share->second : 0}}));
        }
        potList.append(entries);
    }

    Json::Value players = json::array();
    Money best = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        Account* player = seats_[seat];
        if (!player || !table_[seat].dealt) continue;
        const bool winner = won[seat] > table_[seat].allBet || (won[seat] > 0 && won[seat] >= best);
        // The crown goes to the seat that won the most chips; on a tie the lower seat number keeps
        // it.
        if (won[seat] > best) {
            best = won[seat];
            lastWinner_ = seat;
        }
        player->record({.vid = setup().vid,
                        .bet = table_[seat].allBet,
                        .winnings = won[seat],
                        .won = won[seat] > 0,
                        .exp = won[seat] > 0 ? kWinExp : kLoseExp});
        players.append(json::object({{"seatid", seat},
                                     {"exp", player->exp},
                                     {"total_board", player->rounds},
                                     {"total_win", player->wins},
                                     {"money", player->money},
                                     {"stake", table_[seat].stake},
                                     {"piggy_money", player->piggy},
                                     {"win", winner || won[seat] > 0 ? 1 : 0}}));
    }
    Money pot = 0;
    // Clearing allBet comes last, as the pots and the players' records were worked out from it.
    // Until the next deal the table info then shows an empty pot.
    for (Seat& place : table_) pot += std::exchange(place.allBet, 0);
    sendToAll(json::object({{"cmd", SERVER_GAME_END_BC},
                            {"total_bet", pot},
                            {"all_folded", allFolded ? 1 : 0},
                            {"pots", potList},
                            {"players", players}}));
    // The room shows the last pot 2.7 s after this and each further one 2 s apart.
    after(3.5 + 2.0 * static_cast<double>(pots.size()), [this] { announceHand(); });
}

// Strong cards bet, weak ones give way to a bet; now and then a bot bluffs.
void TexasTable::playBot(int seat) {
    const Seat& place = table_[seat];
    TexasHoleCards cards;
    scoreOf(place.holes, board_, &cards);
    int players = 0;
    for (int other = 0; other < kSeats; ++other) players += inHand(other) ? 1 : 0;
    const int strength = cards.get_card_strength(players);
    const Money owed = currentBet_ - place.bet;
    const int mood = dice(1, 6);
    // At least the smallest legal raise. act() cuts it to the stake, and refuses it if the stake
    // does not exceed what is owed; the bot then calls.
    const Money raise = owed + lastRaise_ * dice(1, 3);
    if (owed <= 0) {
        // The draw of 1 to 6 makes bluffs possible: a strength of 2 bets on a 6, while 7 or more
        // bets on any draw.
        if (strength + mood >= 8 && act(seat, TEXAS_ACTION_RAISE, raise)) return;
        act(seat, TEXAS_ACTION_CHECK, 0);
        return;
    }
    if (strength >= 5 && mood >= 4 && act(seat, TEXAS_ACTION_RAISE, raise)) return;
    // With a big blind of 100, a hand this weak folds when it owes more than 400 and draws 3 or
    // less; otherwise it calls.
    if (strength <= 1 && owed > 4 * bigBlind() && mood <= 3) {
        act(seat, TEXAS_ACTION_FOLD, 0);
        return;
    }
    act(seat, TEXAS_ACTION_CALL, 0);
}

}  // namespace practice
