#pragma once

#include <array>
#include <deque>
#include <map>

#include "practice/Table.h"
#include "practice/Timers.h"
#include "practice/tables/ThreeCards.h"
#include "rooms/redblack/RedBlackCommand.h"

namespace practice {

// Red/Black: six seats and any number of players without one, all betting on the same two hands. Bots
// sit and bet, and one more watches and chats.
class RedBlackTable : public Table {
public:
    static constexpr int kSides = 6;
    static constexpr int kBettingSeconds = 15;
    static constexpr int kReadySeconds = 3;
    static constexpr double kShowdownSeconds = 7.5;
    static constexpr double kNextRoundSeconds = 12;
    static constexpr int kHistoryLength = 50;
    // 4013 codes
    static constexpr int kBettingClosed = 101;
    static constexpr int kTooFewChips = 103;
    static constexpr int kAreaFull = 105;
    static constexpr Money kAreaLimit = 10'000'000;

    RedBlackTable(World& world, const TableSetup& setup);

    bool hasRoom() const override { return true; }
    void onMessage(Account& player, const Json::Value& message) override;
    void advance(double seconds) override;

    int phase() const { return phase_; }
    int sideOf(const Account& player) const;
    // What the player has staked this round, by area.
    std::array<Money, kAreaCount> stakesOf(const Account& player) const;

private:
    struct Hands {
        ThreeCards red{};
        ThreeCards black{};
    };

    void onEnter(Account& player, bool isNewcomer) override;
    void onLeave(Account& player) override;
    int seatOf(const Account& player) const override { return sideOf(player); }

    Json::Value tableInfo(const Account& player) const;
    Json::Value recordOf(const Account& player) const;
    Json::Value areaTotals() const;
    void addHands(Json::Value& message) const;
    // What one side of the table pays from the bank for a stake, bet included; 0 when it loses.
    Money payout(int area, Money stake) const;

    void announceRound();
    void openBetting();
    void reportTotals();
    void closeBetting();
    void showdown();
    void settle();

    void bet(Account& player, int area, Money amount);
    void sit(Account& player, int side);
    void standUp(Account& player);
    void relay(int cmd, const Account& player, const char* key, const Json::Value& value);
    void sendGift(Account& giver, int gift, int targetSide, bool toAll);
    void tip(Account& player);

    void seatBots();
    void playBots();
    int dice(int low, int high) const;
    void at(double seconds, std::function<void()> step);

    Timers timers_;
    double clock_ = 0;
    double phaseEnds_ = 0;
    int phase_ = RB_PHASE_WAITING;
    bool running_ = false;
    bool totalsChanged_ = false;
    std::array<Account*, kSides> sides_{};
    Account* watcher_ = nullptr;
    std::map<Account*, std::array<Money, kAreaCount>> stakes_;
    Hands hands_;
    int redType_ = 0;
    int blackType_ = 0;
    bool redWins_ = false;
    std::deque<Json::Value> history_;
};

}  // namespace practice
