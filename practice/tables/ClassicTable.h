#pragma once

#include "practice/tables/FiveSeatTable.h"
#include "practice/tables/ThreeCards.h"
#include "rooms/classic/ClassicRules.h"
#include "rooms/common/RoomCommand.h"

namespace practice {

// The classic three-card game in all its variants.
class ClassicTable : public FiveSeatTable {
public:
    ClassicTable(World& world, const TableSetup& setup);

    void onMessage(Account& player, const Json::Value& message) override;

    Money pot() const { return pot_; }
    TableState state() const { return state_; }
    bool isTurnOf(const Account& player) const { return turnOpen_ && seats_[turn_] == &player; }

private:
    struct Hand {
        bool dealt = false;
        bool inRound = false;
        bool seen = false;
        int blinds = 0;
        Money bet = 0;
        ThreeCards cards{};
        std::array<bool, 3> wild{};
        ThreeCards best{};  // with the wild cards at their best
    };

    // ClassicTable.cpp: arrivals, the deal and the settlement.
    void onEnter(Account& player, bool isNewcomer) override;
    void onLeave(Account& player) override;
    Json::Value tableInfo(const Account& player) const;
    Json::Value recordOf(int seat) const;
    void addCards(Json::Value& message, int seat) const;
    void announceRound();
    void deal();
    void finish(int winner);
    void bookRound(int seat, Money winnings);
    void flopCards(Account& player, Money bet);

    // ClassicBetting.cpp: the turns. An action answers false when the rules forbid it.
    bool act(int seat, int action, const Json::Value& request = {});
    bool see(int seat);
    bool chaal(int seat, Money amount);
    bool show(int seat);
    bool askSideShow(int seat);
    bool answerSideShow(bool accepted);
    void pack(int seat);
    void showAll(int seat, ClassicBetAction action);
    bool putIn(int seat, Money amount);
    Json::Value report(int seat, ClassicBetAction action, Money amount = 0) const;
    void confirm(int seat, Json::Value message);
    void passTurn();
    void startTurn();
    void playBot(int seat);

    std::vector<int> seatsInRound() const;
    // The nearest seat in the round, going that way around the table.
    int neighbour(int seat, int direction) const;
    // Equal hands do not beat each other.
    bool beats(int seat, int other) const;
    Money priceFor(int seat) const { return hands_[seat].seen ? 2 * stake_ : stake_; }
    Money chaalLimit() const { return 128 * setup().boot; }
    Money potLimit() const { return 1024 * setup().boot; }

    static constexpr int kMaxBlinds = 4;
    static constexpr int kTurnSeconds = 20;
    static constexpr int kSideShowSeconds = 10;

    const Variant& variant_;
    std::array<Hand, kSeats> hands_{};
    std::array<int, kSeats> missedTurns_{};
    TableState state_ = TABLE_WAITING;
    bool running_ = false;
    int dealer_ = 0;
    int lastWinner_ = 0;
    int hukamFace_ = 0;
    int turn_ = 0;
    bool turnOpen_ = false;  // false in the pauses between turns
    int asked_ = -1;         // the seat that owes the answer to a side show
    Money stake_;            // what a blind player pays
    Money pot_ = 0;
};

}  // namespace practice
