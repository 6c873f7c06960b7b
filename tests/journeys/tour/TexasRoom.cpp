/*
 * Buys in at a Texas table, plays one hand to its showdown and then looks at the boards and the
 * menu. The hand is driven by which buttons are on offer: one raise if possible, then check or
 * call at each turn. The seat search and the offers are read at once from the stage, so the waits
 * before them matter.
 */
#include "Tour.h"
#include "practice/Config.h"

namespace {

constexpr engine::Vec2 kBesideTheBoard{1280, 1020};

std::string freeSeat(Tour& tour) {
    for (int view = 0; view < 5; ++view) {
        const std::string node = "FileNode_" + std::to_string(view);
        // Both tests are needed: the marker must be shown, and no player's frame may be over it.
        if (tour.isShown(node + "/Image_sit") && !tour.isShown(node + "/Image_frame"))
            return node + "/Image_sit";
    }
    return "FileNode_0/Image_sit";
}

bool offered(Tour& tour, std::string_view name) {
    // A button that is hidden or greyed out counts as not offered, as does one that isn't found.
    auto* button = tour.find<engine::Button>(name);
    return button && button->isShown() && button->isEnabled();
}

void visitBoard(Tour& tour, std::string_view button, std::string_view name, std::string_view sign) {
    tour.tap(button);
    tour.look(name, sign);
    tour.tapAt(kBesideTheBoard);
    tour.wait(0.5f);
}

// Raises on the first turn, then checks or calls until a hand reaches its showdown.
void playHand(Tour& tour) {
    (void)tour.waitUntil([&] { return offered(tour, "Button_fold"); }, 120);
    tour.look("texas-turn", "Button_fold");
    if (offered(tour, "Button_raise")) {
        tour.tap("Button_raise");
        // The first tap may open a choice of amount. If it does, the amount is stepped up once and
        // a second tap on the same button confirms it.
        if (tour.isShown("Button_raise_add")) {
            tour.tap("Button_raise_add");
            tour.look("texas-raise", "Text_number");
            tour.tap("Button_raise");
        }
    }
    const auto showdown = [&] { return tour.isShown("Image_cardtype") || tour.isShown("Image_win_effect"); };
    // Ends only when a showdown is on screen. If the wait ended because Button_fold is offered,
    // showdown() is still false and the body plays the turn; after a wait that ran out, the body
    // is entered as well.
    while (!tour.waitUntil([&] { return showdown() || offered(tour, "Button_fold"); }, 120) || !showdown()) {
        // Checking is free and so goes first; calling is for when there is a bet to meet.
        tour.tap(offered(tour, "Button_check") ? "Button_check" : "Button_call");
    }
    // Image_cardtype alone can end the loop, so this may still have to wait for the win effect.
    tour.look("texas-showdown", "Image_win_effect");
}

}  // namespace

void tourTexasRoom(Tour& tour) {
    tour.tapVenue(practice::kTexas);
    tour.waitFor("FileNode_commcards");
    // freeSeat doesn't wait for anything, so the table gets two seconds to settle before it's
    // asked.
    tour.wait(2);
    tour.look("texas-table", "Image_sit");
    tour.tap(freeSeat(tour));
    tour.look("texas-buy-in", "Text_stake");
    tour.tap("Button_ok");
    playHand(tour);

    visitBoard(tour, "Button_chat", "texas-chat", "Text_remaining");
    tour.tap("Button_info");
    tour.look("texas-limits", "Text_value_1");
    tour.close("Button_ok", "Text_value_1");
    tour.tap("Button_back");
    tour.look("texas-menu", "Button_standup");
    visitBoard(tour, "Button_how", "texas-rules", "ListView_right");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}
