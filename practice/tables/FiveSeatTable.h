#pragma once

#include <array>
#include <functional>

#include "practice/Table.h"

namespace practice {

// Five seats, the bots that fill them, and what players do beside the game: chat, gifts, tips and
// changing tables.
class FiveSeatTable : public Table {
public:
    using Table::Table;

    // A bot gives way to a player.
    bool hasRoom() const override;
    void onMessage(Account& player, const Json::Value& message) override;
    void advance(double seconds) override;

protected:
    static constexpr int kSeats = 5;

    int seatOf(const Account& player) const override;
    // Gives the first free seat, or else a bot's.
    int takeSeat(Account& player);
    // Bots come and go so that one seat stays free for a friend. The house stakes them with `bankroll`.
    void seatBots(Money bankroll);
    // Now and then a bot says something or sends a gift.
    void socialise(int seat);
    // Tells who sits in the coming round, which `start` opens after `seconds`.
    void callReady(double seconds, std::function<void()> start);

    // The table's next step, in place of any that was waiting.
    void after(double seconds, std::function<void()> step);
    int dice(int low, int high) const;

    // The command with the player's profile and seat.
    Json::Value about(int cmd, const Account& player) const;
    // False, and nothing taken, when the chips do not suffice.
    bool charge(Account& player, Money chips);
    void pay(Account& player, Money chips);

    std::array<Account*, kSeats> seats_{};

private:
    void keepSeatFree();
    void relay(int cmd, const Account& player, const char* key, const Json::Value& value);
    void sendGift(Account& giver, int gift, int targetSeat, bool toAll);
    void tip(Account& player);
    void changeTable(Account& player);

    double wait_ = 0;
    std::function<void()> step_;
};

}  // namespace practice
