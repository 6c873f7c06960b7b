/*
 * Plays the Hukam table, reached through the variants list, and then opens its boards before
 * leaving for the lobby. The first round is packed on purpose to see the packed hand and the
 * result; later rounds are played on until a side show and a show have both come up. That second
 * stage is a loop that reacts to whichever button is on offer, since the bots decide what happens
 * next.
 */
#include "Tour.h"

namespace {

constexpr int kVariantGroup = 101;
constexpr int kHukamVenue = 6;
constexpr engine::Vec2 kBesideTheBoard{1280, 1020};

void visitBoard(Tour& tour, std::string_view button, std::string_view name, std::string_view sign) {
    tour.tap(button);
    tour.look(name, sign);
    tour.tapAt(kBesideTheBoard);
    tour.wait(0.5f);
}

void playRound(Tour& tour) {
    tour.look("classic-deal", "FileNode_0/Image_card1");
    tour.look("classic-turn", "Button_Blind");
    tour.tap("Button_see");
    tour.wait(2);
    tour.look("classic-seen", "Button_Blind");
    tour.tap("Button_tip");
    tour.tap("Button_pack");
    tour.look("classic-packed", "FileNode_0/Image_packed");
    (void)tour.waitUntil([&] { return tour.isShown("Image_win_effect"); }, 300);
    tour.look("classic-result", "Image_win_effect");
}

// Button_Blind being on screen isn't enough: it must also be enabled and carry no loading image. A
// missing button counts as not being the player's turn.
bool myTurn(Tour& tour) {
    const auto* blind = tour.find<engine::Widget>("Button_Blind");
    return blind && blind->isShown() && blind->isEnabled() && !tour.isShown("Button_Blind/Image_loading");
}

// Sees and plays on until a bot asks for a side show and a show has been seen, for a few rounds at most.
void playToSideShowAndShow(Tour& tour) {
    bool askedForSideShow = false;
    bool sawShow = false;
    // Each pass answers one button, and the loop ends early once both screens were seen. The 200
    // passes bound the walk when the bots never ask for a side show.
    for (int turn = 0; turn < 200 && !(askedForSideShow && sawShow); ++turn) {
        if (!tour.waitUntil(
                [&] { return myTurn(tour) || tour.isShown("Button_yes") || tour.isShown("Button_see"); },
                120))
            return;
        // The tests run from the most pressing button to the plainest. A bot's request is answered
        // before anything else, and Button_Blind is left for when no other button applies.
        if (tour.isShown("Button_yes")) {
            tour.look("classic-side-show", "Button_yes");
            tour.tap("Button_yes");
            tour.wait(3);
            askedForSideShow = true;
            continue;
        }
        // Seeing the cards doesn't end the turn, so the next pass goes on with the same turn.
        if (tour.isShown("Button_see")) {
            tour.tap("Button_see");
            tour.wait(1.5f);
            continue;
        }
        if (tour.isShown("Button_show")) {
            tour.tap("Button_show");
            tour.look("classic-show", "Node_sho_card/Image_card3");
            sawShow = true;
            continue;
        }
        // The wait that follows lets the turn pass on; without it the next pass could take the
        // same turn for a new one and tap again.
        tour.tap("Button_Blind");
        (void)tour.waitUntil([&] { return !myTurn(tour); }, 5);
    }
}

}  // namespace

void tourClassicRoom(Tour& tour) {
    tour.tapVenue(kVariantGroup);
    tour.waitFor("bg_image");
    // This tile is looked for in the list that the group's tile opened, hence the wait for
    // bg_image before it.
    tour.tapVenue(kHukamVenue);
    tour.look("classic-variant-rule", "Image_content");
    tour.close("Button_close", "Image_content");
    tour.look("classic-limits", "Text_value_1");
    tour.close("Button_ok", "Text_value_1");
    playRound(tour);
    playToSideShowAndShow(tour);

    tour.tap("Button_piggy");
    tour.look("classic-piggy", "Text_piggy_money");
    // The piggy board has no close button in this walk; a tap beside it sends it away.
    tour.tapAt({100, 1000});
    tour.wait(1);
    tour.tap("FileNode_1/Image_frame");
    tour.look("classic-player-card", "Button_addboddy");
    tour.pressBack();
    tour.wait(1);
    tour.tap("Image_null");
    tour.look("classic-invite", "ListView_1");
    tour.close("Button_close", "ListView_1");
    tour.tap("Button_info");
    tour.look("classic-limits-again", "Text_value_1");
    tour.close("Button_ok", "Text_value_1");

    visitBoard(tour, "Button_chat", "classic-chat", "Text_remaining");
    visitBoard(tour, "Button_flopcard", "classic-flop-card", "Text_bettitle");
    visitBoard(tour, "FileNode_0/Image_frame/Button_gift", "classic-gifts", "sendToAll");
    // The picture's name was used before, but the running number that look puts in front keeps the
    // two files apart.
    visitBoard(tour, "Button_piggy", "classic-piggy", "Text_piggy_money");
    tour.tap("Button_back");
    tour.look("classic-menu", "Button_how");
    visitBoard(tour, "Button_how", "classic-rules", "ListView_right");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}
