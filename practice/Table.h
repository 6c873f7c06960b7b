#pragma once

#include <json/value.h>

#include <map>
#include <memory>
#include <vector>

#include "practice/Account.h"

namespace practice {

class World;

struct TableSetup {
    int tid = 0;
    int vid = 0;
    Money boot = kPublicBoot;
    int number = 0;  // of a private table
};

enum class Leaving { kByChoice, kIdle, kReload, kNoChips, kInvited };

// A table as a state machine that knows no socket. This base keeps who is present, seated or not, and
// sees them out; a game adds its seats and rounds.
class Table {
public:
    Table(World& world, const TableSetup& setup) : world_(world), setup_(setup) {}
    virtual ~Table() = default;

    const TableSetup& setup() const { return setup_; }
    bool has(const Account& player) const;
    bool hasHumans() const;
    virtual bool hasRoom() const;
    // The seat of each seated player, by uid.
    std::map<int, int> seating() const;

    // For a player who is present already this is a return after a lost connection.
    void enter(Account& player);
    // Tells everyone, and the player the net result of the stay.
    void leave(Account& player, Leaving why);

    // Any command of a player who is present, other than logging in and out.
    virtual void onMessage(Account& /*player*/, const Json::Value& /*message*/) {}
    virtual void advance(double /*seconds*/) {}

protected:
    // The login has been accepted: seat a newcomer, and send either the table's state.
    virtual void onEnter(Account& /*player*/, bool /*isNewcomer*/) {}
    // The player is still present: fold the hand, return the stake and free the seat.
    virtual void onLeave(Account& /*player*/) {}
    virtual int seatOf(const Account& /*player*/) const { return -1; }

    void send(const Account& player, const Json::Value& message);
    // Everyone at the table, seated or not, in order of arrival.
    std::vector<Account*> present() const;
    void sendToAll(const Json::Value& message, const Account* except = nullptr);
    // Adds to the net result of the stay, which chips from the shop or a reward must not enter.
    void addToSummary(const Account& player, Money net);

    World& world() const { return world_; }

private:
    struct Visit {
        Account* player;
        Money net = 0;
    };

    World& world_;
    TableSetup setup_;
    std::vector<Visit> visits_;
};

// The table of the venue's game.
std::unique_ptr<Table> makeTable(World& world, const TableSetup& setup);

}  // namespace practice
