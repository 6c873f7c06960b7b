/*
 * Plays two rounds at each kind of classic table by taps alone and compares the balance on screen
 * and in the model with the practice server's account. A Visit says which tiles lead to the table
 * and how the first hand is played. enterTable turns it into taps and clears the dialogs away,
 * playHand acts until the win effect shows, and the test then leaves for the lobby and compares
 * once more.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "support/PracticeApp.h"

namespace {

// These lobby tiles lead to a further page, not straight to a table.
constexpr int kVariantGroup = 101;
constexpr int kPrivateGroup = 103;

// PackAtOnce gives the hand up on its first turn; SeeAndShow plays it on to a show where one is
// offered.
enum class Style { PackAtOnce, SeeAndShow };

struct Visit {
    const char* name;
    int group;  // 0: a tile of the lobby itself
    int vid;
    Style style;
};

class ClassicJourney : public testing::TestWithParam<Visit> {
protected:
    void enterTable(const Visit& visit) {
        if (visit.group == kPrivateGroup) {
            app.tapVenue(kPrivateGroup);
            app.waitFor("Button_create");
            app.tap("Button_create");
            app.waitFor("Button_new_create");
            app.tap("Button_new_create");
        } else {
            // With group 0 the table's own tile is already in the lobby, so the page between is
            // left out.
            if (visit.group != 0) {
                app.tapVenue(visit.group);
                app.waitFor("bg_image");
            }
            app.tapVenue(visit.vid);
        }
        app.waitFor("Button_Blind");
        // Time for the dialogs to come up; each of the two is closed only if it is there.
        app.wait(1);
        // The rules of a variant come first, above the table's limits.
        if (app.isShown("Image_content")) app.tap("Button_close");
        app.wait(0.5f);
        if (app.isShown("Text_value_1")) app.tap("Button_ok");
        app.wait(0.5f);
    }

    // The button alone does not mark the turn: it must also be enabled and carry no loading
    // picture.
    bool myTurn() const {
        const auto* blind = app.find<engine::Widget>("Button_Blind");
        return blind && blind->isShown() && blind->isEnabled() && !app.isShown("Button_Blind/Image_loading");
    }
    bool roundIsOver() const { return app.isShown("Image_win_effect"); }

    // Plays the own hand until the round ends: blind at first, then see, and show or ask for a side show
    // when offered.
    void playHand(Style style) {
        // The third card at the own seat means that the deal is complete. The wait is long because
        // a new round may have to start first.
        ASSERT_TRUE(
            app.waitUntil([&] { return app.isShown("FileNode_0/Image_frame/Node_card/Image_card3"); }, 60))
            << "no deal";
        for (int turn = 0; turn < 40; ++turn) {
            ASSERT_TRUE(app.waitUntil([&] { return roundIsOver() || myTurn(); }, 120))
                << "the table stands still";
            if (roundIsOver()) return;
            if (style == Style::PackAtOnce) {
                // Packing does not end playHand; the loop goes on until the table shows the
                // round's end.
                app.tap("Button_pack");
            } else if (turn > 0 && app.isShown("Button_see")) {
                app.tap("Button_see");
                app.shot(std::string("classic-seen-") + std::to_string(turn));
                app.wait(1.5f);
                // Seeing the cards does not use up the turn, so the wait for its end is skipped
                // and the next pass acts with the cards seen. A hand may go: pass 0 blind, pass 1
                // see, pass 2 show.
                continue;
            } else if (app.isShown("Button_show")) {
                app.tap("Button_show");
            } else if (app.isShown("Button_side_show") &&
                       app.find<engine::Widget>("Button_side_show")->isEnabled()) {
                app.tap("Button_side_show");
            } else {
                // The same button places the bet after the cards are seen.
                app.tap("Button_Blind");
            }
            (void)app.waitUntil([&] { return roundIsOver() || !myTurn(); }, 5);
            // A side show is asked of the player too.
            if (app.isShown("Button_yes")) app.tap("Button_yes");
        }
        FAIL() << "the round does not end";
    }

    std::string balanceOnScreen() const { return app.text("Image_my_money_bg/Text_money"); }

    PracticeApp app;
};

TEST_P(ClassicJourney, PlaysRoundsByTapsAndShowsTheServersBalance) {
    const Visit& visit = GetParam();
    app.signInAsGuest();
    enterTable(visit);
    for (int round = 0; round < 2; ++round) {
        // The second round is always played out, so the Joker visit packs in round 0 and plays in
        // round 1.
        playHand(round == 0 ? visit.style : Style::SeeAndShow);
        // A failed ASSERT in playHand only returns from playHand, so the test has to stop itself.
        if (HasFatalFailure()) return;
        app.wait(1);
        app.shot(std::string("classic-") + visit.name + "-" + std::to_string(round));
        // The screen holds formatted text, so the server's number goes through the same formatter;
        // the next line compares the bare numbers.
        EXPECT_EQ(balanceOnScreen(), GameModel::moneyShowAll(app.account().money)) << "round " << round;
        EXPECT_EQ(gameModel().money, app.account().money);
    }
    app.tap("Button_back");
    app.waitFor("Button_exit_to_lobby");
    app.tap("Button_exit_to_lobby");
    app.waitFor("Button_HeadBtn");
    EXPECT_EQ(gameModel().money, app.account().money);
}

INSTANTIATE_TEST_SUITE_P(Variants, ClassicJourney,
                         testing::Values(Visit{"Regular", 0, 1, Style::SeeAndShow},
                                         Visit{"Joker", kVariantGroup, 2, Style::PackAtOnce},
                                         Visit{"Muflis", kVariantGroup, 3, Style::SeeAndShow},
                                         Visit{"Hukam", kVariantGroup, 6, Style::SeeAndShow},
                                         Visit{"AK47", kVariantGroup, 7, Style::SeeAndShow},
                                         Visit{"Private", kPrivateGroup, 9, Style::SeeAndShow}),
                         [](const testing::TestParamInfo<Visit>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
