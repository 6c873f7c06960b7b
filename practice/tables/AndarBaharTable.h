#pragma once

#include <vector>

#include "practice/tables/FiveSeatTable.h"
#include "rooms/andarbahar/AbarRules.h"
#include "rooms/common/RoomCommand.h"

namespace practice {

// Andar Bahar against bots: a joker, a first round of bets, two cards, a second round in which a player
// may also skip, and then cards to Bahar and Andar in turn until one matches the joker's face. Players
// come in standing and take a free seat, of which the bots leave one.
class AndarBaharTable : public FiveSeatTable {
public:
    AndarBaharTable(World& world, const TableSetup& setup);

    void onMessage(Account& player, const Json::Value& message) override;
    void advance(double seconds) override;

    static constexpr int kBetSeconds = 15;
    Money minimumBet() const { return setup().boot; }
    Money maximumBet() const { return 100 * setup().boot; }
    Money maximumPayout() const { return 1000 * setup().boot; }
    Money minimumChips() const { return 10 * setup().boot; }
    TableState state() const { return state_; }
    int roundState() const { return roundState_; }
    bool betsOpen() const { return betsOpen_; }

private:
    struct Hand {
        bool inRound = false;  // listed at the start
        bool betting = false;  // still to bet in the open round
        bool packed = false;
        int isBet = 0;       // this round's answer: 0 none yet, a side, or kSkipped
        Money bets[3] = {};  // by side
        double botDelay = 0;
    };
    static constexpr int kSkipped = 3;

    void onEnter(Account& player, bool isNewcomer) override;
    void onLeave(Account& player) override;
    Json::Value tableInfo(const Account& player) const;
    Json::Value recordOf(int seat) const;
    Json::Value seatedPlayers() const;

    void sit(Account& player, int seat);
    void standUp(Account& player);
    void sendSeating();

    void announceRound();
    void start();
    void openBets(int round);
    bool act(int seat, const Json::Value& request);
    void report(int seat, int action, Money amount = 0);
    void closeBetsIfDone();
    void timeOut();
    void playBot(int seat);
    void dealFirstCards();
    void finish();
    bool matches(int card) const;

    std::array<Hand, kSeats> hands_{};
    std::array<int, kSeats> missedTurns_{};
    std::vector<int> deck_;
    std::vector<int> firstCards_;
    std::vector<int> lastCards_;
    TableState state_ = TABLE_WAITING;
    int roundState_ = ABAR_ROUND_NONE;
    bool running_ = false;
    bool betsOpen_ = false;
    double betClock_ = 0;
    int joker_ = 0;
};

}  // namespace practice
