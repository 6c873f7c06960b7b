/*
 * Plays one round at the Red Black table while standing, then takes a seat, opens the boards and
 * leaves. The player's experience is set just short of the next level before betting, so that one
 * round shows the showdown, the level-up and the summary in turn.
 */
#include "Tour.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"

namespace {

constexpr int kRedBlackVenue = 4;
constexpr engine::Vec2 kBesideTheBoard{1280, 1020};

void visitBoard(Tour& tour, std::string_view button, std::string_view name, std::string_view sign) {
    tour.tap(button);
    tour.look(name, sign);
    tour.tapAt(kBesideTheBoard);
    tour.wait(0.5f);
}

// A chip on each area, once betting is open.
void bet(Tour& tour) {
    // The clock is the sign that bets are taken. If it never shows, that is reported and the taps
    // are still tried.
    if (!tour.waitUntil([&] { return tour.isShown("Image_clock"); }, 60))
        engine::reportMissing("betting", "Image_clock");
    tour.wait(1);
    tour.tap("Button_bet_2");
    for (const char* area : {"Panel_1/Panel_btn_1", "Panel_2/Panel_btn_3", "Panel_3/Panel_btn_2"})
        tour.tap(area);
}

// The round's experience will take the player up a level.
void nearTheNextLevel(Tour& tour) {
    // One point short of what the current level needs: if that were 1000, the player would have
    // 999, and the smallest gain would do.
    const int exp = GameModel::getLvExp(GameModel::getLevel(gameModel().exp)) - 1;
    // The account and the model get the same value, so neither contradicts the other when the
    // round is settled.
    tour.account().exp = exp;
    gameModel().exp = exp;
}

}  // namespace

void tourRedBlackRoom(Tour& tour) {
    tour.tapVenue(kRedBlackVenue);
    tour.look("redblack-rules", "Text_rules");
    tour.close("Button_back", "Text_rules");
    // Has to come before the bet, as the level-up is expected from this very round.
    nearTheNextLevel(tour);
    bet(tour);
    tour.look("redblack-betting", "Image_clock");
    tour.look("redblack-showdown", "Panel_black/Image_card_type");
    tour.look("redblack-level-up", "AtlasLabel_lv");
    tour.look("redblack-summary", "Text_mySelf_money");
    tour.close("Button_back", "Text_mySelf_money");

    tour.tap("FileNode_2/Image_sit");
    tour.look("redblack-seated", "FileNode_2/Image_frame");
    visitBoard(tour, "Button_chat", "redblack-chat", "Text_remaining");
    visitBoard(tour, "FileNode_0/Button_gift", "redblack-gifts", "sendToAll");
    tour.tap("Button_back");
    tour.look("redblack-menu", "Button_standup");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}
