#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rooms/andarbahar/AbarRules.h"
#include "rooms/common/SeatedRoom.h"

// What a press on a stake's add or subtract button leaves. The buttons follow the candidate, taken or
// not: a press that would leave the limits is refused and disables its button.
struct AbarStake {
    int stake;
    bool canHalve;
    bool canDouble;
};
// `step` is +1 to double, -1 to halve; any other step is no press at all.
std::optional<AbarStake> stepStake(int stake, int step, int minimumBet, int maximumBet, std::int64_t chips);

// The face of a card byte, ace high: 0 and 1 read 13 and 14. The suit plays no part.
int getCardFace(int card);

// The delays at which a list of cards is dealt, each after the one before, and the moment after the
// last, when `tail` more has passed.
std::vector<float> dealDelays(int cards);
float afterDeal(int cards, float tail);

// The Andar Bahar table: a joker, bets on Bahar or Andar in up to two rounds, and cards dealt to the
// two sides in turn until one matches the joker.
class AbarRoom : public SeatedRoom {
public:
    AbarRoom();
    static engine::Scene* scene() { return sceneOf<AbarRoom>(); }

private:
    // AbarRoom.cpp: the table, its buttons and its pop-ups.
    void initRoom() override;
    void initBetButtons();
    RoomMenu* openMenu() override;
    void openInfo() override;
    engine::Scene* reloadedScene() override { return scene(); }
    int invitationBoot() const override { return minimumBet_; }
    std::string nameOfNewcomer(Message player) const override;
    std::string nameOfLeaver(Message logout) const override;

    // AbarSeats.cpp: players, the own seat and the table's state.
    void showPlayer(int view) override;
    void hideOther(int view) override;
    void applyBalance(int view, Message message) override;
    void updateSeatMoney(int view, std::optional<std::int64_t> money);
    void handler_server_table_info_uc(Message info);
    // Whether a table state goes on with the round that the seats know, whose bets then stand. Asked
    // before the state resets the round.
    bool goesOnWithTheRound(Message info) const;
    void onPlayerSitChick(int view) override;
    // With the betting state of the round.
    void restoreSeat(int view, Message player, bool fromTableState) override;
    void restoreOwnSeat(Message player, bool fromTableState) override;
    void onOwnStandup(int view, Message standup) override;
    void showWaitNext() override;
    void hideWaitNext() override;
    void resetDataAndView() override;

    // AbarRound.cpp: the round from the countdown to the last card.
    void handler_server_game_preready_bc(Message message);
    void handler_server_game_start_bc(Message message);
    void handler_server_second_round_bc(Message message);
    void handler_server_game_end_bc(Message message);
    void handler_server_bet_succ_bc(Message message);
    void handler_server_bet_err_uc(Message message);
    void setBetOpation(const Roster& betting);
    void setOpationSeatidId(int seatId);
    void setOpationState(int view, std::string_view text, bool still);
    void startOpationTimer(int seatId);
    void stopOpationTimer(int view);
    void sendCardAmin(int pile, int card);
    void setCardCallBack(int card, int pile);
    void dealCards(const Json::Value& cards, std::function<bool()> stillDealing);
    void resetStakes();

    // AbarBetting.cpp: the own bet bar and the chips of the bets.
    std::array<engine::Button*, 7> betButtons() const;
    void setBtnState(int seatId);
    void setGameEnBtn(bool stop, int which);
    void hideMyBtn();
    void setBaharBet(int step);
    void setAndarBet(int step);
    void sendBaharOrAndarBetReq(int value, AbarSide side);
    void sendCheckReq();
    void addOrFollowBetAction(const Sitter& better, std::int64_t amount, int side);
    void onMoveBetActionEnd(int view);
    engine::Vec2 getBaharBetPt(int view) const;
    engine::Vec2 getAndarBetPt(int view) const;
    engine::Vec2 getSideBetPt(int view, int side) const;
    engine::Node* betLabel(int view, int side) const;
    engine::Sprite* pile(int pile) const;

    // AbarSettle.cpp: the winners, the losers and the own results.
    void delayToShowEndView();
    // The winnings and losses of one side of a player who sat there at the end. They wait their turn and
    // take a while to fly, so each of their steps finds him as it runs: the table turns when the player
    // sits down, and a player may leave.
    void showWonState(const Sitter& winner, std::int64_t win, std::int64_t bet,
                      std::optional<std::int64_t> money, int side);
    void showLoseState(const Sitter& loser, std::int64_t bet, int side);
    void bookOwnRound(Message player);

    engine::Button* const baharButton_;
    engine::Button* const baharAddButton_;
    engine::Button* const baharSubButton_;
    engine::Button* const andarButton_;
    engine::Button* const andarAddButton_;
    engine::Button* const andarSubButton_;
    engine::Button* const skipButton_;
    engine::Sprite* const deckImage_;
    engine::Sprite* const jokerPile_;
    engine::Sprite* const baharPile_;
    engine::Sprite* const andarPile_;

    // The table
    int minimumChips_ = 0;
    int minimumBet_ = 0;
    int maximumBet_ = 0;
    int maximumPayout_ = 0;
    int zid_ = 0;

    // The round
    int roundState_ = ABAR_ROUND_NONE;
    std::optional<int> jokerCard_;  // none until the round names it: no card matches an unknown joker
    int baharStake_ = 0;
    int andarStake_ = 0;
    Json::Value gameEndData_;
    Roster endSitters_;  // who sat where when the round ended
};
