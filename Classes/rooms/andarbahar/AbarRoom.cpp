/*
 * Sets up the Andar Bahar table on top of SeatedRoom. The constructor looks up the widgets,
 * initRoom routes the server's messages to their handlers, and initBetButtons ties the bet bar to
 * the stake and request methods. A side or skip button only sends a request; its effect on the
 * table comes back through the routed messages. The menu, the limits box and the shortened names
 * override hooks of the base class.
 */
#include "rooms/andarbahar/AbarRoom.h"

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/andarbahar/AbarPopups.h"

using namespace engine;

namespace {

constexpr int kNewcomerNameWidth = 5;
constexpr int kLeaverNameWidth = 8;

}  // namespace

// bottomBar_ and panelUser_ belong to SeatedRoom, which is constructed before these members; the
// lookups rely on the base having set both.
AbarRoom::AbarRoom()
    : SeatedRoom({.layout = "ClassicGame/Game/AbarLayer.csb",
                  .bubbleName = "Image_chat_bg",
                  .ownRing = "ClassicGame/Game/time_bg2.png"}),
      baharButton_(bottomBar_->child<Button>("Button_bahar")),
      baharAddButton_(bottomBar_->child<Button>("Button_bahar_add")),
      baharSubButton_(bottomBar_->child<Button>("Button_bahar_sub")),
      andarButton_(bottomBar_->child<Button>("Button_andar")),
      andarAddButton_(bottomBar_->child<Button>("Button_andar_add")),
      andarSubButton_(bottomBar_->child<Button>("Button_andar_sub")),
      skipButton_(bottomBar_->child<Button>("Button_skip_bet")),
      deckImage_(panelUser_->child<Sprite>("Image_dealcard")),
      jokerPile_(panelUser_->child<Sprite>("Image_jokercard")),
      baharPile_(panelUser_->child<Sprite>("Image_baharcard")),
      andarPile_(panelUser_->child<Sprite>("Image_andarcard")) {}

void AbarRoom::initRoom() {
    route<AbarRoom>({
        {SERVER_TABLE_INFO_UC, &AbarRoom::handler_server_table_info_uc},
        {SERVER_GAME_PREREADY_BC, &AbarRoom::handler_server_game_preready_bc},
        {SERVER_GAME_START_BC, &AbarRoom::handler_server_game_start_bc},
        {SERVER_BET_SUCC_BC, &AbarRoom::handler_server_bet_succ_bc},
        {SERVER_BET_ERR_UC, &AbarRoom::handler_server_bet_err_uc},
        {SERVER_GAME_END_BC, &AbarRoom::handler_server_game_end_bc},
        {SERVER_SECOND_ROUND_BC, &AbarRoom::handler_server_second_round_bc},
    });
    // This message gets no handler here: the seat, the chip and the bar follow SERVER_BET_SUCC_BC,
    // for the own bet too.
    acknowledge({SERVER_BET_SUCC_UC});

    label("Image_info/Text_mode_text")->setString(tr("andar_bahar_title"));
    totalBetText_->setString("");
    initBetButtons();
    // The own seat starts with its frame, the others with Image_null in its place.
    for (int view = 0; view < kSeatCount; ++view) {
        seat(view).node()->child("Image_null")->setVisible(view != kOwnView);
        seat(view).frame()->setVisible(view == kOwnView);
    }
    GameModel::loadHeadImage(seat(kOwnView).part<Sprite>("Image_head"), gameModel().avatar, gameModel().uid,
                             0);
}

void AbarRoom::initBetButtons() {
    baharButton_->child<Label>("Text_1")->setString(tr("bahar_button"));
    andarButton_->child<Label>("Text_1")->setString(tr("andar_button"));
    // The marks are set before the request goes out and stay until an answer calls
    // setGameEnBtn(true, 0). The stake is read at the press, so it is the one last shown on the
    // button.
    baharButton_->onClick([this] {
        setGameEnBtn(false, ABAR_SIDE_BAHAR);
        sendBaharOrAndarBetReq(baharStake_, ABAR_SIDE_BAHAR);
    });
    andarButton_->onClick([this] {
        setGameEnBtn(false, ABAR_SIDE_ANDAR);
        sendBaharOrAndarBetReq(andarStake_, ABAR_SIDE_ANDAR);
    });
    skipButton_->onClick([this] {
        // The 3 must equal kSkip of setGameEnBtn; a number that names neither a side nor the skip
        // button marks nothing.
        setGameEnBtn(false, 3);
        sendCheckReq();
    });
    baharAddButton_->onClick([this] { setBaharBet(+1); });
    baharSubButton_->onClick([this] { setBaharBet(-1); });
    andarAddButton_->onClick([this] { setAndarBet(+1); });
    andarSubButton_->onClick([this] { setAndarBet(-1); });
}

RoomMenu* AbarRoom::openMenu() {
    return AbBacklayer::startRoomBacklayer();
}

void AbarRoom::openInfo() {
    // The limits are matched by position and all are int, so a new order of the fields in Limits
    // would swap them without an error.
    AbInfolayer::startRoomInfolayer({minimumBet_, maximumBet_, maximumPayout_});
}

std::string AbarRoom::nameOfNewcomer(Message player) const {
    return Utils::parseName(kNewcomerNameWidth, json::getString(player, "name"));
}

std::string AbarRoom::nameOfLeaver(Message logout) const {
    return Utils::parseName(kLeaverNameWidth, json::getString(logout, "name"));
}
