#pragma once

#include <map>
#include <memory>

#include "practice/Connection.h"
#include "practice/Table.h"

namespace practice {

// The servers of all the games: the room login, and the tables behind it.
class Rooms {
public:
    // How long a place waits for a player who has lost the connection, and a table for a human.
    static constexpr double kGraceSeconds = 30;

    explicit Rooms(World& world) : world_(world) {}

    void onMessage(Connection& connection, const Json::Value& message);
    void onClosed(Connection& connection) { players_.detach(connection); }
    void advance(double seconds);

    void send(const Account& player, const Json::Value& message) { players_.send(player.uid, message); }
    // Whether the player is logged in to a game's server.
    bool isOnline(const Account& player) const { return players_.isOnline(player.uid); }

    // A new table; its id is chosen here.
    Table& open(TableSetup setup);
    Table* find(int tid) const;
    Table* tableOf(const Account& player) const;
    // A public table with room, other than `except`; a new one when there is none.
    Table& publicTable(int vid, const Table* except = nullptr);
    // A bot for a table to fill a seat with: at no table, and none of the companions.
    Account& idleBot();

private:
    struct Entry {
        std::unique_ptr<Table> table;
        double desertedSeconds = 0;
    };

    void login(Connection& connection, const Json::Value& request);
    Table* chooseTable(int vid, const Json::Value& request);
    Table* openPrivate(int vid, Money boot);
    Table* findByNumber(int number) const;
    void dropAbsentPlayers(double seconds);

    World& world_;
    Switchboard players_;
    std::map<int, Entry> tables_;
    std::map<int, double> absentSeconds_;
    int lastTid_ = 0;
};

}  // namespace practice
