/*
 * Admits connections to the games and keeps the tables they play at. login() authenticates, finds
 * the player's present table or chooses one, and attaches the connection; later messages go to the
 * table at which the player sits. advance() moves the tables on, then clears away deserted tables
 * and absent players. tables_ owns the tables, so a pointer to one holds until its entry is
 * erased, and code that waits should keep the tid.
 */
#include "practice/Rooms.h"

#include "Utils/Json.h"
#include "app/GameTypes.h"
#include "practice/World.h"
#include "rooms/common/RoomCommand.h"

namespace practice {
namespace {

enum Refusal { kTooFewChips = 503, kUnavailable = 504, kWrongKey = 505, kSeatedElsewhere = 506 };

// The two ranges, 1001 to 2000 and 2001 to 3000, do not overlap, so a number alone identifies a
// private table.
constexpr int kFirstRegularNumber = 1001;
constexpr int kFirstJokerNumber = 2001;
constexpr int kNumbersPerGame = 1000;

// Writes straight to the outbox, since a refused connection need not be attached to a player, and
// send() would then not reach it.
void refuse(Connection& connection, Refusal code, int vid = 0) {
    connection.outbox.push_back(json::object({{"cmd", SERVER_LOGIN_ERR_UC}, {"code", code}, {"vid", vid}}));
}

}  // namespace

void Rooms::onMessage(Connection& connection, const Json::Value& message) {
    const int command = json::getInt(message, "cmd");
    if (command == CLIENT_LOGIN_REQ) return login(connection, message);

    Account* player = world_.accounts.authenticate(connection.uid, connection.skey);
    Table* table = player ? tableOf(*player) : nullptr;
    if (!table) return;
    switch (command) {
        case CLIENT_LOGOUT_REQ: return table->leave(*player, Leaving::kByChoice);
        case CLIENT_GOTO_INVITE_TABLE_REQ: return table->leave(*player, Leaving::kInvited);
        default: return table->onMessage(*player, message);
    }
}

void Rooms::login(Connection& connection, const Json::Value& request) {
    Account* player =
        world_.accounts.authenticate(json::getInt(request, "uid"), json::getString(request, "skey"));
    if (!player) return refuse(connection, kWrongKey);

    Table* table = tableOf(*player);
    if (table && table->setup().vid != connection.vid) {
        return refuse(connection, kSeatedElsewhere, table->setup().vid);
    }
    // A player who still has a seat skips the chip checks and returns to it, even with less than
    // the entry sum left.
    if (!table) {
        if (player->money < kEntryChips) return refuse(connection, kTooFewChips);
        table = chooseTable(connection.vid, request);
        // An invitation's id or a table's number may lead to a table of another game, hence the
        // comparison of venues.
        if (!table || table->setup().vid != connection.vid || !table->hasRoom()) {
            return refuse(connection, kUnavailable);
        }
        // For example, 2,500 chips meet the entry sum of 2,000 but not a boot of 3,500.
        if (player->money < table->setup().boot) return refuse(connection, kTooFewChips);
    }
    // Attaching comes first because send() drops what is meant for a player without a connection.
    players_.attach(connection, player->uid, player->skey);
    absentSeconds_.erase(player->uid);
    send(*player, json::object({{"cmd", SERVER_LOGIN_SUCC_UC}}));
    table->enter(*player);
}

Table* Rooms::chooseTable(int vid, const Json::Value& request) {
    if (const int tid = json::getInt(request, "invite_tid")) return find(tid);
    if (!isPrivate(vid)) return &publicTable(vid);
    const int level = json::getInt(request, "invite_create");
    // Levels count from 1: level 3 takes index 2, a boot of 750. A level outside the list falls
    // through to the lookup by number.
    if (level >= 1 && level <= std::ssize(kPrivateBoots)) return openPrivate(vid, kPrivateBoots[level - 1]);
    return findByNumber(json::getInt(request, "invite_number"));
}

Table& Rooms::publicTable(int vid, const Table* except) {
    for (const auto& [tid, entry] : tables_) {
        Table& table = *entry.table;
        if (&table != except && table.setup().vid == vid && table.hasRoom()) return table;
    }
    return open({.vid = vid});
}

Table* Rooms::openPrivate(int vid, Money boot) {
    const int first = vid == kPrivateRegular ? kFirstRegularNumber : kFirstJokerNumber;
    for (int number = first; number < first + kNumbersPerGame; ++number) {
        if (!findByNumber(number)) return &open({.vid = vid, .boot = boot, .number = number});
    }
    // All 1,000 numbers of this game are taken, which login() answers with kUnavailable.
    return nullptr;
}

Table& Rooms::open(TableSetup setup) {
    // Ids only rise, so the id of an erased table never leads to a later one.
    setup.tid = ++lastTid_;
    return *tables_.emplace(setup.tid, Entry{makeTable(world_, setup)}).first->second.table;
}

Table* Rooms::find(int tid) const {
    const auto found = tables_.find(tid);
    return found == tables_.end() ? nullptr : found->second.table.get();
}

Table* Rooms::findByNumber(int number) const {
    for (const auto& [tid, entry] : tables_) {
        if (number != 0 && entry.table->setup().number == number) return entry.table.get();
    }
    return nullptr;
}

Table* Rooms::tableOf(const Account& player) const {
    for (const auto& [tid, entry] : tables_) {
        if (entry.table->has(player)) return entry.table.get();
    }
    return nullptr;
}

Account& Rooms::idleBot() {
    for (auto& [uid, account] : world_.accounts.all()) {
        if (account.isBot && !Accounts::isCompanion(account) && !tableOf(account)) return account;
    }
    return world_.accounts.createBot();
}

void Rooms::advance(double seconds) {
    for (auto& [tid, entry] : tables_) {
        entry.table->advance(seconds);
        entry.desertedSeconds = entry.table->hasHumans() ? 0 : entry.desertedSeconds + seconds;
    }
    // Erasing waits until the loop above is over, as the loop would lose its place if its current
    // entry went. A table at exactly 30 seconds stays.
    std::erase_if(tables_, [](const auto& item) { return item.second.desertedSeconds > kGraceSeconds; });
    dropAbsentPlayers(seconds);
}

void Rooms::dropAbsentPlayers(double seconds) {
    for (auto& [uid, player] : world_.accounts.all()) {
        Table* table = player.isBot || players_.isOnline(player.uid) ? nullptr : tableOf(player);
        // A missing count starts at 0, and login() erases it, so a player who comes back in time
        // has the full 30 seconds again at the next absence.
        if (table && (absentSeconds_[player.uid] += seconds) > kGraceSeconds) {
            table->leave(player, Leaving::kIdle);
        }
    }
}

}  // namespace practice
