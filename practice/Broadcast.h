#pragma once

#include <string>

#include "practice/Account.h"
#include "practice/Connection.h"
#include "practice/Timers.h"

namespace practice {

class World;

// The broadcast server: loudspeaker, private chat and invitations, and the bots' part in them.
class Broadcast {
public:
    // How long a bot takes to answer a line or to follow an invitation.
    static constexpr double kBotDelay = 2;

    explicit Broadcast(World& world) : world_(world) {}

    void onMessage(Connection& connection, const Json::Value& message);
    void onClosed(Connection& connection) { players_.detach(connection); }
    void advance(double seconds) { timers_.advance(seconds); }

    bool isOnline(const Account& account) const { return account.isBot || players_.isOnline(account.uid); }

private:
    void login(Connection& connection, const Json::Value& request);
    void announce(Account& sender, const std::string& text);
    void chat(const Account& sender, int buddyUid, const std::string& text);
    void invite(const Account& sender, int guestUid);
    Json::Value line(int command, const Account& sender, const std::string& text) const;

    void botAnswers(Account& bot, const Account& player, const std::string& text);
    void seatBot(Account& bot, int tid);

    World& world_;
    Switchboard players_;
    Timers timers_;
};

}  // namespace practice
