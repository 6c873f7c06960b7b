#pragma once

#include <array>

#include "rooms/common/RoomBase.h"
#include "rooms/common/StatusTip.h"

// A table of five seats, turned so that the player's own is at the bottom, as view 0. It handles the
// messages that all such tables share: arrivals, departures, balances, chat, gifts and tips.
class FiveSeatRoom : public RoomBase {
protected:
    static constexpr int kSeatCount = 5;
    static constexpr int kOwnView = 0;

    enum class Rise { Flop, Exp };

    explicit FiveSeatRoom(const RoomLook& look);

    // Whether the player holds a seat of the table. While he holds none, view 0 is another player's.
    bool isSeated() const { return ownSeat() >= 0 && ownSeat() < kSeatCount; }
    // Whether a view is the player's own: view 0, while he is seated.
    bool isOwnView(std::optional<int> view) const { return view == kOwnView && isSeated(); }
    // Whether the player sits and plays the hand: dealt in, and not folded or packed since.
    bool playsTheHand() const { return isSeated() && seat(kOwnView).isBetting(); }

    // Nothing for a seat outside the table.
    std::optional<int> viewOfSeat(int seatId) const override;
    // Nothing, too, when the message names no seat.
    std::optional<int> viewOf(Message message, std::string_view key = "seatid") const;
    // The views of an array of seats, in its order, each once.
    std::vector<int> viewsOf(Message message, std::string_view key) const;
    // The players at the seats of the table that an array names, in its order, each once: for a step that
    // waits, and finds them when it runs.
    Roster sittersOf(Message message, std::string_view key) const;
    // For what is only drawn at a seat; a room may find a place for seats that have no view.
    virtual std::optional<int> SwitchViewChairID(int seatId) const { return viewOfSeat(seatId); }
    // Whether the room hears a line from a seat below the table, rather than dropping it. It has a place
    // only where SwitchViewChairID gives it one; otherwise the line goes into the history alone.
    virtual bool hearsSeatsBelowTheTable() const { return false; }
    engine::Vec2 getMoveBetPt(int view) const { return seat(view).position(); }

    // Draws the record of a view, with its "money".
    virtual void showPlayer(int view);
    // Gives a seat its look between rounds.
    virtual void hideOther(int view);
    // Empties a seat; what was known of its last player stays in the record.
    void hidePalyer(int view);
    void hideAllPlayers();
    // The records of the players at the seats, by seat, as a redraw of the seats finds them.
    using KnownPlayers = std::array<Json::Value, kSeatCount>;
    KnownPlayers knownPlayers() const;
    // The record that a redraw has just drawn at a view keeps what was known of the same player at the same
    // seat (Seat::keepKnown).
    void keepKnown(int view, const KnownPlayers& known, bool handGoesOn);
    // A hand begins: no seat keeps a bet of the last one.
    void forgetBets();
    // Shows one of the seats' marks at that seat alone; without a seat, nowhere.
    void showMarkAt(std::string_view mark, std::optional<int> seatId);
    void hideAllOpationTimer();

    // Books the balance that a message gives for a seat, if it gives one.
    virtual void applyBalance(int view, Message message);
    // A seat's new balance; without one, the seat and the player keep theirs.
    void updatePlayerMoney(int view, std::optional<std::int64_t> money);
    // The player's own balance, in the model and in the bar. Without one, a record of the player that
    // has none takes the balance he has.
    void refreshMyNode(std::optional<std::int64_t> money);
    void onUpRiseAction(int view, Rise kind, int amount);

    // The table's identity, experience and timers from its state.
    void readTableInfo(Message info);
    // Whether the hand that the player left, by a fold or a pack, goes on after a table state: one is in
    // play, and it is not one that he is seated and betting in, which would make it another. Seated or
    // standing, he has counted it already.
    bool stillInTheHandLeft() const;

    // The names in the welcome and farewell lines.
    virtual std::string nameOfNewcomer(Message player) const;
    virtual std::string nameOfLeaver(Message logout) const;
    // The head beside a face in the chat history.
    virtual int avatarOfFace(int /*view*/, Message face) const { return avatarOf(face); }
    // A new scene of this room, for when the server has moved the player to another table.
    virtual engine::Scene* reloadedScene() = 0;

    void onBacklayerCallback(int code) override;
    void sendChangeTableReq() { send(CLIENT_CHANGE_TABLE_REQ); }
    void sendGiftReq(int view, int giftId, bool toAll) override;

    engine::Node* const panelUser_;
    engine::Node* const bottomBar_;
    engine::Label* const myMoneyText_;
    engine::Label* const totalBetText_;
    StatusTip tip_;
    int anchorSeatId_ = 0;  // the seat at view 0
    int tableState_ = TABLE_WAITING;
    int readyTimerStamp_ = 0;
    int betTimerStamp_ = 0;

private:
    void handler_server_login_succ_bc(Message message);
    void handler_server_logout_succ_bc(Message message);
    void handler_server_info_bc(Message message);
    void handler_server_other_show_bc(Message message);
    void handler_server_chat_bc(Message message);
    void handler_server_face_bc(Message message);
    void handler_server_gifts_bc(Message message);
    void handler_server_tip_bc(Message message);

    void RefreshInfoRoom(const engine::Notification& notification);
    void sendRoomInfoReq(int type, int value);
    engine::Vec2 getBigFacePos(std::optional<int> seatId) const;
};
