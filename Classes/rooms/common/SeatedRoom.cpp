/*
 * Adds sitting down and standing up to the five-seat room. The own seat is held in mySeatId_, with
 * a copy in the game model that the menu reads, while anchorSeatId_ says which seat is drawn at
 * view 0 and outlasts standing up. A sit message redraws the whole table through seatPlayers; a
 * stand-up clears just one seat. Chat, tips and the markers for free seats follow from whether the
 * player is seated.
 */
#include "rooms/common/SeatedRoom.h"

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"
#include "rooms/common/SeatedPopups.h"

using namespace engine;

SeatedRoom::SeatedRoom(const RoomLook& look)
    : FiveSeatRoom(look), chatButton_(panelBtn_->child<Button>("Button_chat")) {
    route<SeatedRoom>({
        {SERVER_SIT_BC, &SeatedRoom::handler_server_sit_bc},
        {SERVER_STANDUP_BC, &SeatedRoom::handler_server_standup_bc},
    });
    // A refused sit or stand-up leaves everything as it was.
    acknowledge({SERVER_SIT_ERR, SERVER_STANDUP_ERR});
    for (int view = 0; view < kSeatCount; ++view) {
        Node* node = seat(view).node();
        // The handler keeps the view and not a seat id, since the anchor can change and turn the
        // table after this.
        node->child<Widget>("Image_sit")->onClick([this, view] {
            Sound::playChickEffect();
            onPlayerSitChick(view);
        });
        if (auto* text = node->findChild<Label>("Image_sit/Text_sit_here")) text->setString(tr("sit_here"));
    }
    // The room opens with chat and tip on offer, though a standing player's taps on them do nothing.
    setSeatedControls(true);
    // The room starts with the player standing, until a message names his seat.
    gameModel().seatId = -1;
}

// Turns a view into a seat id, with the anchor seat at view 0. With five seats and anchor 3, view
// 4 is seat (4 + 3) % 5 = 2. An anchor out of range counts as 0.
int SeatedRoom::SwitchChairViewID(int view) const {
    const int anchor = anchorSeatId_ >= 0 && anchorSeatId_ < kSeatCount ? anchorSeatId_ : 0;
    return (view + anchor) % kSeatCount;
}

void SeatedRoom::takeOwnSeat(std::optional<int> seatId) {
    // A message that names no seat leaves the own seat as it is, while a number out of range means
    // standing.
    if (!seatId) return;
    mySeatId_ = *seatId >= 0 && *seatId < kSeatCount ? *seatId : -1;
    // The anchor is left alone when the player stands, so the table does not turn under him.
    if (isSeated()) anchorSeatId_ = mySeatId_;
    gameModel().seatId = mySeatId_;
}

void SeatedRoom::seatPlayers(Message message, bool fromTableState, bool handGoesOn) {
    // Taken before anything is cleared or replaced, since keepKnown needs the old records.
    const KnownPlayers known = knownPlayers();
    hideAllPlayers();
    // Has to come before the loop, because the anchor it sets decides the view of each player.
    takeOwnSeat(json::findSeat(message, "seatid"));
    for (Message player : json::getArray(message, "players")) {
        const auto view = viewOf(player);
        if (!view || !player.isObject()) continue;
        seat(*view).setRecord(player);
        // Fills the gaps of the record just set, so it has to run before the seat is drawn from
        // it.
        keepKnown(*view, known, handGoesOn);
        if (isMine(player)) restoreOwnSeat(player, fromTableState);
        restoreSeat(*view, player, fromTableState);
    }
    // Last, since the records drawn before may belong to a seat that the player no longer holds.
    offerMarkers();
}

void SeatedRoom::restoreSeat(int view, Message, bool) {
    showPlayer(view);
}

void SeatedRoom::restoreOwnSeat(Message player, bool) {
    if (json::getInt(player, "betting") == 0) {
        showWaitNext();
    } else {
        hideWaitNext();
    }
    // The record of the own player has arrived, so chat and tip are given back after an earlier
    // stand-up took them.
    setSeatedControls(true);
}

void SeatedRoom::setSeatedControls(bool seated) {
    chatButton_->setEnabled(seated);
    tipButton_->setVisible(seated);
}

void SeatedRoom::offerMarkers() {
    if (isSeated()) return hideSitBtn();
    showSitBtn();
}

void SeatedRoom::showSitBtn() {
    for (Seat& each : seats()) {
        each.node()->child("Image_sit")->setVisible(true);
        each.node()->child("Image_null")->setVisible(false);
        // An occupied seat's frame hides the marker, but its label would show through the name.
        if (auto* text = each.node()->findChild<Label>("Image_sit/Text_sit_here"))
            text->setVisible(each.isEmpty());
    }
}

void SeatedRoom::hideSitBtn() {
    for (Seat& each : seats()) {
        each.node()->child("Image_sit")->setVisible(false);
        each.node()->child("Image_null")->setVisible(true);
    }
}

void SeatedRoom::showPlayer(int view) {
    FiveSeatRoom::showPlayer(view);
    // The seat's occupant may have changed, and the labels of the markers depend on who sits
    // there.
    offerMarkers();
}

void SeatedRoom::hideOther(int view) {
    FiveSeatRoom::hideOther(view);
    offerMarkers();
}

void SeatedRoom::onPlayerNodeChick(int view) {
    Sound::playChickEffect();
    FiveSeatRoom::onPlayerNodeChick(view);
}

void SeatedRoom::onPlayerNullChick(int view) {
    Sound::playChickEffect();
    FiveSeatRoom::onPlayerNullChick(view);
}

void SeatedRoom::openChipsLess() {
    TexasChipsLessLayer::startTexasChipsLess()->setFunction(
        [this](int code) { onChipsLesslayerCallback(code); });
}

void SeatedRoom::sendSitReq(int seatId, Json::Value keys) {
    // Set last, so it overrides a "seatid" that the caller's own keys may hold.
    keys["seatid"] = seatId;
    send(CLIENT_SIT_REQ, std::move(keys));
}

void SeatedRoom::onBacklayerCallback(int code) {
    if (code == BACK_STAND_UP) return sendStandupReq();
    FiveSeatRoom::onBacklayerCallback(code);
}

void SeatedRoom::openChat() {
    if (isSeated()) FiveSeatRoom::openChat();
}

void SeatedRoom::onChatlayerSendTextCallback(int type, const std::string& text) {
    // Checked again here, because a panel opened while seated can still be open after the player
    // stands up.
    if (!isSeated()) return PlatformHelper::showToast("Please sit down");
    FiveSeatRoom::onChatlayerSendTextCallback(type, text);
}

void SeatedRoom::onTipClick() {
    if (isSeated()) FiveSeatRoom::onTipClick();
}

// A sit comes in the middle of the hand in play, if there is one.
void SeatedRoom::handler_server_sit_bc(Message message) {
    hideAllOpationTimer();
    // Bets known so far are kept only while a hand is being played; otherwise they belong to one
    // that is over.
    seatPlayers(message, false, tableState_ == TABLE_PLAYING);
    onSeatsChanged(message);
}

void SeatedRoom::handler_server_standup_bc(Message message) {
    const auto reported = viewOf(message);
    if (!isMine(message)) {
        if (!reported) return;
        // The name is read for the tip before the seat is cleared.
        showSystemTip(formatText(tr("poker_player_standup"), seat(*reported).name()));
        return hidePalyer(*reported);
    }
    // The player's own stand-up that names no seat leaves the one he holds.
    const auto view = reported ? reported : viewOfSeat(mySeatId_);
    // Runs while mySeatId_ still names the seat, so an override can rely on it.
    if (view) onOwnStandup(*view, message);
    mySeatId_ = -1;
    // The seat just left stays the anchor, which keeps the player's view of the table.
    if (reported) anchorSeatId_ = seatOf(message);
    gameModel().seatId = -1;
    setSeatedControls(false);
    showWaitNext();
    if (view) hidePalyer(*view);
}
