/*
 * Sets up the classic table and handles what lies outside the betting itself: menu, limits,
 * logout, and the flop card side game. The constructor picks the variant and the widgets, and
 * initRoom then ties server messages to handlers and dresses the table for that variant. A flop
 * card stake goes from the popup to the server, whose private answer updates the player's balance
 * and the popup, while the broadcast updates the seat of whoever played.
 */
#include "rooms/classic/Room.h"

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/classic/ClassicPopups.h"
#include "rooms/classic/RoomFlopCardlayer.h"

using namespace engine;

namespace {

constexpr float kRulesDelay = 0.7f;

}  // namespace

Room::Room()
    : FiveSeatRoom({.layout = "ClassicGame/Game/GameLayer.csb"}),
      variant_(Variant::of(roomId_)),
      seeButton_(panelUser_->child<Button>("Button_see")),
      packButton_(bottomBar_->child<Button>("Button_pack")),
      showButton_(bottomBar_->child<Button>("Button_show")),
      sideShowButton_(bottomBar_->child<Button>("Button_side_show")),
      reductionButton_(bottomBar_->child<Button>("Button_reduction")),
      addButton_(bottomBar_->child<Button>("Button_add")),
      blindButton_(bottomBar_->child<Button>("Button_Blind")),
      meter_(seat(kOwnView).part<Slider>("Node_card/Slider_meter")) {}

void Room::initRoom() {
    route<Room>({
        {SERVER_TABLE_INFO_UC, &Room::handler_server_table_info_uc},
        {SERVER_GAME_PREREADY_BC, &Room::handler_server_game_preready_bc},
        {SERVER_GAME_START_BC, &Room::handler_server_game_start_bc},
        {SERVER_NEXT_BET_BC, &Room::handler_server_next_bet_bc},
        {SERVER_BET_SUCC_BC, &Room::handler_server_bet_succ_bc},
        {SERVER_BET_SUCC_UC, &Room::handler_server_bet_succ_uc},
        {SERVER_BET_ERR_UC, &Room::handler_server_bet_err_uc},
        {SERVER_GAME_END_BC, &Room::handler_server_game_end_bc},
        {SERVER_FLOP_CARD_UC, &Room::handler_server_flop_card_uc},
        {SERVER_FLOP_CARD_BC, &Room::handler_server_flop_card_bc},
    });

    // The regular game has no background of its own and keeps the layout's.
    if (variant_.background) sprite("Panel_bg/Image_bg")->setPicture(variant_.background);
    label("Image_info/Text_mode_text")->setString(tr(variant_.modeKey));
    label("Text_room_id_info")->setVisible(variant_.isPrivate);
    // The meter's range must match the levels that HoleCards gives, 1 to 6.
    meter_->setMaximum(HoleCards::kStrongest);
    initBetButtons();
    onTap("Button_flopcard", [this] { openFlopCards(); });
    // The regular and the private tables have no rule picture, so nothing is offered there.
    if (variant_.rulePicture) offerRules(kRulesDelay, RoomHelpInfolayer::startRoomHelpInfolayer);
    // The own frame has the player's head before the table names anybody.
    GameModel::loadHeadImage(seat(kOwnView).part<Sprite>("Image_head"), gameModel().avatar, gameModel().uid,
                             0);
}

RoomMenu* Room::openMenu() {
    return RoomBacklayer::startRoomBacklayer();
}

void Room::openInfo() {
    // The limits are matched by position and are all plain ints, so a swapped order would compile
    // and show wrong figures.
    RoomInfolayer::startRoomInfolayer({bootAmount_, maxBlinds_, chaalLimit_, potLimit_});
}

void Room::onLogoutReq() {
    send(CLIENT_LOGOUT_REQ, json::object({{"logout_type", 0}}));
}

// The new table shows its limits only if its boot is another.
Scene* Room::reloadedScene() {
    // This must be stored before the new scene is built, since the room and its limits go with the
    // old one.
    gameModel().lastBootAmount = bootAmount_;
    return scene();
}

void Room::openFlopCards() {
    RoomFlopCardlayer::startFlopCardlayer(chaalLimit_)->setCallBack([this](int stake) {
        onFlopCardBtnCallBack(stake);
    });
}

void Room::onFlopCardBtnCallBack(int stake) {
    send(CLIENT_FLOP_CARD_REQ, json::object({{"flop_bet", stake}}));
}

// Only a negative balance refuses the bet; a result without one still shows, and the balance stays.
void Room::handler_server_flop_card_uc(Message message) {
    const auto money = json::findMoney(message, "money");
    if (money && *money < 0) return;
    // Into the seat's record too, from which the next boot is taken.
    if (isSeated()) {
        updatePlayerMoney(kOwnView, money);
    } else {
        refreshMyNode(money);
    }
    // The player may have closed the popup before the answer came. The balance is already updated
    // by then, and just the display of the result is skipped.
    if (RoomFlopCardlayer* layer = RoomFlopCardlayer::getInstance()) layer->setFlopResult(message);
}

void Room::handler_server_flop_card_bc(Message message) {
    const auto view = viewOf(message);
    // A message that leads to no view is dropped whole, balance included.
    if (!view) return;
    applyBalance(*view, message);
    // The balance above is taken for any flop state, but the rising amount is shown for state 1
    // alone.
    if (json::getInt(message, "flop_state") == 1)
        onUpRiseAction(*view, Rise::Flop, json::getInt(message, "flop_money"));
}
