/*
 * Runs red against black as an endless round of timed phases, in which each step sets the phase
 * and its end time and schedules the next step. The first real player to enter starts the cycle.
 * Hands and winner are settled when betting opens but are sent out only from the showdown on.
 * Stakes are kept by account rather than by seat, so they are still paid after a player stands up
 * or leaves, and they are cleared when the next round is announced. Bots bet through the same path
 * as players.
 */
#include "practice/tables/RedBlackTable.h"

#include <algorithm>
#include <cmath>

#include "Utils/Json.h"
#include "practice/World.h"
#include "rooms/common/Card.h"
#include "rooms/common/RoomCommand.h"

namespace practice {
namespace {

constexpr int kSeatedBots = 4;
constexpr Money kBotBankroll = 1'000'000;
constexpr Money kTip = 100;
// Experience follows the net result of the whole round, not whether one of the areas won.
constexpr int kWinExp = 10;
constexpr int kLoseExp = 2;
constexpr double kStopSeconds = 1;
constexpr std::array<Money, 4> kBotChips = {100, 500, 1'000, 5'000};
constexpr std::array kWatcherLines{"Red for sure!", "Black is lucky today", "Going for the bonus!",
                                   "Good Luck"};
constexpr int kFaces = 20;

// The bonus pays by the better hand's type, from a pair up.
Money bonusMultiplier(int type) {
    // The multiplier is the profit on top of the returned stake; 0 means that the bonus area
    // loses.
    switch (type) {
        case HAND_TRAIL: return 10;
        case HAND_PURE_SEQUENCE: return 5;
        case HAND_SEQUENCE: return 3;
        case HAND_COLOR: return 2;
        case HAND_PAIR: return 1;
        default: return 0;
    }
}

// Equal hands are told apart by their highest card, suits included.
bool redIsStronger(const ThreeCards& red, const ThreeCards& black) {
    if (scoreOf(red) != scoreOf(black)) return scoreOf(red) > scoreOf(black);
    std::vector<Card> reds;
    std::vector<Card> blacks;
    for (const int byte : red) reds.emplace_back(byte);
    for (const int byte : black) blacks.emplace_back(byte);
    // Both hands are sorted from the top so that the loop compares highest with highest, then
    // second with second, and stops at the first difference.
    Card::sort_by_descending(reds);
    Card::sort_by_descending(blacks);
    for (size_t i = 0; i < reds.size(); ++i) {
        if (const int order = Card::compare(reds[i], blacks[i]); order != 0) return order > 0;
    }
    // If no card decides, black wins, so a round has exactly one winning colour and payout needs
    // no case for a tie.
    return false;
}

}  // namespace

RedBlackTable::RedBlackTable(World& world, const TableSetup& setup) : Table(world, setup) {}

int RedBlackTable::sideOf(const Account& player) const {
    const auto side = std::ranges::find(sides_, &player);
    return side == sides_.end() ? -1 : static_cast<int>(side - sides_.begin());
}

std::array<Money, kAreaCount> RedBlackTable::stakesOf(const Account& player) const {
    // The map is keyed by non-const pointers, hence the cast; the account is only looked up, not
    // changed. Using find also avoids adding an empty entry for someone who has not bet.
    const auto found = stakes_.find(const_cast<Account*>(&player));
    return found == stakes_.end() ? std::array<Money, kAreaCount>{} : found->second;
}

void RedBlackTable::onMessage(Account& player, const Json::Value& message) {
    switch (json::getInt(message, "cmd")) {
        // The default of -1 lies outside the valid areas, so a bet without an area is refused
        // instead of landing on area 0.
        case RB_CLIENT_BET_REQ:
            return bet(player, json::getInt(message, "seatid", -1), json::getMoney(message, "my_money"));
        case CLIENT_SIT_REQ: return sit(player, json::getInt(message, "side_id", -1));
        case CLIENT_STANDUP_REQ: return standUp(player);
        case CLIENT_CHAT_REQ: return relay(SERVER_CHAT_BC, player, "text", json::getString(message, "text"));
        case CLIENT_FACE_REQ: return relay(SERVER_FACE_BC, player, "faceid", json::getInt(message, "faceid"));
        case RB_CLIENT_GIFT_REQ:
            return sendGift(player, json::getInt(message, "gift_id"),
                            json::getInt(message, "target_seatid", -1), json::getBool(message, "all"));
        case CLIENT_TIP_REQ: return tip(player);
        default: return;
    }
}

void RedBlackTable::advance(double seconds) {
    // The clock moves before the timers run, because the steps they start compute phaseEnds_ from
    // it.
    clock_ += seconds;
    timers_.advance(seconds);
}

void RedBlackTable::at(double seconds, std::function<void()> step) {
    timers_.after(seconds, std::move(step));
}

int RedBlackTable::dice(int low, int high) const {
    return std::uniform_int_distribution(low, high)(world().random);
}

void RedBlackTable::onEnter(Account& player, bool /*isNewcomer*/) {
    // Bots neither start the rounds nor receive the table's state.
    if (player.isBot) return;
    // Only one chain of steps may run; a second one would deal and settle over the first.
    if (!running_) {
        running_ = true;
        seatBots();
        at(1, [this] { announceRound(); });
    }
    // Sent after the bots are seated, so a first player already sees them in the list.
    send(player, tableInfo(player));
}

// The stakes stay in the round and are settled as usual.
void RedBlackTable::onLeave(Account& player) {
    if (sideOf(player) >= 0) standUp(player);
    // A cleared watcher is replaced the next time seatBots runs, and playBots skips it until then.
    if (watcher_ == &player) watcher_ = nullptr;
}

Json::Value RedBlackTable::recordOf(const Account& player) const {
    Json::Value record = player.profile();
    record["side_id"] = sideOf(player);
    return record;
}

Json::Value RedBlackTable::areaTotals() const {
    Json::Value bets = json::array();
    // Entries are appended in area order, so the index equals the area; bet relies on that when it
    // picks out one total.
    for (int area = 0; area < kAreaCount; ++area) {
        Money total = 0;
        for (const auto& [player, stakes] : stakes_) total += stakes[area];
        bets.append(json::object({{"seatid", area}, {"bet_money", total}}));
    }
    return bets;
}

void RedBlackTable::addHands(Json::Value& message) const {
    message["red_cards"] = json::array(hands_.red);
    message["black_cards"] = json::array(hands_.black);
    message["red_card_type"] = redType_;
    message["black_card_type"] = blackType_;
}

Json::Value RedBlackTable::tableInfo(const Account& player) const {
    Json::Value own = recordOf(player);
    own["bet_money"] = json::array(stakesOf(player));
    Json::Value seated = json::array();
    for (const Account* each : sides_) {
        if (each) seated.append(recordOf(*each));
    }
    Json::Value history = json::array();
    for (const Json::Value& entry : history_) history.append(entry);
    // The remaining time is rounded up and held at zero or above, so 2.3 seconds left is sent as
    // 3.
    Json::Value info = json::object({
        {"cmd", SERVER_TABLE_INFO_UC},
        {"tid", setup().tid},
        {"vid", setup().vid},
        {"number", setup().number},
        {"state", phase_},
        {"betting_timer_stamp", kBettingSeconds},
        {"ready_timer_stamp", kReadySeconds},
        {"remain_timer_stamp", std::max(0, static_cast<int>(std::ceil(phaseEnds_ - clock_)))},
        {"win_exp", kWinExp},
        {"lose_exp", kLoseExp},
        {"player", own},
        {"sides", seated},
        {"bets", areaTotals()},
        {"history", history},
    });
    // The hands already exist during betting, so sending them in an earlier phase would give the
    // result away to anyone entering then.
    if (phase_ == RB_PHASE_SHOWDOWN || phase_ == RB_PHASE_END) addHands(info);
    return info;
}

Money RedBlackTable::payout(int area, Money stake) const {
    // Payouts include the stake: 100 on the winning colour returns 200, and 100 on the losing one
    // returns 0.
    if (area == RB_AREA_RED) return redWins_ ? 2 * stake : 0;
    if (area == RB_AREA_BLACK) return redWins_ ? 0 : 2 * stake;
    // The smaller type number counts as the better hand, whichever colour holds it. A stake of 100
    // on the bonus with a sequence as the better hand returns 100 * (1 + 3) = 400.
    const Money multiplier = bonusMultiplier(std::min(redType_, blackType_));
    return multiplier > 0 ? stake * (1 + multiplier) : 0;
}

void RedBlackTable::announceRound() {
    phase_ = RB_PHASE_WAITING;
    phaseEnds_ = clock_ + kReadySeconds;
    // Stakes are dropped here and not in settle, so a player who enters during the end phase still
    // gets the totals of the finished round.
    stakes_.clear();
    // Repeated each round, since players may have taken or left sides since the last one.
    seatBots();
    sendToAll(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    at(kReadySeconds, [this] { openBetting(); });
}

void RedBlackTable::openBetting() {
    phase_ = RB_PHASE_BETTING;
    phaseEnds_ = clock_ + kBettingSeconds;
    std::vector<int> deck = shuffledDeck(world().random);
    // Both hands come from the same deck, and red draws first because braces evaluate from left to
    // right. Nothing bet later can change the outcome.
    hands_ = {drawThree(deck), drawThree(deck)};
    redType_ = typeOf(hands_.red);
    blackType_ = typeOf(hands_.black);
    redWins_ = redIsStronger(hands_.red, hands_.black);
    sendToAll(json::object({{"cmd", RB_SERVER_START_BET_BC}, {"seatids", json::array(std::array{0, 1, 2})}}));
    // All ticks are queued at once, so timers_ has to hold many waiting steps. They stop one
    // second short of the end, where closeBetting makes the last report itself.
    for (int second = 1; second < kBettingSeconds; ++second) {
        at(second, [this] {
            // The bots bet first so that the report of the same second includes their chips.
            playBots();
            reportTotals();
        });
    }
    at(kBettingSeconds, [this] { closeBetting(); });
}

// Now and then, while the totals move.
void RedBlackTable::reportTotals() {
    // Reads and resets the flag in one go: a second without a new bet sends nothing.
    if (!std::exchange(totalsChanged_, false)) return;
    Json::Value seated = json::array();
    for (int side = 0; side < kSides; ++side) {
        const Account* player = sides_[side];
        if (!player) continue;
        seated.append(json::object({{"side_id", side},
                                    {"uid", player->uid},
                                    {"money", player->money},
                                    {"bet_money", json::array(stakesOf(*player))}}));
    }
    sendToAll(json::object({{"cmd", RB_SERVER_ACTIVE_UPDATE_BC}, {"sides", seated}, {"bets", areaTotals()}}));
}

void RedBlackTable::closeBetting() {
    // The phase changes first, so that bet refuses anything arriving from here on.
    phase_ = RB_PHASE_STOPPED;
    phaseEnds_ = clock_ + kStopSeconds;
    // Sends the bets made since the last tick, which no later tick would report.
    reportTotals();
    sendToAll(json::object({{"cmd", RB_SERVER_STOP_BET_BC}, {"bets", areaTotals()}}));
    at(kStopSeconds, [this] { showdown(); });
}

void RedBlackTable::showdown() {
    phase_ = RB_PHASE_SHOWDOWN;
    phaseEnds_ = clock_ + kShowdownSeconds;
    Json::Value message = json::object(
        {{"cmd", RB_SERVER_GAME_START_BC}, {"win_status", redWins_ ? RB_WIN_RED : RB_WIN_BLACK}});
    addHands(message);
    sendToAll(message);
    at(kShowdownSeconds, [this] { settle(); });
}

void RedBlackTable::settle() {
    phase_ = RB_PHASE_END;
    phaseEnds_ = clock_ + kNextRoundSeconds;
    const int winner = redWins_ ? RB_AREA_RED : RB_AREA_BLACK;
    // A stake of 1 serves as a probe: a pair gives 1 * (1 + 1) = 2, and anything lower gives 0.
    const bool bonusWins = payout(RB_AREA_BONUS, 1) > 0;
    Json::Value won = json::array(std::array{winner});
    Json::Value lost = json::array(std::array{redWins_ ? RB_AREA_BLACK : RB_AREA_RED});
    (bonusWins ? won : lost).append(RB_AREA_BONUS);
    // An entry lists the winning areas of one round: the colour, followed by the bonus area if it
    // paid.
    history_.push_back(won);
    if (history_.size() > kHistoryLength) history_.pop_front();

    struct Result {
        Account* player;
        Money net;
    };
    std::vector<Result> results;
    // Only accounts with an accepted bet are in the map, so those who merely watched get no record
    // or experience. Those who bet and left are still paid, which means their accounts must
    // outlive their stay at the table.
    for (auto& [player, stakes] : stakes_) {
        Money staked = 0;
        Money paid = 0;
        for (int area = 0; area < kAreaCount; ++area) {
            staked += stakes[area];
            paid += payout(area, stakes[area]);
        }
        player->money += paid;
        // The full payout is added because bet has already booked the stake as a loss; adding the
        // net here would count the stake twice.
        addToSummary(*player, paid);
        // With 100 on red and 100 on the bonus, a red win without a pair or better pays 200 for
        // 200 staked. The net is 0, which counts as not won and earns the smaller experience.
        const Money net = paid - staked;
        player->record({.vid = setup().vid,
                        .bet = staked,
                        .winnings = paid,
                        .won = net > 0,
                        .exp = net > 0 ? kWinExp : kLoseExp});
        results.push_back({player, net});
    }
    // Sorted by net, highest first, so the list of winners goes out with the biggest gain on top.
    std::ranges::sort(results, std::ranges::greater{}, &Result::net);

    Json::Value winners = json::array();
    for (const Result& result : results) {
        if (result.net > 0)
            winners.append(json::object({{"name", result.player->name}, {"value", result.net}}));
    }
    Json::Value seated = json::array();
    for (int side = 0; side < kSides; ++side) {
        if (sides_[side]) seated.append(json::object({{"side_id", side}, {"money", sides_[side]->money}}));
    }
    sendToAll(json::object({{"cmd", RB_SERVER_GAME_END_BC},
                            {"seatid_win", won},
                            {"seatid_lose", lost},
                            {"players_win", winners},
                            {"sides", seated}}));
    for (const Result& result : results) {
        // Someone who has left was settled above but gets no message.
        if (!has(*result.player)) continue;
        // The values are read after the payout and the record, so the client sees the balance as
        // it stands after the round. The prize is the net gain, and a loss is shown as 0.
        send(*result.player, json::object({{"cmd", RB_SERVER_NOTIFY_UC},
                                           {"uid", result.player->uid},
                                           {"money", result.player->money},
                                           {"prize", std::max<Money>(result.net, 0)},
                                           {"exp", result.player->exp},
                                           {"piggy_money", result.player->piggy}}));
    }
    at(kNextRoundSeconds, [this] { announceRound(); });
}

void RedBlackTable::bet(Account& player, int area, Money amount) {
    const auto refuse = [&](int code) {
        send(player, json::object({{"cmd", SERVER_BET_ERR_UC}, {"code", code}}));
    };
    if (phase_ != RB_PHASE_BETTING) return refuse(kBettingClosed);
    // The area is checked before it is used as an index below. An amount under 1 is turned down
    // with the same code as a full area.
    if (area < 0 || area >= kAreaCount || amount < 1) return refuse(kAreaFull);
    // The limit holds for one player's sum in one area, not for what the whole table has staked
    // there.
    if (stakesOf(player)[area] + amount > kAreaLimit) return refuse(kAreaFull);
    // Chips are taken last, once nothing else can refuse the bet, so a refusal costs nothing.
    if (!player.spend(amount)) return refuse(kTooFewChips);
    addToSummary(player, -amount);
    // The first bet of a round creates the player's entry with zero in each area. This comes after
    // the chips are taken, so a refused bet leaves no entry behind.
    Money& stake = stakes_[&player][area];
    stake += amount;
    totalsChanged_ = true;
    // Only the bettor gets this answer; the rest of the table learns of the bet from the next
    // report of the totals.
    send(player, json::object({{"cmd", SERVER_BET_SUCC_UC},
                               {"uid", player.uid},
                               {"side_id", sideOf(player)},
                               {"money", player.money},
                               {"seatid", area},
                               {"buy_bet", amount},
                               {"buy_total_bet", stake},
                               {"bet_money", json::getMoney(areaTotals()[area], "bet_money")}}));
}

void RedBlackTable::sit(Account& player, int side) {
    if (side < 0 || side >= kSides || sides_[side] || sideOf(player) == side) return;
    // Changing sides frees the old one first, so a player never holds two.
    if (sideOf(player) >= 0) standUp(player);
    sides_[side] = &player;
    // Built after the side is assigned, because recordOf looks up the side number.
    Json::Value message = recordOf(player);
    message["cmd"] = RB_SERVER_SIT_SUCC_BC;
    sendToAll(message);
}

void RedBlackTable::standUp(Account& player) {
    // The side has to be read before it is cleared, since sideOf would then answer -1.
    const int side = sideOf(player);
    if (side < 0) return;
    sides_[side] = nullptr;
    sendToAll(json::object({{"cmd", RB_SERVER_STAND_SUCC_BC}, {"side_id", side}, {"uid", player.uid}}));
}

void RedBlackTable::relay(int cmd, const Account& player, const char* key, const Json::Value& value) {
    // Anyone at the table may speak; a player without a side is sent with side_id -1.
    Json::Value message = recordOf(player);
    message["cmd"] = cmd;
    message[key] = value;
    sendToAll(message);
}

void RedBlackTable::sendGift(Account& giver, int gift, int targetSide, bool toAll) {
    if (gift < 1 || gift > std::ssize(kGiftPrices)) return;
    Json::Value targets = json::array();
    for (int side = 0; side < kSides; ++side) {
        // Only those seated at a side can receive a gift, so watchers are left out even when it
        // goes to all.
        if (sides_[side] && (toAll || side == targetSide)) targets.append(side);
    }
    // The price is paid once per target, and a gift without a target ends here before any chips
    // are spent.
    if (targets.empty() || !giver.spend(kGiftPrices[gift - 1] * targets.size())) return;
    Json::Value message = recordOf(giver);
    message["cmd"] = RB_SERVER_GIFTS_BC;
    message["gift_id"] = gift;
    message["target_seatid"] = targets;
    sendToAll(message);
}

void RedBlackTable::tip(Account& player) {
    // The tip is a fixed amount here and does not depend on the table's setup.
    if (!player.spend(kTip)) return;
    Json::Value message = recordOf(player);
    message["cmd"] = RB_SERVER_TIP_BC;
    message["tip_money"] = kTip;
    sendToAll(message);
}

// Bots take four seats and keep one free for whoever comes; one more bot watches.
void RedBlackTable::seatBots() {
    const auto bots = [this] {
        return std::ranges::count_if(sides_, [](Account* each) { return each && each->isBot; });
    };
    // When all sides are taken, one bot leaves to make room; if only real players sit there, the
    // table stays full.
    if (std::ranges::count(sides_, nullptr) == 0) {
        for (Account* each : sides_) {
            if (each && each->isBot) {
                leave(*each, Leaving::kByChoice);
                break;
            }
        }
    }
    // The bots and free sides are counted again on each pass, as every bot seated changes both.
    for (int side = 0; side < kSides && bots() < kSeatedBots && std::ranges::count(sides_, nullptr) > 1;
         ++side) {
        // Bots pass over each third side, such as 2 and 5, and leave it to players.
        if (sides_[side] || (side + 1) % 3 == 0) continue;
        Account& bot = world().rooms.idleBot();
        bot.money = std::max(bot.money, kBotBankroll);
        // The bot has to enter the table first, as sit only assigns the side.
        enter(bot);
        sit(bot, side);
    }
    if (!watcher_) {
        Account& bot = world().rooms.idleBot();
        bot.money = std::max(bot.money, kBotBankroll);
        enter(bot);
        // The watcher enters without taking a side, so it does not count among the seated bots.
        watcher_ = &bot;
    }
}

void RedBlackTable::playBots() {
    std::vector<Account*> bots;
    for (Account* each : sides_) {
        if (each && each->isBot) bots.push_back(each);
    }
    if (watcher_) bots.push_back(watcher_);
    for (Account* bot : bots) {
        // Each bot bets in about one second out of four, which spreads the bets over the phase.
        if (dice(0, 3) != 0) continue;
        // The bonus is picked one time in ten, and the two colours share the rest evenly at 45
        // percent each.
        const int area = dice(0, 9) == 0 ? RB_AREA_BONUS : (dice(0, 1) == 0 ? RB_AREA_RED : RB_AREA_BLACK);
        // The usual checks apply, so a bot that is over the limit or short of chips simply places
        // no bet this time.
        bet(*bot, area, kBotChips[dice(0, kBotChips.size() - 1)]);
    }
    // The watcher speaks up in about one second out of seven: a third of those times with a face,
    // otherwise with a line.
    if (!watcher_ || dice(0, 6) != 0) return;
    if (dice(0, 2) == 0) return relay(SERVER_FACE_BC, *watcher_, "faceid", dice(1, kFaces));
    relay(SERVER_CHAT_BC, *watcher_, "text", kWatcherLines[dice(0, kWatcherLines.size() - 1)]);
}

}  // namespace practice
