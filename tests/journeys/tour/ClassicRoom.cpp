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

}  // namespace

void tourClassicRoom(Tour& tour) {
    tour.tapVenue(kVariantGroup);
    tour.waitFor("bg_image");
    tour.tapVenue(kHukamVenue);
    tour.look("classic-variant-rule", "Image_content");
    tour.close("Button_close", "Image_content");
    tour.look("classic-limits", "Text_value_1");
    tour.close("Button_ok", "Text_value_1");
    playRound(tour);

    visitBoard(tour, "Button_chat", "classic-chat", "Text_remaining");
    visitBoard(tour, "Button_flopcard", "classic-flop-card", "Text_bettitle");
    visitBoard(tour, "FileNode_0/Image_frame/Button_gift", "classic-gifts", "sendToAll");
    visitBoard(tour, "Button_piggy", "classic-piggy", "Text_piggy_money");
    tour.tap("Button_back");
    tour.look("classic-menu", "Button_how");
    visitBoard(tour, "Button_how", "classic-rules", "ListView_right");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}
