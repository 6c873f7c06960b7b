#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace practice {

// One client of a game's server or of the broadcast server, apart from its socket.
struct Connection {
    int vid = 0;
    // Those of its login.
    int uid = 0;
    std::string skey;
    std::vector<Json::Value> outbox;
};

// The connections that have logged in to one service, at most one for each player.
class Switchboard {
public:
    // Takes the place of the player's earlier connection, which is then logged out.
    void attach(Connection& connection, int uid, const std::string& skey);
    void detach(Connection& connection);

    bool isOnline(int uid) const { return connections_.contains(uid); }
    // Dropped when the player has no connection.
    void send(int uid, const Json::Value& message);
    void sendToAll(const Json::Value& message);

private:
    std::map<int, Connection*> connections_;
};

}  // namespace practice
