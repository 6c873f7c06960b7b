#pragma once

#include "rooms/common/FiveSeatRoom.h"

// A five-seat table at which the player arrives standing and asks the server for a seat. While he
// stands every seat offers its "Image_sit"; while he sits every seat offers "Image_null", the
// invitation. The table turns so that the seat he holds, or last held, is at view 0, and it does not
// turn back when he stands up.
//
// What a room that builds on it does:
// - it says what a tap on "Image_sit" does (onPlayerSitChick): sendSitReq(), or openChipsLess();
// - from its table state it calls takeOwnSeat() and seatPlayers(), as the sit broadcast does, and
//   tells whether the state goes on with the hand that the seats know;
// - it extends restoreSeat() and restoreOwnSeat() with what its records carry beyond the seat;
// - it gives the banner that tells the player to wait (showWaitNext, hideWaitNext).
class SeatedRoom : public FiveSeatRoom {
public:
    int ownSeat() const override { return mySeatId_; }

protected:
    explicit SeatedRoom(const RoomLook& look);

    // The server seat drawn at a view.
    int SwitchChairViewID(int view) const;
    // The own seat as the server reports it, -1 while standing. A seat turns the table to it; standing
    // leaves the table as it is. Mirrored into the model, whose seat the menu reads. A report without
    // a seat number leaves the player where he is.
    void takeOwnSeat(std::optional<int> seatId);
    // Empties every view, then draws each record of the message's "players" at its view, and offers
    // the markers last. `fromTableState` tells the table state from the sit broadcast. A player drawn
    // again at his seat keeps what his record leaves out, and his bets too while the hand goes on
    // (`handGoesOn`).
    void seatPlayers(Message message, bool fromTableState, bool handGoesOn);
    // One record of seatPlayers, after it became the view's record; ends with showPlayer.
    virtual void restoreSeat(int view, Message player, bool fromTableState);
    // The player's own record of seatPlayers: the wait banner, chat and tip.
    virtual void restoreOwnSeat(Message player, bool fromTableState);
    // After a sit broadcast has redrawn the seats.
    virtual void onSeatsChanged(Message /*sit*/) {}
    // The player's own stand-up, before his seat is emptied: his chips go back to his balance.
    virtual void onOwnStandup(int view, Message standup) = 0;
    virtual void showWaitNext() = 0;
    virtual void hideWaitNext() = 0;

    // Standing: the sit marker on every seat; seated: the invitation.
    void offerMarkers();
    void showSitBtn();
    void hideSitBtn();
    void showPlayer(int view) override;
    void hideOther(int view) override;

    // Every tap on a seat clicks first: the frame, the invitation and the sit marker.
    void onPlayerNodeChick(int view) override;
    void onPlayerNullChick(int view) override;
    // A tap on the sit marker of a view.
    virtual void onPlayerSitChick(int view) = 0;
    // The not-enough-chips dialog, whose switch-table choice asks for another table.
    void openChipsLess();
    void onChipsLesslayerCallback(int /*code*/) { sendChangeTableReq(); }
    void sendSitReq(int seatId, Json::Value keys = json::object());
    void sendStandupReq() { send(CLIENT_STANDUP_REQ); }
    void onBacklayerCallback(int code) override;

    // Only a seated player chats, sends faces and tips.
    void openChat() override;
    void onChatlayerSendTextCallback(int type, const std::string& text) override;
    void onTipClick() override;

    engine::Button* const chatButton_;
    int mySeatId_ = -1;

private:
    void handler_server_sit_bc(Message message);
    void handler_server_standup_bc(Message message);
    void setSeatedControls(bool seated);
};
