/*
 * Keeps the map of connections and the uid inside each connection in step, so that a message for a
 * player lands in one outbox.
 */
#include "practice/Connection.h"

namespace practice {

void Switchboard::attach(Connection& connection, int uid, const std::string& skey) {
    detach(connection);
    if (isOnline(uid)) detach(*connections_[uid]);
    connection.uid = uid;
    connection.skey = skey;
    connections_[uid] = &connection;
}

void Switchboard::detach(Connection& connection) {
    // The uid is 0 before a login, and erasing a uid that is not in the map does nothing.
    connections_.erase(connection.uid);
    connection.uid = 0;
}

void Switchboard::send(int uid, const Json::Value& message) {
    if (isOnline(uid)) connections_[uid]->outbox.push_back(message);
}

void Switchboard::sendToAll(const Json::Value& message) {
    for (const auto& [uid, connection] : connections_) connection->outbox.push_back(message);
}

}  // namespace practice
