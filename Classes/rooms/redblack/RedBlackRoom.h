#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rooms/common/RoomBase.h"
#include "rooms/redblack/RedBlackCommand.h"

class RBRoomHistoryLayer;

// The Red/Black table: six fixed seats and any number of players without one, who all stake chips on
// red, black or the hand-type bonus while the clock runs; the server then shows both hands and pays.
// Seat i is side i of the server, whoever the player is.
class RedBlackRoom : public RoomBase {
public:
    RedBlackRoom();
    static engine::Scene* CreateScene() { return sceneOf<RedBlackRoom>(); }
    int ownSeat() const override { return mySideId_; }

private:
    static constexpr int kSideCount = 6;
    // The chips of everybody without a seat lie in this slot.
    static constexpr int kSeatlessSlot = kSideCount;
    // Origins of a chip flight besides the seats: the player without a seat, and the others without one.
    static constexpr int kOwnSeatless = -1;
    static constexpr int kOtherSeatless = -2;
    static constexpr int kChipButtons = 5;

    using Amounts = std::array<std::int64_t, kAreaCount>;
    using ChipList = std::vector<engine::Handle<engine::Sprite>>;

    // RedBlackRoom.cpp: the frame, the menu and the table's state
    void initRoom() override;
    void wireSeats();
    void wireAreas();
    RoomMenu* openMenu() override;
    void openInfo() override;
    int invitationBoot() const override { return 0; }
    void onBacklayerCallback(int code) override;
    void handler_server_logout_succ_bc(Message message);
    void handler_server_table_info_uc(Message info);
    void restoreSeats(Message info);
    void restoreBets(Message info, const Amounts& knownTotals);
    void restoreCards(Message info);

    // RedBlackSeats.cpp
    // Nothing for a side outside the table.
    static std::optional<int> sideOf(int side);
    std::optional<int> viewOfSeat(int side) const override { return sideOf(side); }
    static std::optional<int> areaOf(int area);
    void showPlayer(int side);
    void hidePalyer(int side);
    void hideOther(int side);
    void drawSeat(int side);
    void showSitBtn();
    void hideSitBtn();
    void showSignsForOwnPlace();
    void showHeadBlink(int side);
    void sendSitReq(int side) { send(CLIENT_SIT_REQ, json::object({{"side_id", side}})); }
    void sendStandReq() { send(CLIENT_STANDUP_REQ); }
    void onSitChick(int side);
    void setMySide(int side);
    // The player's own record, whose side becomes his; one without a side keeps the side he has.
    void takeMyRecord(Message record);
    // A player's record for a seat; one that leaves the balance out keeps the balance known for him.
    Json::Value withKnownMoney(Message entry, Message before) const;
    void handler_server_sit_succ_bc(Message message);
    void handler_server_stand_succ_bc(Message message);
    void refreshMyNode(std::optional<std::int64_t> money);
    // The balance of whoever sits at the side; the player's own also goes into the bar.
    void updatePlayerMoney(int side, std::optional<std::int64_t> money);
    // The balance of an entry with "side_id", "uid" and "money"; an entry without a seat is the
    // player's own only when its uid is.
    void updatePlayerMoney(Message entry);
    void resetBetInfos();

    // RedBlackSocial.cpp
    void handler_server_chat_bc(Message message);
    void handler_server_face_bc(Message message);
    void showChatSideView(int kind, Message message);
    void sendGiftReq(int side, int giftId, bool toAll) override;
    void handler_server_gifts_bc(Message message);
    void handler_server_tip_bc(Message message);
    engine::Vec2 getBigFacePos(int side, int uid) const;

    // RedBlackBetting.cpp
    void getBets(int mode);
    static std::string getBetName(std::int64_t amount);
    void setBetBtnState();
    void onBtnBetChicked(int index);
    void onBtnTableChicked(int area);
    void onXuyaBtnOnclick();
    void sendBetReq(int area, std::int64_t amount);
    void handler_server_game_preready_bc(Message message);
    void handler_server_start_bet_bc(Message message);
    void handler_server_stop_bet_bc(Message message);
    void handler_server_active_update_bc(Message message);
    void handler_server_bet_succ_uc(Message message);
    void handler_server_bet_err_uc(Message message);
    void resetTableView();
    void updateTableView();
    void setTableMoney(int area, std::int64_t own, std::int64_t total);
    void moveBetAction(int origin, int area, int uid, std::int64_t amount);
    void createBet(int origin, int area, int uid, const std::string& frameName);
    engine::Vec2 getMoveBetPt(int origin, bool lifted) const;
    engine::Vec2 getEndPt(int area) const;
    static std::string getBetImagePath(std::int64_t amount);
    void clearBetJetton();
    void startClock(int seconds);
    void stopClock();
    void updateClock();
    void startTip(const std::string& text);
    void stopTip();
    void updateTip();
    void showBigTip(int kind);
    void showAreaBlink(Message areas, float seconds);
    void resetAreaBlink();
    void resetDataAndView() override;

    // RedBlackRound.cpp
    engine::Sprite* cardOf(engine::Node* side, int index) const;
    void resetRedBlackCrad(bool visible);
    void sendCardAmin();
    engine::Vec2 getsendCardEndPt(int card, engine::Node* side) const;
    void setCardCallBack(engine::Node* flying, engine::Node* side);
    void handler_server_game_start_bc(Message message);
    void openRedAndBlackCard(Message message);
    void flipThirdCard(engine::Node* side, int card, float delay, engine::Vec2 stop,
                       std::function<void()> arrived);
    void showRedCards(engine::Sprite* image, int card);
    void showBlackCards(engine::Sprite* image, int card) { showRedCards(image, card); }
    // The card's face, without a sound.
    void showFace(engine::Sprite* image, int card);
    void showHandType(engine::Node* side, int type);
    void highlightWinner(std::optional<int> winStatus);
    void showRedAndBlackCards(Message redCards, Message blackCards);
    void handler_server_game_end_bc(Message message);
    void delayToShowEndView();
    void flyloseBet();
    void flywinBet();
    int getCardTypeNum() const;
    void handler_server_notify_uc(Message message);

    engine::Node* const panelUser_;
    engine::Node* const panelBet_;
    engine::Node* const bottomBar_;
    engine::Node* const tipBanner_;
    engine::Sprite* const myHead_;
    engine::Label* const myMoneyText_;
    engine::Node* const clockImage_;
    engine::Label* const clockText_;
    engine::Node* const redPanel_;
    engine::Node* const blackPanel_;
    engine::Button* const repeatButton_;
    std::array<engine::Button*, kChipButtons> chipButtons_{};
    std::array<engine::Node*, kAreaCount> areaPanels_{};
    std::array<engine::Node*, kAreaCount> areaMoneyPanels_{};
    RBRoomHistoryLayer* historyLayer_ = nullptr;

    int clockLeft_ = 0;
    int tipLeft_ = 0;
    int phase_ = RB_PHASE_WAITING;
    int mySideId_ = -1;
    Json::Value myRecord_;
    int bettingTime_ = 0;
    int readyTime_ = 0;

    std::array<std::int64_t, kChipButtons> betValues_{};
    int betIndex_ = -1;
    Amounts myAreaBets_{};
    Amounts areaTotals_{};
    std::array<Amounts, kSideCount> seatAreaBets_{};
    std::int64_t departedBets_ = 0;
    Amounts lastBets_{};
    bool hasBetBefore_ = false;
    int roundBetCount_ = 0;
    // By origin slot, then by area.
    std::array<std::array<ChipList, kAreaCount>, kSideCount + 1> chipSprites_;

    std::int64_t myPrize_ = 0;
    int bonusHandType_ = 0;
    Json::Value endResult_;
};
