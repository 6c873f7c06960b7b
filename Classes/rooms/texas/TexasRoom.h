#pragma once

#include <array>

#include "rooms/common/SeatedRoom.h"
#include "rooms/texas/TexasHoleCards.h"
#include "rooms/texas/TexasRules.h"

// The no-limit hold'em table. The player arrives standing, buys in at a free seat, and plays hands
// of blinds, hole cards, flop, turn and river, settled pot by pot.
class TexasRoom : public SeatedRoom {
public:
    TexasRoom();
    static engine::Scene* scene() { return sceneOf<TexasRoom>(); }

private:
    // TexasRoom.cpp: the frame, the buttons and the pop-ups.
    void initRoom() override;
    RoomMenu* openMenu() override;
    void openInfo() override;
    void openChat() override;
    void onLogoutReq() override;
    engine::Scene* reloadedScene() override { return scene(); }
    int invitationBoot() const override { return bigBlind_; }
    std::string nameOfNewcomer(Message player) const override;
    std::string nameOfLeaver(Message logout) const override;
    int avatarOfFace(int, Message face) const override { return avatarOf(face); }
    void applyBalance(int view, Message message) override;

    // TexasSeats.cpp: the seats, the table state and the buy-in.
    std::optional<int> SwitchViewChairID(int seatId) const override { return viewOfSeat(seatId); }
    void showPlayer(int view) override;
    void hideOther(int view) override;
    void restoreSeat(int view, Message player, bool fromTableState) override;
    void restoreOwnSeat(Message player, bool fromTableState) override;
    void onSeatsChanged(Message sit) override;
    void onOwnStandup(int view, Message standup) override;
    void onPlayerSitChick(int view) override;
    void onBuylayerCallback(int view, std::int64_t amount);
    void handler_server_table_info_uc(Message info);
    // Whether a table state goes on with the betting round that the seats know: the same hand on the same
    // street. Asked before the state resets the hand.
    bool goesOnWithTheBetting(Message info) const;
    void refreshMyNode(std::optional<std::int64_t> money, std::optional<std::int64_t> stake);
    void updatePlayerMoney(int view, std::optional<std::int64_t> money, std::optional<std::int64_t> stake);
    // What the server last counted as still in the hand.
    int countBetting() const;

    // TexasBetting.cpp: turns, the action buttons and the raise panel.
    void initBetButtons();
    std::array<engine::Button*, 4> actionButtons() const {
        return {foldButton_, checkButton_, callButton_, raiseButton_};
    }
    void handler_server_next_bet_bc(Message message);
    void handler_server_bet_succ_bc(Message message);
    void handler_server_bet_err_uc(Message message);
    void setOpationSeatidId(int seatId);
    bool isMyTurn() const;
    void setBtnState();
    void setGameEnBtn(bool reset, int which);
    void hideMyBtn();
    void sendBetReq(int which, TexasBetAction action);
    void sendRaiseReq();
    void setRaiseData(int delta);
    void raiseNodeShowHide(bool show);
    void setOpationState(int view, const std::string& text, bool instant);
    void addOrFollowBetAction(int view, std::int64_t amount);
    void setBetTotal(std::int64_t amount);
    void onFold(int view, Message message);

    // TexasRound.cpp: dealing, community cards and the showdown.
    void resetDataAndView() override;
    void showWaitNext() override;
    void hideWaitNext() override;
    void setZhuang() { showMarkAt("Image_zhuang", dealerSeatId_); }
    void setCrown() { showMarkAt("Image_crown", crownSeatId_); }
    void handler_server_game_preready_bc(Message message);
    void handler_server_game_start_bc(Message message);
    void handler_server_hold_uc(Message message);
    void handler_server_flop_bc(Message message) { handler_server_community_bc(message, ROUND_FLOP); }
    void handler_server_turn_bc(Message message) { handler_server_community_bc(message, ROUND_TURN); }
    void handler_server_river_bc(Message message) { handler_server_community_bc(message, ROUND_RIVER); }
    void handler_server_community_bc(Message message, int round);
    void handler_server_game_end_bc(Message message);
    engine::Sprite* communityCard(int index) const;
    engine::Sprite* addDeckCard(engine::Node* parent);
    // The deal to the players of a hand; a delayed step, which finds them as it goes.
    void sendCardAmin(const Roster& dealt);
    engine::Vec2 getsendCardEndPt(int view) const;
    void setCardCallBack(const Sitter& sitter, int pass);
    void showMyseeCards(Message holes);
    // Turns the own cards up again from the cards held, after the seat was drawn anew.
    void restoreOwnFaces();
    void sendCommCardsAmin(Message cards);
    void setCommCardCallBack(int card, int index);
    // Turns a card picture to its face.
    static void onCardActionCallBack(engine::Sprite* image, int card);
    void showHandStrengthMeter();
    bool hasEnded() const { return tableState_ == TABLE_ENDED && !gameEndData_.isNull(); }
    void delayToShowEndView();
    void delayToShowPot(int potIndex);
    void delayToShowInfo();
    void showPlayerCards(int view, Message holes, int cardType, int win);
    void showBestFiveCards(int view, Message bestFive);
    void showloseCardsBg(int view);
    void hideCardSide();
    // Called while the winner sits.
    void showWonState(const Sitter& winner, std::int64_t amount);

    engine::Node* const communityNode_;
    engine::Node* const raiseNode_;
    engine::Slider* const raiseSlider_;
    engine::Button* const foldButton_;
    engine::Button* const checkButton_;
    engine::Button* const callButton_;
    engine::Button* const raiseButton_;
    engine::Slider* const meter_;

    // The table
    int potLimit_ = 0;
    int smallBlind_ = 0;
    int bigBlind_ = 0;
    int smallBuyin_ = 0;
    int bigBuyin_ = 0;
    bool hasTableInfo_ = false;

    // The hand
    int roundState_ = 0;
    std::int64_t minBet_ = 0;
    std::int64_t minRaise_ = 0;
    std::int64_t maxRaise_ = 0;  // kept; the panel is not bound by it
    int dealerSeatId_ = 0;
    int crownSeatId_ = 0;
    int turnSeatId_ = -1;
    int bettingCount_ = 0;
    // The player folded this hand, which counted it and showed its experience. Kept by the room, since
    // every redraw of the seats writes their records anew; a new hand, a reset, or a table state that
    // shows no hand in play or the player betting, forgets it.
    bool ownFold_ = false;
    std::int64_t raiseBet_ = 0;
    std::int64_t totalBet_ = 0;
    std::int64_t myStake_ = 0;  // the own chips on the table, as the bar shows them
    std::vector<int> roundSeatIds_;
    Json::Value communityCards_ = Json::arrayValue;
    Json::Value gameEndData_;
    Roster endSitters_;  // who sat where when the hand ended
    TexasHoleCards holeCards_;
};
