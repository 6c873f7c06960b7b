#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/GameTypes.h"
#include "engine/services/Settings.h"
#include "net/Api.h"
#include "practice/Table.h"
#include "support/BridgeRecorder.h"
#include "support/PracticeApp.h"

// The API server stops or stalls under the game. Every spinner goes once its request has failed, the
// player hears what the game tells of a failed request, and nothing waits for an answer that the
// player has walked away from.
namespace {

using testing::ElementsAre;
using Fault = PracticeApp::ApiFault;

const char* nameOf(Fault fault) {
    return fault == Fault::Down ? "Down" : "Stalls";
}

class SignInFault : public testing::TestWithParam<Fault> {};

TEST_P(SignInFault, LeavesTheLoginScreenFreeWithTheNetworkMessageAndSignsInOnceTheServerIsBack) {
    PracticeApp app;
    if (engine::settings::getInt("cur_language", -1) == -1) app.chooseLanguage(LANG_ENGLISH);
    app.waitFor("Button_guest");
    BridgeRecorder::clear();
    app.breakApi(GetParam());
    app.tap("Button_guest");
    EXPECT_TRUE(app.waitUntil([&] { return !app.isShown("loadingview"); }, 5));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Network is unreachable"));

    app.breakApi(Fault::None);
    app.tap("Button_guest");
    app.waitFor("Button_HeadBtn");
}

// The sign-in is answered but the configuration that follows it is not: the chain ends there, with the
// network message, and the next tap runs it again.
TEST_P(SignInFault, FailingAtTheConfigurationAfterTheSignInLeavesTheLoginScreenFree) {
    PracticeApp app;
    if (engine::settings::getInt("cur_language", -1) == -1) app.chooseLanguage(LANG_ENGLISH);
    app.waitFor("Button_guest");
    BridgeRecorder::clear();
    app.holdRequests(true);
    app.tap("Button_guest");
    ASSERT_TRUE(api::isPending("LoginVisit"));
    app.holdRequests(false);
    ASSERT_TRUE(app.waitUntil([&] { return api::isPending("SysConfig"); }, 2));
    app.breakApi(GetParam());
    EXPECT_TRUE(app.waitUntil([&] { return !api::isPending("SysConfig"); }, 5));
    app.breakApi(Fault::None);
    app.wait(1);
    EXPECT_FALSE(app.isShown("loadingview"));
    EXPECT_TRUE(app.isShown("Button_guest"));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Network is unreachable"));

    app.tap("Button_guest");
    app.waitFor("Button_HeadBtn");
}

INSTANTIATE_TEST_SUITE_P(DownOrStalled, SignInFault, testing::Values(Fault::Down, Fault::Stalls),
                         [](const auto& info) { return nameOf(info.param); });

// A lobby screen that loads what it shows, with the tag of its request.
struct Loader {
    const char* tag;
    std::vector<const char*> taps;
};

class ScreenFault : public testing::TestWithParam<std::tuple<Loader, Fault>> {
protected:
    void SetUp() override {
        app.signInAsGuest();
        app.wait(2);
        BridgeRecorder::clear();
    }

    const Loader& loader() const { return std::get<0>(GetParam()); }
    Fault fault() const { return std::get<1>(GetParam()); }

    // Opens the screen and steps until its request is out.
    void openWithRequestOut() {
        for (size_t tap = 0; tap + 1 < loader().taps.size(); ++tap) {
            app.tap(loader().taps[tap]);
            app.wait(1);
        }
        app.holdRequests(true);
        app.tap(loader().taps.back());
        ASSERT_TRUE(app.waitUntil([&] { return api::isPending(loader().tag); }, 5));
        app.wait(0.5f);
    }

    // The held requests meet the fault, and those after them a working server.
    void letGo() {
        app.breakApi(fault());
        app.holdRequests(false);
        app.step();
        app.breakApi(Fault::None);
    }

    // The lobby takes taps again: its mail opens, and closes.
    void expectLobbyFree() {
        EXPECT_TRUE(
            app.waitUntil([&] { return !app.isShown("loadingview") && !api::isPending(loader().tag); }, 5));
        app.tap("Button_feedback");
        app.waitFor("Button_close");
        app.tap("Button_close");
        app.wait(1);
        EXPECT_TRUE(app.isShown("Button_HeadBtn"));
    }

    PracticeApp app;
};

TEST_P(ScreenFault, TheSpinnerGoesAndTheScreenStillCloses) {
    openWithRequestOut();
    EXPECT_TRUE(app.isShown("loadingview")) << "the screen waits for its request";
    letGo();
    EXPECT_TRUE(app.waitUntil([&] { return !app.isShown("loadingview"); }, 5));
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty()) << "a failed load tells nothing";
    app.pressBack();
    app.wait(1);
    expectLobbyFree();
}

TEST_P(ScreenFault, ClosedWhileItsRequestIsOutTheAnswerTouchesNothingAndTheSpinnerGoes) {
    openWithRequestOut();
    app.pressBack();
    app.wait(1);
    EXPECT_FALSE(app.isShown("Button_close"));
    letGo();
    app.wait(1);
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
    expectLobbyFree();
}

INSTANTIATE_TEST_SUITE_P(EachScreen, ScreenFault,
                         testing::Combine(testing::Values(Loader{"FriendsReferred",
                                                                 {"Button_friend", "add_buddy"}},
                                                          Loader{"MessageList", {"Button_email"}},
                                                          Loader{"FeedbackList", {"Button_feedback"}}),
                                          testing::Values(Fault::None, Fault::Down, Fault::Stalls)),
                         [](const auto& info) {
                             const std::string tag = std::get<0>(info.param).tag;
                             const Fault fault = std::get<1>(info.param);
                             return tag + (fault == Fault::None ? "Answered" : nameOf(fault));
                         });

// The server ends the player's stay while a request from the table is out: the answer comes to the
// lobby, which it must leave as it is.
TEST(TableClosedUnderARequest, TheAnswerStillCountsAndLeavesTheLobbyFree) {
    PracticeApp app;
    app.signInAsGuest();
    app.tapVenue(GAME_REGULAR - ROOM_ID_BASE);
    app.waitFor("Text_value_1");
    app.tap("Button_ok");
    app.waitFor("Image_null");
    app.wait(2);
    const int view = app.isShown("FileNode_1/Image_frame") ? 1 : 2;
    app.tap(fmt::format("FileNode_{}/Image_frame", view));
    app.waitFor("Button_addboddy");

    app.holdRequests(true);
    app.tap("Button_addboddy");
    ASSERT_TRUE(api::isPending("FriendsAdd"));
    practice::Table* table = app.world().rooms.tableOf(app.account());
    table->leave(app.account(), practice::Leaving::kIdle);
    app.waitFor("Button_HeadBtn");
    BridgeRecorder::clear();
    app.holdRequests(false);
    EXPECT_TRUE(app.waitUntil([&] { return !api::isPending("FriendsAdd"); }, 5));
    app.wait(1);
    EXPECT_FALSE(app.isShown("loadingview"));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Add friend success"));
    app.tap("Button_feedback");
    app.waitFor("Button_close");
}

}  // namespace
