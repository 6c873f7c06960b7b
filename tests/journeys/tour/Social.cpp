/*
 * Covers the player's dealings with others: profile, friends, private chat, mail, feedback and
 * sharing, first from the lobby and then from a table. Rows of lists are picked by position
 * through one helper, which relies on the wanted list being the top-most. Some screens arrive as
 * answers from a bot or from support, so the walk pauses for them. The table visit comes last
 * because the result card is expected on the return from it.
 */
#include "Tour.h"

namespace {

constexpr float kBotAnswerSeconds = 3;
constexpr float kFeedbackAnswerSeconds = 10;

// The top-most list's row at that position.
engine::Node* row(Tour& tour, int position) {
    // A list must be on the stage by now; the callers first wait for a sign of the screen that
    // holds it.
    return tour.find<engine::ListView>()->item(position);
}

void profile(Tour& tour) {
    tour.tap("Button_HeadBtn");
    tour.look("profile", "Button_photo");
    tour.tap("Button_photo");
    tour.look("avatar-choice", "Button_headFb");
    tour.tap("Button_3");
    tour.look("avatar-chosen", "Button_headFb");
    // The avatar choice lies over the profile, so it's closed first and the profile after it.
    tour.close("Button_close", "Button_headFb");
    tour.close("Button_1", "Button_photo");
}

void friends(Tour& tour) {
    tour.tap("Button_friend");
    tour.look("friends", "ListView_1/Button_chat");
    tour.tap("add_buddy");
    tour.look("friends-add", "Panel_add/Text_name");
    tour.tap(row(tour, 0));
    tour.look("player-card", "Button_addboddy");
    tour.close("Button_1", "Button_addboddy");
    // Searches by number; the number must belong to a player, or no card follows.
    tour.type("Image_inpu_bg", "100003");
    tour.tap("Button_search");
    tour.look("player-found", "Button_addboddy");
    tour.close("Button_1", "Button_addboddy");

    tour.tap("all_buddy");
    tour.waitFor("ListView_1/Button_chat");
    // Searching within the row makes sure that the chat opened is the one of the first friend, as
    // the button's name repeats from row to row.
    tour.tap(row(tour, 0)->descendant("Button_chat"));
    tour.waitFor("Button_send");
    tour.type("Panel_inputbg", "Hello! How are you?");
    tour.tap("Button_send");
    // Leaves the bot time to answer, so that the second message follows its reply.
    tour.wait(kBotAnswerSeconds);
    tour.type("Panel_inputbg", "Fine, thanks. Shall we play a round?");
    tour.tap("Button_send");
    tour.look("private-chat", "Text_nametime");
    tour.close("Button_close", "Button_send");
    // Nothing is tapped for this one: the invitation has to arrive by itself after the chat.
    tour.look("invitation", "Button_decline");
    tour.close("Button_decline", "Button_decline");
    tour.pressBack();
    tour.wait(1);
}

void mail(Tour& tour) {
    tour.tap("Button_email");
    tour.look("mail", "ListView_1/Text_title");
    tour.tap(row(tour, 1));
    tour.look("mail-page", "ListView_1/Text_title");
    // The row helper now reads the list that is top-most after the mail was tapped, and the button
    // is the one in its first row.
    tour.tap(row(tour, 0)->descendant("Button_1"));
    tour.look("mail-claimed", "Text_addmoney");
    tour.wait(3);
    tour.pressBack();
    tour.wait(1);
}

void feedback(Tour& tour) {
    tour.tap("Button_feedback");
    tour.waitFor("Button_ok");
    tour.type("Image_inputbg", "Could the tables have a darker felt?");
    tour.tap("Button_ok");
    tour.look("feedback", "Text_src");
    tour.pressBack();
    // The form is left, and the answer is awaited in the lobby; opening the form again must then
    // show it.
    tour.wait(kFeedbackAnswerSeconds);
    tour.tap("Button_feedback");
    tour.look("feedback-answered", "Text_src_rep");
    tour.pressBack();
    tour.wait(1);
}

// What a table offers of the same: the invitation list, another player's card and the settings.
void atTable(Tour& tour) {
    // Turns the game's id into the venue number that tapVenue expects.
    tour.tapVenue(GAME_REGULAR - ROOM_ID_BASE);
    tour.waitFor("Text_value_1");
    tour.close("Button_ok", "Text_value_1");
    tour.tap("Image_null");
    tour.look("table-invitation", "ListView_1/Button_chat");
    tour.close("Button_close", "ListView_1/Button_chat");
    tour.tap("FileNode_1/Image_frame");
    tour.look("table-player-card", "Button_addboddy");
    tour.close("Button_1", "Button_addboddy");
    tour.tap("Panel_btn/Button_friend");
    tour.look("table-friends", "ListView_1/Button_chat");
    tour.pressBack();
    tour.wait(1);
    tour.tap("Button_back");
    tour.waitFor("Button_set");
    tour.tap("Button_set");
    tour.look("table-settings", "Button_logout");
    // Closes only the settings. The menu beneath them stays and holds the exit button waited for
    // next.
    tour.pressBack();
    tour.waitFor("Button_exit_to_lobby");
    tour.tap("Button_exit_to_lobby");
    tour.waitFor("Button_HeadBtn");
}

}  // namespace

void tourSocial(Tour& tour) {
    profile(tour);
    tour.tap("Button_setting");
    tour.look("settings", "Button_logout");
    tour.pressBack();
    tour.wait(1);
    friends(tour);
    mail(tour);
    feedback(tour);
    tour.tap("Button_share");
    tour.look("share", "Button_whatsapp");
    tour.pressBack();
    tour.wait(1);
    atTable(tour);
    // Directly after atTable, whose return to the lobby brings up the card.
    tourGameResult(tour);
}
