/*
 * Runs what goes on around a five-seat game: it answers the social commands, brings bots in and
 * out, and keeps the one step the table is waiting for. A game hands its next step to after, and
 * advance runs it once the wait is used up, so a step that wants a successor has to schedule it.
 * The seats are shared by all of this: a null entry is a free seat, and the index is the seat
 * number clients see. Chips moved by charge and pay also reach the player's summary, while gifts
 * and tips are spent without it.
 */
#include "practice/tables/FiveSeatTable.h"

#include <algorithm>
#include <utility>

#include "Utils/Json.h"
#include "practice/World.h"
#include "rooms/common/RoomCommand.h"

namespace practice {
namespace {

constexpr std::array kBotLines{"Good Luck", "Nice Game!", "Well Played", "Please Play Blind", "Hi All"};
constexpr int kFaces = 20;

}  // namespace

void FiveSeatTable::onMessage(Account& player, const Json::Value& message) {
    switch (json::getInt(message, "cmd")) {
        case CLIENT_CHAT_REQ: return relay(SERVER_CHAT_BC, player, "text", json::getString(message, "text"));
        case CLIENT_FACE_REQ: return relay(SERVER_FACE_BC, player, "faceid", json::getInt(message, "faceid"));
        case CLIENT_GIFT_REQ:
            return sendGift(player, json::getInt(message, "gift_id"), json::getInt(message, "target_seatid"),
                            json::getBool(message, "all"));
        case CLIENT_TIP_REQ: return tip(player);
        case CLIENT_CHANGE_TABLE_REQ: return changeTable(player);
        case CLIENT_ROOM_INFO_REQ: {
            Json::Value notice = about(SERVER_INFO_BC, player);
            notice["type"] = json::getInt(message, "type");
            notice["value"] = json::getInt(message, "value");
            return sendToAll(notice);
        }
        default: return;
    }
}

bool FiveSeatTable::hasRoom() const {
    // A full table still has room while one seat holds a bot, because takeSeat sends that bot away
    // first.
    return std::ranges::any_of(seats_, [](const Account* player) { return !player || player->isBot; });
}

void FiveSeatTable::advance(double seconds) {
    wait_ -= seconds;
    // The step is taken out before it runs, so it can call after for its successor; clearing it
    // afterwards would wipe out that new step. One call runs at most one step.
    if (step_ && wait_ <= 0) std::exchange(step_, nullptr)();
}

void FiveSeatTable::after(double seconds, std::function<void()> step) {
    wait_ = seconds;
    step_ = std::move(step);
}

int FiveSeatTable::dice(int low, int high) const {
    return std::uniform_int_distribution(low, high)(world().random);
}

int FiveSeatTable::seatOf(const Account& player) const {
    const auto seat = std::ranges::find(seats_, &player);
    return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
}

void FiveSeatTable::keepSeatFree() {
    for (Account* player : seats_) {
        // The free seats are counted again for each bot, so no more bots are sent off once a seat
        // is empty.
        if (player && player->isBot && std::ranges::count(seats_, nullptr) == 0)
            leave(*player, Leaving::kByChoice);
    }
}

int FiveSeatTable::takeSeat(Account& player) {
    keepSeatFree();
    // When five real players sit here, no seat is free, the player is not placed and the result is
    // -1.
    if (const auto free = std::ranges::find(seats_, nullptr); free != seats_.end()) *free = &player;
    return seatOf(player);
}

void FiveSeatTable::seatBots(Money bankroll) {
    keepSeatFree();
    // With two players and three free seats, two bots come in and one seat stays empty. The loop
    // relies on enter to fill a seat each time.
    while (std::ranges::count(seats_, nullptr) > 1) {
        Account& bot = world().rooms.idleBot();
        bot.money = std::max(bot.money, bankroll);
        enter(bot);
    }
}

void FiveSeatTable::socialise(int seat) {
    Account* bot = seats_[seat];
    if (!bot || !bot->isBot) return;
    // Four equally likely outcomes: a line, a face, a gift or silence.
    switch (dice(0, 3)) {
        case 0: return relay(SERVER_CHAT_BC, *bot, "text", kBotLines[dice(0, kBotLines.size() - 1)]);
        case 1: return relay(SERVER_FACE_BC, *bot, "faceid", dice(1, kFaces));
        case 2:
            // An offset of 1 to 4 never lands on the bot's own seat: from seat 3, an offset of 4
            // gives seat 2. If that seat is empty, sendGift stops before charging.
            return sendGift(*bot, dice(1, kGiftPrices.size()), (seat + dice(1, kSeats - 1)) % kSeats, false);
        default: return;
    }
}

void FiveSeatTable::callReady(double seconds, std::function<void()> start) {
    Json::Value seated = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat]) seated.append(seat);
    }
    sendToAll(json::object({{"cmd", SERVER_GAME_PREREADY_BC}, {"seatids", seated}}));
    socialise(dice(0, kSeats - 1));
    after(seconds, std::move(start));
}

Json::Value FiveSeatTable::about(int cmd, const Account& player) const {
    Json::Value message = player.profile();
    message["cmd"] = cmd;
    message["seatid"] = seatOf(player);
    message["money"] = player.money;
    return message;
}

bool FiveSeatTable::charge(Account& player, Money chips) {
    if (!player.spend(chips)) return false;
    // Booked as a negative amount, so that a later pay nets against it in the summary.
    addToSummary(player, -chips);
    return true;
}

void FiveSeatTable::pay(Account& player, Money chips) {
    player.money += chips;
    addToSummary(player, chips);
}

void FiveSeatTable::relay(int cmd, const Account& player, const char* key, const Json::Value& value) {
    Json::Value message = about(cmd, player);
    message[key] = value;
    sendToAll(message);
}

void FiveSeatTable::sendGift(Account& giver, int gift, int targetSeat, bool toAll) {
    // Gift ids count from 1, so this check has to come before the price lookup at gift - 1.
    if (gift < 1 || gift > std::ssize(kGiftPrices)) return;
    Json::Value targets = json::array();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats_[seat] && (toAll || seat == targetSeat)) targets.append(seat);
    }
    // The giver pays the price once per occupied target seat, so a gift to all at a table of three
    // costs three times the price, the giver's own seat included.
    if (targets.empty() || !giver.spend(kGiftPrices[gift - 1] * targets.size())) return;
    Json::Value message = about(SERVER_GIFTS_BC, giver);
    message["gift_id"] = gift;
    message["target_seatid"] = targets;
    sendToAll(message);
}

void FiveSeatTable::tip(Account& player) {
    if (player.spend(setup().boot)) relay(SERVER_TIP_BC, player, "tip_money", setup().boot);
}

void FiveSeatTable::changeTable(Account& player) {
    if (isPrivate(setup().vid)) return;
    Table& other = world().rooms.publicTable(setup().vid, this);
    // The player has to be out of this table before entering the other.
    leave(player, Leaving::kReload);
    other.enter(player);
}

}  // namespace practice
