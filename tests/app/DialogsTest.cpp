/*
 * Drives the dialogs and the loading spinner as a player would, with taps, drags and the Back key
 * on a staged screen. The usual path is to open a dialog, wait a second, press a button, and then
 * check both the recorded answers and whether the dialog is still there. In the answers 1 stands
 * for the OK button and 0 for cancel. Some steps also take screenshots under fixed names.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Utils/Json.h"
#include "app/AlertDialog.h"
#include "app/GameTypes.h"
#include "app/Loading.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"
#include "support/Stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Collects what dialogs answer and what slips past them. The key listener sits on the running
// scene, so it counts the Back presses that an open dialog lets through.
struct Dialogs : testing::Test {
    Dialogs() {
        engine::runningScene()->setKeyListener([this](engine::KeyEvent& event) {
            if (event.key == engine::Key::Back) ++backKeysBeneath;
        });
    }

    // Gives a screen point for the calls that take one instead of a name. The node must exist, as
    // the result of find() is used unchecked.
    engine::Vec2 centreOf(std::string_view path) const {
        const engine::Node* node = stage.find(path);
        return node->toScreen(node->size().center());
    }

    Stage stage;
    std::vector<int> answers;
    AlertBase::Callback record = [this](int answer) { answers.push_back(answer); };
    int backKeysBeneath = 0;
};

TEST_F(Dialogs, AQuestionAnswersOnceAndCloses) {
    for (const char* button : {"Button_ok", "Button_cancel"}) {
        AlertDialog::createDialog()->AlertTip("Do you want to leave the game?", record);
        stage.wait(1);
        stage.shot("alert-question");
        const size_t answered = answers.size();
        // The touch begins on the button but ends near the screen's corner, so it must not count
        // as a press.
        stage.drag(centreOf(button), {10, 10});
        EXPECT_EQ(answers.size(), answered) << "a touch that ends elsewhere";
        // Back neither closes nor answers the question: the tap that follows still finds its
        // button, and the scene beneath counts the key.
        stage.pressBack();
        stage.tap(button);
        EXPECT_EQ(stage.find<AlertDialog>(), nullptr);
        // Marks the end of a round, so a second answer from the same dialog would show as an extra
        // entry.
        answers.push_back(-1);
    }
    EXPECT_THAT(answers, ElementsAre(1, -1, 0, -1));
    EXPECT_EQ(backKeysBeneath, 2);

    // An empty callback must not keep the dialog from closing.
    AlertDialog::createDialog()->AlertTip("No one listens", {});
    stage.wait(1);
    stage.tap("Button_ok");
    EXPECT_EQ(stage.find<AlertDialog>(), nullptr);
}

TEST_F(Dialogs, TheButtonsSpeakThePlayersLanguage) {
    for (const int language : {LANG_HINDI, LANG_BENGALI}) {
        engine::settings::setInt("cur_language", language);
        // The reset makes the texts follow the language that was just stored.
        MultiLanguage::getInstance()->reset();
        AlertDialog::createDialog()->AlertTip(tr("leave_game_confirm_text"), record);
        stage.wait(1);
        stage.shot(fmt::format("alert-question-{}", language));
        EXPECT_EQ(stage.text("Button_ok"), tr("confirm"));
        // Without this, a missing translation would pass, since both sides of the comparison above
        // would fall back to the same English text.
        EXPECT_NE(stage.text("Button_ok"), "Confirm");
        stage.tap("Button_cancel");
    }
    EXPECT_THAT(answers, ElementsAre(0, 0));
}

TEST_F(Dialogs, ANoticeStaysWhateverItsOkIsPressed) {
    AlertDialog::createDialog()->AlertForceTip("A new version is out. Please update the game.", record);
    stage.wait(1);
    stage.shot("alert-notice");
    EXPECT_FALSE(stage.isShown("Button_cancel"));
    // With cancel hidden, OK moves to the middle of the screen.
    EXPECT_EQ(stage.find("Button_ok")->position().x, engine::kScreen.center().x);
    for (int press = 0; press < 3; ++press) stage.tap("Button_ok");
    EXPECT_THAT(answers, ElementsAre(1, 1, 1));
    EXPECT_NE(stage.find<AlertDialog>(), nullptr);
}

TEST_F(Dialogs, TheTitledDialogShowsItsDataAndAlwaysCloses) {
    // Flag 1 hides the cancel button and flag 2 offers it. Data without a flag must still leave an
    // OK that closes the dialog.
    const struct {
        Json::Value data;
        const char* button;
        int answer;
    } cases[] = {
        {json::object({{"title", "Attention!"}, {"content", "The table is full."}, {"flag", 1}}), "Button_ok",
         1},
        {json::object({{"title", "Attention!"}, {"flag", 2}}), "Button_cancel", 0},
        {json::object({{"content", "No flag"}}), "Button_ok", 1},
    };
    for (const auto& c : cases) {
        AlertDialogLayer* dialog = AlertDialogLayer::startAlertDialog();
        dialog->setData(c.data);
        dialog->setFunction([&](int answer) {
            // The dialog must still be in the scene while its callback runs; it closes afterwards.
            EXPECT_NE(stage.find<AlertDialogLayer>(), nullptr) << "the answer comes first";
            answers.push_back(answer);
        });
        stage.wait(1);
        // The array decays to the address of its first element, so these checks run for the first
        // case only.
        if (&c == cases) {
            stage.shot("alert-titled");
            EXPECT_EQ(stage.text("Text_title"), "Attention!");
            EXPECT_EQ(stage.text("Text_2"), "The table is full.");
            EXPECT_FALSE(stage.isShown("Button_cancel"));
        }
        stage.tap(c.button);
        EXPECT_EQ(stage.find<AlertDialogLayer>(), nullptr);
    }
    EXPECT_THAT(answers, ElementsAre(1, 0, 1));

    // No function was set, and the button must close the dialog all the same.
    AlertDialogLayer::startAlertDialog()->setData(json::object({{"flag", 1}}));
    stage.wait(1);
    stage.tap("Button_ok");
    EXPECT_EQ(stage.find<AlertDialogLayer>(), nullptr);
}

TEST_F(Dialogs, TheSpinnerTakesEveryTapUntilTheLastIsGone) {
    AlertDialogLayer* dialog = AlertDialogLayer::startAlertDialog();
    dialog->setData(json::object({{"title", "Beneath the spinner"}}));
    dialog->setFunction(record);
    stage.wait(1);
    Loading::startLoading();
    Loading::startLoading();
    // Two starts and one stop leave one start open, so the spinner stays, and there is a single
    // view however many starts there were.
    Loading::stopLoading();
    stage.wait(0.3f);
    stage.shot("spinner");
    EXPECT_EQ(stage.count("loadingview"), 1);
    // The touch goes to the point where the button lies, so whatever is on top receives it, here
    // the spinner.
    stage.tapAt(centreOf("Button_ok"));
    EXPECT_THAT(answers, IsEmpty());

    Loading::stopLoading();
    // This stop has no start left to match. It must do nothing, and the dialog beneath must react
    // again.
    Loading::stopLoading();
    stage.tap("Button_ok");
    EXPECT_THAT(answers, ElementsAre(1));

    Loading::startLoading();
    // The new scene takes the place of the one that held the spinner, so the stop below comes when
    // its view is no longer on screen.
    stage.show(engine::make<engine::Scene>());
    Loading::stopLoading();
    EXPECT_EQ(stage.count("loadingview"), 0);
}
