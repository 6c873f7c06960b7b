/*
 * Gives the practice tests a world that is driven by direct calls, with a guest already signed in.
 * Account actions go through callApi and table commands through onMessage; what the world sends to
 * a client collects in that connection's outbox, where take finds it. No thread or real clock is
 * involved, so time passes only when a test advances it.
 */
#pragma once

#include <gmock/gmock.h>
#include <json/writer.h>

#include <list>

#include "Utils/Json.h"
#include "practice/Merged.h"
#include "practice/World.h"
#include "practice/api/Api.h"

namespace practice {

// The server without its sockets, and a signed-in guest.
class WorldTest : public testing::Test {
protected:
    using Members = std::initializer_list<std::pair<const char*, Json::Value>>;
    // Day 20,000 at 86,400 seconds a day plus half a day is second 1,728,043,200.
    static constexpr Time kNoon = 20'000LL * kSecondsPerDay + kSecondsPerDay / 2;

    Json::Value call(const Account& player, const char* action, Members members = {}) {
        return callApi(world, merged(json::object(members), {{"action", action}, {"uid", player.uid}}),
                       player.skey);
    }
    // The result of an action that must be accepted.
    Json::Value result(const Account& player, const char* action, Members members = {}) {
        const Json::Value answer = call(player, action, members);
        EXPECT_EQ(answer["ret"], 0) << action << ": " << answer["message"];
        return answer["resultMap"];
    }
    Account& newGuest() { return *world.accounts.find(result({}, "LoginVisit")["uid"].asInt()); }

    Connection& logIn(const Account& player, int vid, Members more = {}) {
        Connection& connection = connections_.emplace_back(Connection{.vid = vid});
        world.onMessage(
            connection,
            merged(json::object({{"cmd", 1001}, {"uid", player.uid}, {"skey", player.skey}}), more));
        return connection;
    }
    void send(Connection& connection, Members members) { world.onMessage(connection, json::object(members)); }

    // The first unread message with that command, which is read with all before it; else null.
    static Json::Value take(Connection& connection, int command) {
        auto& unread = connection.outbox;
        const auto found =
            std::ranges::find(unread, command, [](auto& message) { return message["cmd"].asInt(); });
        // A missing command leaves the outbox as it was, so a test can look for another one next.
        if (found == unread.end()) return {};
        Json::Value message = *found;
        unread.erase(unread.begin(), found + 1);
        return message;
    }

    World world{1, kNoon};
    // The guest is made through world, which must therefore be declared first.
    Account& me = newGuest();

private:
    // A list keeps its elements in place as it grows, so the references that logIn returned stay
    // valid after further logins.
    std::list<Connection> connections_;
};

}  // namespace practice
