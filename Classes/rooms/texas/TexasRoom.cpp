/*
 * Sets up the frame of the hold'em room: finds the layout's nodes, ties server commands to their
 * handlers, prepares the seats, the strength meter and the bet buttons, and opens the pop-ups. The
 * constructor looks up the nodes, and initRoom then fills and connects them. The other overrides
 * give the shared seated room its hold'em answers, such as which menu to open and what a logout
 * request carries.
 */
#include "rooms/texas/TexasRoom.h"

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/texas/TexasPopups.h"

using namespace engine;

namespace {

constexpr int kNewcomerNameWidth = 5;
constexpr int kLeaverNameWidth = 8;
// What the server expects of a hold'em player who logs out.
constexpr int kLogoutVid = 101;

}  // namespace

// raiseSlider_ is looked up inside raiseNode_, and members are initialised in the order of their
// declaration, so raiseNode_ has to stay declared before it.
TexasRoom::TexasRoom()
    : SeatedRoom({.layout = "ClassicGame/Game/TexasLayer.csb", .tip = {.wait = 0.2f, .linger = 0.3f}}),
      communityNode_(panelUser_->child("FileNode_commcards")),
      raiseNode_(panelUser_->child("FileNode_raise")),
      raiseSlider_(raiseNode_->descendant<Slider>("Slider_1")),
      foldButton_(bottomBar_->child<Button>("Button_fold")),
      checkButton_(bottomBar_->child<Button>("Button_check")),
      callButton_(bottomBar_->child<Button>("Button_call")),
      raiseButton_(bottomBar_->child<Button>("Button_raise")),
      meter_(seat(kOwnView).part<Slider>("Node_card/Slider_meter")) {}

void TexasRoom::initRoom() {
    route<TexasRoom>({
        {SERVER_TABLE_INFO_UC, &TexasRoom::handler_server_table_info_uc},
        {SERVER_GAME_PREREADY_BC, &TexasRoom::handler_server_game_preready_bc},
        {SERVER_GAME_START_BC, &TexasRoom::handler_server_game_start_bc},
        {SERVER_NEXT_BET_BC, &TexasRoom::handler_server_next_bet_bc},
        {SERVER_BET_SUCC_BC, &TexasRoom::handler_server_bet_succ_bc},
        {SERVER_BET_ERR_UC, &TexasRoom::handler_server_bet_err_uc},
        {SERVER_GAME_END_BC, &TexasRoom::handler_server_game_end_bc},
        {SERVER_HOLD_UC, &TexasRoom::handler_server_hold_uc},
        {SERVER_FLOP_BC, &TexasRoom::handler_server_flop_bc},
        {SERVER_TURN_BC, &TexasRoom::handler_server_turn_bc},
        {SERVER_RIVER_BC, &TexasRoom::handler_server_river_bc},
    });
    // This command has no handler among the routes above.
    acknowledge({SERVER_BET_SUCC_UC});

    // Starts at view 1, so view 0 gets no invitation text here; a seat without the label is passed
    // over.
    for (int view = 1; view < kSeatCount; ++view) {
        if (auto* text = seat(view).node()->findChild<Label>("Image_null/Text_invite"))
            text->setString(tr("invite"));
    }
    // Matches get_card_strength, whose levels run from 1 to kStrongest, so the strongest level
    // fills the meter.
    meter_->setMaximum(TexasHoleCards::kStrongest);
    initBetButtons();
    // The bar starts with the whole balance and no chips on the table.
    refreshMyNode(gameModel().money, 0);
    holeCards_.clear();
}

RoomMenu* TexasRoom::openMenu() {
    return TexasBacklayer::startRoomBacklayer();
}

// The dialog is filled from the room's own members, so opening it asks the server for nothing.
void TexasRoom::openInfo() {
    TexasInfolayer::startRoomInfolayer(json::object({{"pot_limit", potLimit_},
                                                     {"small_blind", smallBlind_},
                                                     {"big_blind", bigBlind_},
                                                     {"small_buyin", smallBuyin_},
                                                     {"big_buyin", bigBuyin_}}));
}

// Unlike Andar Bahar's, this chat button clicks for a standing player too, though it opens nothing.
void TexasRoom::openChat() {
    if (isSeated()) return SeatedRoom::openChat();
    Sound::playChickEffect();
}

void TexasRoom::onLogoutReq() {
    send(CLIENT_LOGOUT_REQ, json::object({{"vid", kLogoutVid}}));
}

std::string TexasRoom::nameOfNewcomer(Message player) const {
    return Utils::parseName(kNewcomerNameWidth, json::getString(player, "name"));
}

// The name comes with the message, since a spectator who leaves has no seat to take it from.
std::string TexasRoom::nameOfLeaver(Message logout) const {
    return Utils::parseName(kLeaverNameWidth, json::getString(logout, "name"));
}

// Both amounts are handed on as optionals, so a missing one is not turned into a balance of 0
// here.
void TexasRoom::applyBalance(int view, Message message) {
    updatePlayerMoney(view, json::findMoney(message, "money"), json::findMoney(message, "stake"));
}
