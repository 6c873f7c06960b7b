/*
 * Keeps the list of visits that game tables build on, and picks the table class for a venue. A
 * player is identified by the address of the Account, so an account must stay in place while it
 * has a visit. Messages go out through the world's rooms.
 */
#include "practice/Table.h"

#include <algorithm>

#include "Utils/Json.h"
#include "practice/World.h"
#include "practice/tables/AndarBaharTable.h"
#include "practice/tables/ClassicTable.h"
#include "practice/tables/RedBlackTable.h"
#include "practice/tables/TexasTable.h"
#include "rooms/common/RoomCommand.h"

namespace practice {
namespace {

constexpr size_t kPlaces = 5;

}  // namespace

bool Table::has(const Account& player) const {
    return std::ranges::find(visits_, &player, &Visit::player) != visits_.end();
}

bool Table::hasHumans() const {
    return std::ranges::any_of(visits_, [](const Visit& visit) { return !visit.player->isBot; });
}

bool Table::hasRoom() const {
    // Counts everyone present, seated or not: a fifth player still gets in, a sixth does not.
    // enter() does not check this itself.
    return visits_.size() < kPlaces;
}

void Table::enter(Account& player) {
    const bool isNewcomer = !has(player);
    // The visit is added before onEnter(), so that the game's hook already finds the newcomer
    // among those present.
    if (isNewcomer) visits_.push_back({&player});
    onEnter(player, isNewcomer);
}

void Table::leave(Account& player, Leaving why) {
    if (!has(player)) return;
    // Read before onLeave(), which frees the seat.
    const int seat = seatOf(player);
    onLeave(player);
    // Looked up only now, because onLeave() is game code that may change visits_ and the net
    // result.
    const auto visit = std::ranges::find(visits_, &player, &Visit::player);
    if (visit == visits_.end()) return;
    sendToAll(json::object({{"cmd", SERVER_LOGOUT_SUCC_BC},
                            {"uid", player.uid},
                            {"name", player.name},
                            {"seatid", seat},
                            {"type", static_cast<int>(why)},
                            {"single_summary", visit->net}}));
    // Erased after the message, so that the leaving player receives it too.
    visits_.erase(visit);
}

void Table::send(const Account& player, const Json::Value& message) {
    world_.rooms.send(player, message);
}

void Table::sendToAll(const Json::Value& message, const Account* except) {
    for (const Visit& visit : visits_) {
        if (visit.player != except) send(*visit.player, message);
    }
}

std::vector<Account*> Table::present() const {
    // A copy, so a caller can make players leave while going through it.
    std::vector<Account*> players;
    for (const Visit& visit : visits_) players.push_back(visit.player);
    return players;
}

void Table::addToSummary(const Account& player, Money net) {
    const auto visit = std::ranges::find(visits_, &player, &Visit::player);
    if (visit != visits_.end()) visit->net += net;
}

std::unique_ptr<Table> makeTable(World& world, const TableSetup& setup) {
    const bool isClassic = setup.vid != kRedBlack && setup.vid != kTexas && setup.vid != kAndarBahar;
    // Any venue other than the three named above gets a classic table.
    if (isClassic) return std::make_unique<ClassicTable>(world, setup);
    if (setup.vid == kAndarBahar) return std::make_unique<AndarBaharTable>(world, setup);
    if (setup.vid == kRedBlack) return std::make_unique<RedBlackTable>(world, setup);
    if (setup.vid == kTexas) return std::make_unique<TexasTable>(world, setup);
    return std::make_unique<Table>(world, setup);
}

}  // namespace practice
