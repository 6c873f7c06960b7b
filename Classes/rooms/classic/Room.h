#pragma once

#include <array>

#include "rooms/classic/ClassicRules.h"
#include "rooms/classic/HoleCards.h"
#include "rooms/common/FiveSeatRoom.h"

// The classic three-card table, in all its variants.
class Room : public FiveSeatRoom {
public:
    Room();
    static engine::Scene* scene() { return sceneOf<Room>(); }
    int ownSeat() const override { return mySeatId_; }

private:
    // Room.cpp
    void initRoom() override;
    RoomMenu* openMenu() override;
    void openInfo() override;
    void onLogoutReq() override;
    engine::Scene* reloadedScene() override;
    int invitationBoot() const override { return bootAmount_; }
    int avatarOfFace(int view, Message) const override { return seat(view).avatar(); }

    void openFlopCards();
    void onFlopCardBtnCallBack(int stake);
    void handler_server_flop_card_uc(Message message);
    void handler_server_flop_card_bc(Message message);

    // RoomSeats.cpp
    std::optional<int> SwitchViewChairID(int seatId) const override;
    bool hearsSeatsBelowTheTable() const override { return true; }
    void showPlayer(int view) override;
    void hideOther(int view) override;
    void resetDataAndView() override;
    void setBettingState(int view);
    void setOpationState(int view, const std::string& text, bool instant = false);
    void setSee(int view, bool seen);
    void setZhuang() { showMarkAt("Image_zhuang", dealerSeatId_); }
    void setCrown() { showMarkAt("Image_crown", crownSeatId_); }
    void showWaitNext();
    void hideWaitNext();
    void setBetTotal(std::int64_t value);
    void handler_server_table_info_uc(Message info);
    void restorePlayer(int view, Message player, const KnownPlayers& known);
    void restoreOwnHand(int view, Message player);

    // RoomCards.cpp
    engine::Sprite* faceUpCard(int view, int index) const;
    engine::Sprite* addDeckCard(float scale);
    // The deal to the players of a round; a delayed step, which finds them as it goes.
    void sendCardAmin(const Roster& dealt);
    engine::Vec2 getsendCardEndPt(int view) const;
    void setCardCallBack(const Sitter& sitter, int round);
    void hideCardback(int view);
    void sendJokerCard();
    void sendHukamCard();
    void setHukamCard();
    void showOwnHand(Message hand);
    void showMyseeCards(Message holes, int cardType);
    void showHandStrengthMeter(int cardType);
    // Without a card for the joker, the first card stays as it is.
    void showJokerCard(int view, std::optional<int> jokerCard);
    void showHoleJokerCard(Message holes);
    void showHukamAndAk47Card(int view, Message hand);
    void showPlayerCards(int view, Message cards);

    // RoomRound.cpp
    void handler_server_game_preready_bc(Message message);
    void handler_server_game_start_bc(Message message);
    void handler_server_game_end_bc(Message message);
    void delayToShowEndView();
    // Called while the winner sits.
    void showWonState(const Sitter& winner);
    void settlePlayer(Message player);
    void announceWinningHand(const std::string& winner);

    // RoomButtons.cpp
    void initBetButtons();
    std::array<engine::Button*, 6> barButtons() const;
    void sendBetReq(engine::Button* pressed, ClassicBetAction action);
    void clearBusyButtons();
    void chooseStake(bool doubled);
    void setBet(std::int64_t amount);
    // Without a seat, the turn is nobody's that the player knows.
    void setOpationSeatidId(std::optional<int> seatId);
    void setBtnState();
    void setShowBtn();
    void setBetBtnEnable();
    void hideMyBtn();
    bool isMyTurn() const { return isSeated() && turnSeatId_ == mySeatId_; }
    bool hasSeen(int view) const { return seat(view).get("see") == 1; }
    int countBettingNumber() const;
    std::optional<int> prevBettingViewid(int view) const;

    // RoomBetting.cpp
    void handler_server_next_bet_bc(Message message);
    void handler_server_bet_succ_bc(Message message);
    void handler_server_bet_succ_uc(Message message);
    void handler_server_bet_err_uc(Message message);
    void onChaal(int view, Message message);
    void onSee(int view);
    void onPack(int view, Message message);
    // What needs the other party is skipped when the message names none.
    void onSideShowRequest(int view, std::optional<int> target, Message message);
    void onSideShowReply(int view, std::optional<int> target, Message message);
    void onShow(int view, Message message);
    void onPotLimit(Message message);
    void revealHands(Message message);
    void countOwnBet(ClassicBetAction action, Message message);
    void addOrFollowBetAction(int view, std::int64_t amount);
    void showSideShowView(const std::string& asker);
    void onSideshowCallback(int accept);
    void showSideShowEffect(int view);
    void hideSideShowEffect();

    const Variant& variant_;
    engine::Button* const seeButton_;
    engine::Button* const packButton_;
    engine::Button* const showButton_;
    engine::Button* const sideShowButton_;
    engine::Button* const reductionButton_;
    engine::Button* const addButton_;
    engine::Button* const blindButton_;
    engine::Slider* const meter_;

    // The table
    int bootAmount_ = 0;
    int maxBlinds_ = 0;
    int chaalLimit_ = 0;
    int potLimit_ = 0;
    int tableCurBet_ = 0;
    int sideshowTimerStamp_ = 0;
    int mySeatId_ = json::kNoSeat;  // until the table state names the seat

    // The round
    bool isPlaying_ = false;
    int turnSeatId_ = -1;
    std::optional<int> dealerSeatId_;  // none when the server named none
    std::optional<int> crownSeatId_;
    int hukamCard_ = 0;  // a face, not a card byte
    int bettingCount_ = 0;
    int lastAction_ = 0;
    // The player packed this round, which counted it and showed its experience. A new round, or a table
    // state that shows him back in play or no round going on, forgets it.
    bool ownPacked_ = false;
    std::int64_t curBet_ = 0;
    std::int64_t stake_ = 0;  // curBet_, or twice that
    std::int64_t totalBet_ = 0;
    HoleCards holeCards_;
    Json::Value gameEndData_;
    Roster endSitters_;  // who sat where when the round ended
};
