#pragma once

#include "practice/tables/FiveSeatTable.h"
#include "rooms/common/RoomCommand.h"

namespace practice {

// No-limit hold'em. A player arrives standing and buys in at a free seat; bots fill the others. The
// hands follow the real rules: blinds, four betting rounds, all-ins with their side pots, and pots
// split among equal hands.
class TexasTable : public FiveSeatTable {
public:
    TexasTable(World& world, const TableSetup& setup);

    void onMessage(Account& player, const Json::Value& message) override;

    Money bigBlind() const { return setup().boot; }
    Money smallBlind() const { return setup().boot / 2; }
    Money smallBuyin() const { return 10 * bigBlind(); }
    Money bigBuyin() const { return 200 * bigBlind(); }
    // The chips the player has on the table; 0 while he stands.
    Money stakeOf(const Account& player) const;
    // What the player would be told on entering now.
    Json::Value tableInfoFor(const Account& player) const { return tableInfo(player); }

private:
    struct Seat {
        Money stake = 0;
        Money bet = 0;     // in this betting round
        Money allBet = 0;  // in this hand
        bool dealt = false;
        bool folded = false;
        bool acted = false;
        int status = 0;  // the last action, as "seat_status"
        std::array<int, 2> holes{};
    };

    void onEnter(Account& player, bool isNewcomer) override;
    void onLeave(Account& player) override;
    Json::Value recordOf(int seat) const;
    Json::Value tableInfo(const Account& player) const;
    void broadcastSeats();
    void sit(Account& player, int seat, Money stake);
    void standUp(Account& player);
    void foldOutOfTurn(int seat);
    void cashOut(int seat);

    void announceHand();
    void deal();
    std::vector<int> seatsDealt() const;
    // The next seat from `seat` on, going round, that the test accepts; -1 when none does.
    int next(int seat, bool (TexasTable::*test)(int) const) const;
    bool canAct(int seat) const;
    bool inHand(int seat) const;
    bool mayPlay(int seat) const;
    void putIn(int seat, Money chips);
    void startTurn(int seat);
    bool act(int seat, int action, Money raise);
    void report(int seat, int action, Money chips);
    void afterAction(int seat);
    bool roundIsOver() const;
    void nextStreet();
    void finish();
    std::vector<std::vector<int>> rankPots(std::vector<Money>& amounts) const;
    void playBot(int seat);

    static constexpr int kTurnSeconds = 15;
    static constexpr int kReadySeconds = 3;

    std::array<Seat, kSeats> table_{};
    std::vector<int> board_;
    std::vector<int> deck_;
    TableState state_ = TABLE_WAITING;
    int round_ = 0;  // 1 hole cards to 4 river
    bool running_ = false;
    int dealer_ = 0;
    int lastWinner_ = 0;
    int turn_ = -1;
    Money currentBet_ = 0;
    Money lastRaise_ = 0;
};

}  // namespace practice
