/*
 * Adds the entries of a table with seats to the common menu, and builds the dialog for a player
 * short of chips, which reports a wish to switch table through its callback and then closes.
 */
#include "rooms/common/SeatedPopups.h"

#include "app/GameModel.h"
#include "app/MultiLanguage.h"

using namespace engine;

SeatedRoomMenu::SeatedRoomMenu(std::function<void()> openRules)
    : RoomMenu("ClassicGame/BackLayer/BackLayerTexas.csb", std::move(openRules)) {
    addEntry("Button_switch_table", "switch_table", BACK_SWITCH_TABLE);
    // SeatedRoom sets seatId to -1 while the player has no seat.
    addEntry("Button_standup", "stand_up", BACK_STAND_UP)->setEnabled(gameModel().seatId != -1);
}

TexasChipsLessLayer::TexasChipsLessLayer()
    : Popup("ClassicGame/BuyLayer/ChipslessLayer.csb", {.backdrop = "Panel_bg", .backdropFadeTime = 0.8f}) {
    button("Button_switch")->setTitle(tr("switch_table"));
    label("Text_3")->setString(tr("insufficient_chips"));
    label("Text_4")->setString(tr("poker_chips_less1"));
    label("Text_5")->setString(tr("poker_chips_less2"));
    closeOnTap("Button_close");
    onTap("Button_switch", [this] {
        if (callback_) callback_(1);
        close();
    });
}
