/*
 * Visits the places where chips and diamonds are bought, won or given: the shop, the membership,
 * the piggy bank, the missions and the login bonus. Each helper starts from the lobby and closes
 * what it opened. Fixed waits cover videos and purchases, which play out by themselves. The last
 * helper empties the player's purse to get the offer shown to those who can't pay, and the result
 * card is a separate walk for the way back from a table.
 */
#include "Tour.h"
#include "app/GameModel.h"

namespace {

constexpr int kClassicVenue = 1;
constexpr float kVideoSeconds = 3;
constexpr float kShowerSeconds = 5;

void shop(Tour& tour) {
    tour.tap("Button_addchips");
    tour.look("shop-chips", "Panel_1/ListView_1/Text_price");
    tour.tap("Button_diamonds");
    tour.look("shop-diamonds", "Panel_2/ListView_1/Text_price");
    tour.tap("Panel_2/ListView_1/Button_1");
    tour.wait(1);
    tour.look("shop-bought", "Text_diamond");
    tour.tap("Button_free_chips");
    tour.waitFor("TextField_1");
    tour.type("TextField_1", "WELCOME");
    tour.tap("Button_get");
    tour.look("shop-gift-code", "Button_facebook");

    // Closing the shop from the lobby offers free chips.
    tour.close("Button_back", "Button_facebook");
    tour.look("free-chips", "Text_info2");
    tour.tap("Button_watch");
    tour.wait(kVideoSeconds);
    tour.look("free-chips-got", "Button_watchagain");
    tour.close("Button_close", "Button_watchagain");
}

void membership(Tour& tour) {
    tour.tap("Button_vip");
    tour.look("membership", "Button_buymc");
    tour.tap("Button_buywc");
    tour.wait(kVideoSeconds);
    tour.look("membership-silver", "Text_remain_wc");
    tour.close("Button_close", "Button_buymc");
}

void piggyBank(Tour& tour) {
    tour.tap("Button_piggy");
    tour.look("piggy", "Button_open_1");
    tour.tap("Button_info");
    tour.wait(1);
    // Button_info was already there before the tap, so it's the wait above that gives the help its
    // time to open.
    tour.look("piggy-help", "Button_info");
    tour.tap("Button_close");
    tour.wait(1);
    // The help must be closed first, as this button belongs to the bank beneath it.
    tour.tap("Button_open_1");
    tour.wait(kVideoSeconds);
    tour.look("piggy-opened", "Text_piggy_money");
    tour.close("Button_close", "Button_open_1");
}

void missions(Tour& tour) {
    tour.tap("Button_mission");
    tour.look("missions", "Text_3");
    tour.pressBack();
    tour.wait(1);
}

void loginBonus(Tour& tour) {
    tour.tap("Button_bonus");
    tour.look("login-bonus", "Button_collect");
    tour.tap("Button_collect");
    tour.wait(kVideoSeconds);
    // Taken while the shower still runs; the longer wait after it lets the shower end before the
    // back key.
    tour.look("login-bonus-shower", "Button_collect");
    tour.wait(kShowerSeconds);
    tour.pressBack();
    tour.wait(1);
}

void notEnoughChips(Tour& tour) {
    // With no chips the tile leads to the offer instead of the table. The chips return before the
    // shop is opened.
    const std::int64_t chips = std::exchange(gameModel().money, 0);
    tour.tapVenue(kClassicVenue);
    tour.look("not-enough-chips", "Button_shop");
    gameModel().money = chips;
    tour.tap("Button_shop");
    tour.look("shop-from-offer", "Button_back");
    tour.close("Button_back", "Panel_1");
}

}  // namespace

void tourShop(Tour& tour) {
    shop(tour);
    membership(tour);
    piggyBank(tour);
    missions(tour);
    loginBonus(tour);
    notEnoughChips(tour);
}

// Taps nothing to bring the card up, so it must be called when the lobby has just been reached
// from a table.
void tourGameResult(Tour& tour) {
    tour.look("game-result", "Text_value");
    tour.close("Button_close", "Text_value");
}
