/*
 * Goes through what the lobby itself offers: the loudspeaker, the chest, registration, the exit
 * question, the variants and the private tables. Each helper opens its screen from the lobby and
 * leaves the lobby clear for the next one. The login bonus is handled last, after the private
 * tables have led back to the lobby.
 */
#include "Tour.h"
#include "engine/core/Log.h"

namespace {

constexpr int kVariantGroup = 101;
constexpr int kPrivateGroup = 103;
constexpr float kRewardCardSeconds = 3;

void loudspeaker(Tour& tour) {
    tour.tap("Image_lababg");
    tour.waitFor("Button_send");
    tour.type("Panel_inputbg", "Good luck, everyone!");
    tour.tap("Button_send");
    tour.look("loudspeaker", "Text_nametime");
    tour.close("Button_close", "Button_send");
}

void chest(Tour& tour) {
    tour.tap("Button_online");
    tour.look("chest-reward", "Text_addmoney");
    // Nothing is tapped to close the reward card; the walk waits for it to go.
    tour.wait(kRewardCardSeconds);
}

void variants(Tour& tour) {
    tour.tapVenue(kVariantGroup);
    tour.look("variants", "bg_image");
    tour.close("Button_close", "bg_image");
}

void privateTables(Tour& tour) {
    tour.tapVenue(kPrivateGroup);
    tour.look("private-tables", "Panel_option");
    tour.tap("Button_create");
    tour.look("private-create", "Image_create_bg");
    tour.close("Button_back", "Image_create_bg");
    tour.tap("Button_join");
    tour.waitFor("Panel_number");
    // Keys in 1947, which must belong to no table for the refusal below to appear.
    for (const char* key : {"Button_num_1", "Button_num_9", "Button_num_4", "Button_num_7"}) tour.tap(key);
    tour.look("private-join", "Panel_number");

    tour.tap("Button_num_join");
    tour.look("no-such-table", "Button_ok");
    tour.tap("Button_ok");
    tour.waitFor("Button_HeadBtn");
}

// The first lobby after the privacy consent offers today's login reward.
void bonusOffer(Tour& tour) {
    tour.look("login-bonus-offer", "Button_collect");
    // The offer is left with the back key, so Tour::close, which taps a button, doesn't fit; the
    // wait below does the same check.
    tour.pressBack();
    if (!tour.waitUntil([&] { return !tour.isShown("Button_collect"); }, 10))
        engine::reportMissing("way to close", "Button_collect");
}

void registration(Tour& tour) {
    tour.tap("Button_setting");
    tour.waitFor("Button_register");
    tour.tap("Button_register");
    tour.look("registration", "Image_inputbg3");
    // Only the name is filled in. The missing password makes the form warn instead of registering
    // anyone.
    tour.type("Image_inputbg1", "asha");
    tour.tap("Button_sure");
    tour.look("registration-warning", "Text_warm");
    tour.close("Button_close", "Image_inputbg3");
    // The form is closed by now; this press leaves the settings it was opened from.
    tour.pressBack();
    tour.wait(1);
}

void exitQuestion(Tour& tour) {
    // The first press only warns; the second, made at once, brings up the question.
    tour.pressBack();
    tour.pressBack();
    tour.look("exit-question", "Button_cancel");
    tour.close("Button_cancel", "Button_cancel");
}

}  // namespace

void tourLobby(Tour& tour) {
    tour.look("lobby", "Button_HeadBtn");
    loudspeaker(tour);
    chest(tour);
    registration(tour);
    exitQuestion(tour);
    variants(tour);
    privateTables(tour);
    bonusOffer(tour);
}
