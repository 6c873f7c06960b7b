/*
 * Drives the lobby's two table pickers on a simulated stage: the variant list, and the
 * private-table screen with its keypad and create panel. The tests set up model.venueConf and
 * model.money before the lobby is shown, then tap widgets by name and read the outcome from texts,
 * toasts and the model. A chosen table leaves its game in model.gameId even when the chips fall
 * short, so isEntering is what tells whether the player really goes in.
 */
#include <fmt/core.h>

#include "LobbyTest.h"
#include "app/MultiLanguage.h"
#include "lobby/PrivateLayer.h"
#include "lobby/SecondLayer.h"

namespace {

using testing::ElementsAre;

class TablePickerTest : public LobbyTest {
protected:
    // Later tests address these entries by position: 1 and 2 are the private ones that name no
    // minimum here, 3 is the one asking for 5,000 chips. Further entries must be appended behind
    // them.
    TablePickerTest() {
        for (const Json::Value& entry : {venue(VENUE_VARIANTS), venue(VENUE_PRIVATE), venue(9, VENUE_PRIVATE),
                                         venue(10, VENUE_PRIVATE, 1, 5'000)}) {
            model.venueConf.append(entry);
        }
    }

    void openPrivateTables() {
        showLobby();
        tapVenue(VENUE_PRIVATE);
        stage.wait(1);
    }

    // Digits tap the button of their own number, C the key that clears and < the key that takes
    // back one digit.
    void typeNumber(std::string_view keys) {
        for (const char key : keys) {
            stage.tap(key == 'C'   ? "Button_num_10"
                      : key == '<' ? "Button_num_11"
                                   : fmt::format("Button_num_{}", key));
        }
    }

    std::string places() const {
        std::string shown;
        for (int place = 1; place <= 4; ++place) {
            const std::string digit = stage.text(fmt::format("Text_num_{}", place));
            shown += digit.empty() ? "_" : digit;
        }
        return shown;
    }
};

TEST_F(TablePickerTest, TheVariantListHoldsItsGroupAndKeepsTheBackKey) {
    // Of these, 3 drops out for its status and 7 for its group. Status 2 keeps an entry listed but
    // not enterable, as the tap on 6 shows.
    for (const Json::Value& entry : {venue(2, VENUE_VARIANTS, 1, 50'000), venue(3, VENUE_VARIANTS, 3),
                                     venue(6, VENUE_VARIANTS, 2), venue(7, 99), venue(11, VENUE_VARIANTS)}) {
        model.venueConf.append(entry);
    }
    showLobby();
    tapVenue(VENUE_VARIANTS);
    stage.wait(1);
    EXPECT_THAT(tiles(), ElementsAre(2, 6, 11));

    tapVenue(6);
    EXPECT_EQ(BridgeRecorder::lastToast(), "Coming soon...");
    EXPECT_EQ(model.gameId, GAME_HUKAM);
    tapVenue(11);
    stage.pressBack();
    EXPECT_FALSE(stage.find<SecondLayer>());
    EXPECT_THAT(BridgeRecorder::toasts(), testing::Not(testing::Contains("Press again to unblock")));

    // One chip short of entry 2's minimum the game is chosen but not entered; at exactly 50,000 it
    // is, so the minimum is inclusive.
    for (const std::int64_t chips : {49'999, 50'000}) {
        model.money = chips;
        showLobby();
        tapVenue(VENUE_VARIANTS);
        stage.wait(1);
        tapVenue(2);
        EXPECT_EQ(model.gameId, GAME_JOKER);
        EXPECT_EQ(isEntering(), chips == 50'000);
    }
    EXPECT_EQ(model.roomEnterMode, ROOM_ENTER_NORMAL);
}

TEST_F(TablePickerTest, TheKeypadFillsFourPlacesAndJoinsByNumber) {
    openPrivateTables();
    stage.tap("Button_join");
    stage.wait(1);
    EXPECT_EQ(stage.find("Button_num_join")->tag(), 109);
    // The fifth digit finds no free place and is ignored rather than pushing out the first.
    typeNumber("12345");
    EXPECT_EQ(places(), "1234");
    typeNumber("<<");
    EXPECT_EQ(places(), "12__");
    stage.tap("Button_num_join");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Number enter error");
    typeNumber("C<");
    EXPECT_EQ(places(), "____");

    struct Entry {
        int gameId;
        int number;
        std::int64_t minMoney;
    };
    // The number decides the game, and the game decides the minimum: 2001 leads to joker and 5,000
    // chips, 2000 to regular and 1,000. 0000 shows that zero is a valid number once four digits
    // are typed.
    const std::map<std::string, Entry> entryOfNumber = {{"2001", {GAME_PRIVATE_JOKER, 2001, 5'000}},
                                                        {"2000", {GAME_PRIVATE_REGULAR, 2000, 1'000}},
                                                        {"0000", {GAME_PRIVATE_REGULAR, 0, 1'000}}};
    for (const auto& [digits, expected] : entryOfNumber) {
        for (const std::int64_t chips : {expected.minMoney - 1, expected.minMoney}) {
            model.money = chips;
            // Reopening the screen empties the keypad; digits left from the previous round would
            // fill the places and block the new number.
            openPrivateTables();
            stage.tap("Button_join");
            stage.wait(1);
            typeNumber(digits);
            stage.tap("Button_num_join");
            EXPECT_EQ(model.gameId, expected.gameId) << digits;
            EXPECT_EQ(isEntering(), chips == expected.minMoney) << digits;
        }
        EXPECT_EQ(std::tie(model.inviteNumber, model.roomEnterMode),
                  std::tuple(expected.number, ROOM_ENTER_NUMBER));
    }
}

TEST_F(TablePickerTest, TheBootIsPreselectedByTheChipsAndStepsWithinThem) {
    // The preselected boot is the largest one whose fifteenfold the chips cover: 22,500 / 15 =
    // 1,500 just fits, while 22,499 falls back to 750. 1,000 chips cover none and get the lowest
    // boot, 100; 90,000,000 stay at the highest, 1,000,000.
    const std::map<std::int64_t, std::int64_t> bootOfChips = {
        {1'000, 100}, {22'499, 750}, {22'500, 1'500}, {15'000'000, 1'000'000}, {90'000'000, 1'000'000}};
    for (const auto& [chips, boot] : bootOfChips) {
        model.money = chips;
        openPrivateTables();
        stage.tap("Button_create");
        stage.wait(1);
        EXPECT_EQ(stage.text("Text_boot_amount"), GameModel::moneyAutoShowAll(boot)) << chips;
        EXPECT_EQ(stage.text("Text_pot_limit"), GameModel::moneyAutoShowAll(boot * 1024)) << chips;
    }

    // Stepping allows more than preselection does: 1,500 chips start at 1,500 / 15 = 100, but the
    // boot may rise until it equals the chips. There the add button is disabled until a step down.
    model.money = 1'500;
    openPrivateTables();
    stage.tap("Button_create");
    stage.wait(1);
    EXPECT_EQ(stage.text("Text_boot_amount"), GameModel::moneyAutoShowAll(100));
    for (int step = 0; step < 4; ++step) stage.tap("Button_boot_add");
    EXPECT_EQ(stage.text("Text_boot_amount"), GameModel::moneyAutoShowAll(1'500));
    EXPECT_FALSE(stage.find<engine::Button>("Button_boot_add")->isEnabled());
    stage.tap("Button_boot_sub");
    EXPECT_EQ(stage.text("Text_boot_amount"), GameModel::moneyAutoShowAll(750));
    EXPECT_TRUE(stage.find<engine::Button>("Button_boot_add")->isEnabled());

    stage.tap("CheckBox_mode");
    stage.tap("CheckBox_mode");
    stage.tap("Button_new_create");
    ASSERT_TRUE(isEntering());
    EXPECT_EQ(std::tie(model.gameId, model.inviteCreate, model.roomEnterMode),
              std::tuple(GAME_PRIVATE_REGULAR, 3, ROOM_ENTER_CREATE));

    openPrivateTables();
    stage.tap("Button_create");
    stage.wait(1);
    // A single tap selects joker, whose minimum of 5,000 the 1,500 chips miss; the two taps before
    // had returned to regular.
    stage.tap("CheckBox_mode");
    stage.tap("Button_new_create");
    EXPECT_FALSE(isEntering());
    EXPECT_EQ(model.gameId, GAME_PRIVATE_JOKER);
}

TEST_F(TablePickerTest, APlayerWithoutABootCreatesTheLowestTable) {
    model.money = 99;
    // 99 chips are below the lowest boot of 100. The minimums go to 0 so that they do not keep the
    // player out before the missing boot is tested.
    model.venueConf[1]["min_money"] = 0;
    model.venueConf[2]["min_money"] = 0;
    openPrivateTables();
    stage.tap("Button_create");
    stage.wait(1);
    EXPECT_EQ(stage.text("Text_boot_amount"), "—");
    EXPECT_FALSE(stage.find<engine::Button>("Button_boot_add")->isEnabled());
    stage.tap("Button_new_create");
    ASSERT_TRUE(isEntering());
    EXPECT_EQ(model.inviteCreate, 1);
}

TEST_F(TablePickerTest, BackLeavesAPanelThenTheScreen) {
    // Status 2 closes only the create panel here; the private screen and its keypad still open.
    model.venueConf[1]["status"] = 2;
    openPrivateTables();
    stage.tap("Button_create");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Coming soon...");
    EXPECT_FALSE(stage.isShown("Image_create_bg"));

    stage.tap("Button_join");
    stage.wait(1);
    typeNumber("42");
    stage.tap("Button_back");
    stage.wait(1);
    EXPECT_TRUE(stage.isShown("Panel_option"));
    stage.tap("Button_join");
    stage.wait(1);
    // Leaving the panel keeps the typed digits, as the screen itself was never closed.
    EXPECT_EQ(places(), "42__");
    stage.tap("Button_back");
    stage.wait(1);
    stage.tap("Button_back");
    EXPECT_FALSE(stage.find<PrivateLayer>());
    EXPECT_TRUE(stage.find<GameHall>());
}

}  // namespace
