/*
 * Takes the player from the language choice past an empty account form, which must warn, to a
 * guest login and the privacy consent.
 */
#include "Tour.h"

void tourLogin(Tour& tour) {
    tour.look("language", "Button_english");
    tour.chooseLanguage(tour.language());
    tour.look("login", "Button_guest");

    tour.tap("Button_account");
    tour.look("account-form", "Image_inputbg1");
    tour.tap("Button_sure");
    tour.look("account-form-warning", "Text_warm");
    tour.close("Button_close", "Image_inputbg1");

    tour.tap("Button_guest");
    tour.look("privacy", "Button_yes");
    tour.close("Button_yes", "Button_yes");
}
