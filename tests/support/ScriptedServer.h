#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

#include "net/Frame.h"
#include "support/RealTime.h"

// A game or broadcast server on a free loopback port that does only what the test says. It has no
// thread: each call first lets the TCP clients finish what they were asked, then accepts and reads.
// It serves the newest connection.
class ScriptedServer {
public:
    static constexpr char kHost[] = "127.0.0.1";

    ScriptedServer();
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const { return port_; }
    bool isConnected();
    // How many connections it has accepted in all.
    int connectionCount();

    // On return the event is in the client's queue. Without a connection the test fails.
    void push(const Json::Value& message);
    void pushBytes(std::string_view bytes);

    // What clients have sent since the last clear(), oldest first: all, or those with one "cmd".
    std::vector<Json::Value> received();
    std::vector<Json::Value> received(int cmd);
    // The newest message with that "cmd", or null.
    Json::Value last(int cmd);
    // The "cmd" of each message.
    std::vector<int> commands();
    std::string receivedBytes();
    void clear();

    // Closes the connection; the client may connect again.
    void drop();
    // Refuses every connect from now on.
    void stopListening();

private:
    void catchUp();
    void readAvailable();
    void closeConnection();

    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
    int connectionCount_ = 0;
    frame::Reader reader_;
    std::string bytes_;
    std::vector<Json::Value> messages_;
};
