/*
 * Walks one player through the Andar Bahar table: from its lobby tile to a refused and then an
 * accepted seat, through one betting round and the boards, and back to the lobby. Each step taps a
 * node and then waits for a sign that must appear, so the waits both pace the walk and check the
 * screens. The helpers share the Tour and the model's money, which is zeroed for a moment to
 * provoke the refusal.
 */
#include <fmt/core.h>

#include "Tour.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"

namespace {

constexpr int kAndarBaharVenue = 8;
constexpr engine::Vec2 kBesideTheBoard{1280, 1020};

void visitBoard(Tour& tour, std::string_view button, std::string_view name, std::string_view sign) {
    tour.tap(button);
    tour.look(name, sign);
    // Unlike Tour::close, this waits for no sign to go; the half second is all the time the board
    // gets to leave before the next tap.
    tour.tapAt(kBesideTheBoard);
    tour.wait(0.5f);
}

// The marker of the first seat without a player, which no frame covers.
std::string freeSeat(Tour& tour) {
    // Views are tried in order, so with frames on 0 and 1 the answer is "FileNode_2/Image_sit".
    for (int view = 0; view < 5; ++view) {
        if (!tour.isShown(fmt::format("FileNode_{}/Image_frame", view)))
            return fmt::format("FileNode_{}/Image_sit", view);
    }
    engine::reportMissing("free seat", "FileNode_*");
    return "Image_sit";
}

// First with too few chips, which the table turns away.
void sitDown(Tour& tour) {
    // The chips are kept aside and put back before the second tap, which would otherwise be
    // refused as well.
    const std::int64_t chips = std::exchange(gameModel().money, 0);
    tour.tap(freeSeat(tour));
    tour.look("abar-too-few-chips", "Button_switch");
    tour.close("Button_close", "Button_switch");
    gameModel().money = chips;
    // The seat is looked up again, so one that was filled in the meantime is passed over.
    tour.tap(freeSeat(tour));
}

void playRound(Tour& tour) {
    tour.look("abar-joker", "Image_jokercard");
    tour.look("abar-first-bets", "Button_bahar");
    tour.tap("Button_andar_add");
    tour.tap("Button_andar");
    tour.wait(1.5f);
    tour.look("abar-bet-placed", "Image_andar_bg");
    (void)tour.waitUntil([&] { return tour.isShown("Button_skip_bet") || tour.isShown("Image_win_effect"); },
                         60);
    // The wait above ends on either sign. A round that reaches its win effect without second bets
    // skips this branch.
    if (tour.isShown("Button_skip_bet")) {
        tour.look("abar-second-bets", "Button_skip_bet");
        tour.tap("Button_skip_bet");
    }
    (void)tour.waitUntil([&] { return tour.isShown("Image_win_effect"); }, 60);
    tour.look("abar-settlement", "Image_win_effect");
}

}  // namespace

void tourAndarBaharRoom(Tour& tour) {
    tour.tapVenue(kAndarBaharVenue);
    tour.look("abar-standing", "Image_sit");
    tour.tap("Button_info");
    tour.look("abar-limits", "Text_value_1");
    tour.close("Button_ok", "Text_value_1");
    sitDown(tour);
    tour.look("abar-seated", "Image_my_money_bg");
    playRound(tour);

    visitBoard(tour, "Button_chat", "abar-chat", "Text_remaining");
    visitBoard(tour, "FileNode_1/Image_frame/Button_gift", "abar-gifts", "sendToAll");
    tour.tap("Button_back");
    tour.look("abar-menu", "Button_standup");
    // Button_how is looked for on the menu that Button_back opened, so the menu has to come up
    // first.
    visitBoard(tour, "Button_how", "abar-rules", "ListView_right");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}
