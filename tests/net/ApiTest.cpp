/*
 * Checks how api::post turns a server's answer into calls and toasts. Each test posts with some
 * options, lets the fake server answer, refuse or fail under an action name, and then compares the
 * handlers heard, the toasts shown and the spinners left. Three things decide who hears an answer:
 * whether the reply is a success, whether the owning screen is still open, and whether the player
 * it was asked for is still the current one. The order in heard_ matters, since apply runs before
 * the result handler.
 */
#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "net/Api.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Api : public testing::Test {
protected:
    // Records the name followed by the answer's message, so one entry shows both which handler ran
    // and what it received. An answer without a message leaves the bare name.
    api::Handler note(std::string name) {
        return [this, name](const Json::Value& value) {
            heard_.push_back(name + json::getString(value, "message"));
        };
    }
    void post(api::Options options = {}) { api::post("Get", {}, std::move(options), note("result")); }
    int spinners() const { return stage_.count("loadingview"); }

    Stage stage_;
    FakeApi server_;
    std::vector<std::string> heard_;
};

TEST_F(Api, AddsWhatTheParametersLack) {
    gameModel().uid = 7;
    // A "ver" given by the caller wins over the added one, while the missing uid is filled in from
    // the model.
    api::post("Get", json::object({{"ver", "own"}}));
    // The tag replaces the action as the key for pending requests, so this call is looked up as
    // Other and not as Bare.
    api::post("Bare", {}, {.addsUid = false, .addsVer = false, .tag = "Other"});

    EXPECT_EQ(server_.last("Get").body, "action=Get&uid=7&ver=own&");
    EXPECT_EQ(server_.last("Bare").body, "action=Bare&");
    EXPECT_TRUE(api::isPending("Other"));
}

TEST_F(Api, OnlyASuccessReachesTheHandlerButEveryEndingRemovesTheSpinner) {
    // The five endings are a refusal by "ret", a bad status, a body that is no JSON, a failed
    // transfer and a success. The failed transfer is silent by default, which is why only three
    // toasts are expected below.
    const std::function<void()> endings[] = {
        [&] { server_.refuse("Get", 3, "refused"); },
        [&] { server_.answerStatus("Get", 500, "broken"); },
        [&] { server_.answerRaw("Get", "<html>"); },
        [&] { server_.fail("Get"); },
        [&] {
            server_.answer("Get", json::object({{"message", " map"}}));
        },
    };
    int finished = 0;
    for (const auto& end : endings) {
        post({.spinner = true, .onFinished = [&] { ++finished; }});
        EXPECT_EQ(spinners(), 1);
        end();
        EXPECT_EQ(spinners(), 0);
    }

    EXPECT_EQ(finished, 5);
    EXPECT_THAT(heard_, ElementsAre("result map"));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("refused", "broken", "Network not reachable."));
}

// Handlers that read members get an object or nothing; the rest take the result as it comes.
TEST_F(Api, AResultThatIsNoObjectIsMalformedWhereMembersAreRead) {
    bool applied = false;
    // Each result is sent three times: with the default options it gives a toast, with statusToast
    // off it gives nothing, and with Result::Any it reaches the handler. Five results thus make
    // five toasts and five handler calls, and the answer without any resultMap adds the sixth
    // toast.
    for (const char* result : {"[]", "[1]", "null", R"("x")", "5"}) {
        SCOPED_TRACE(result);
        post({.apply = [&](const Json::Value&) { applied = true; }});
        server_.answerRaw("Get", std::string(R"({"ret":0,"status":200,"resultMap":)") + result + "}");
        post({.statusToast = false});
        server_.answerRaw("Get", std::string(R"({"ret":0,"status":200,"resultMap":)") + result + "}");
        post({.result = api::Result::Any});
        server_.answerRaw("Get", std::string(R"({"ret":0,"status":200,"resultMap":)") + result + "}");
    }
    post();
    server_.answerRaw("Get", R"({"ret":0,"status":200})");
    EXPECT_FALSE(applied);
    EXPECT_EQ(heard_, std::vector<std::string>(5, "result"));
    EXPECT_EQ(BridgeRecorder::toasts(), std::vector<std::string>(6, "Network not reachable."));
}

// Only a "ret" that reads as 0 accepts: one that is no number, or beyond int, is no 0 and refuses.
TEST_F(Api, ARetThatDoesNotReadAsZeroRefuses) {
    const auto answerWith = [this](const char* ret) {
        post();
        // Status and resultMap are those of a success, so "ret" alone decides the outcome.
        Json::Value answer =
            json::object({{"status", 200}, {"message", "no"}, {"resultMap", json::object()}});
        if (ret) answer["ret"] = json::parse(ret).value();
        server_.answerRaw("Get", answer.toStyledString());
    };
    for (const char* ret :
         {"2147483648", "1e10", "-2147483649", R"("x")", R"("0x")", "[]", "{}", "true", "1", R"("2")"}) {
        SCOPED_TRACE(ret);
        // Toasts are cleared in every round so that each value has to produce its own refusal.
        BridgeRecorder::clear();
        answerWith(ret);
        EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("no"));
    }
    EXPECT_THAT(heard_, IsEmpty());

    BridgeRecorder::clear();
    // A missing or null "ret" counts as 0, false does too, and fractions are cut towards zero, so
    // 0.5 and -0.5 are accepted. The cast gives the list a single element type; a bare nullptr
    // beside string literals would not compile.
    for (const char* ret : {static_cast<const char*>(nullptr), "null", "false", "0", R"("0")", "0.5", "-0.5"})
        answerWith(ret);
    EXPECT_EQ(heard_, std::vector<std::string>(7, "result"));
    EXPECT_THAT(BridgeRecorder::toasts(), IsEmpty());
}

TEST_F(Api, OptionsChangeWhatThePlayerIsTold) {
    post({.networkToast = true});
    server_.fail("Get");
    post({.statusToast = false});
    server_.answerStatus("Get", 500, "broken");
    // onRefused takes the place of the toast, and onAnswer takes the whole reply whatever its
    // status, in place of the result handler.
    post({.onRefused = note("refused ")});
    server_.refuse("Get", 505, "elsewhere");
    post({.onAnswer = note("answer ")});
    server_.answerStatus("Get", 0, "whole");

    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Network is unreachable"));
    EXPECT_THAT(heard_, ElementsAre("refused elsewhere", "answer whole"));
}

TEST_F(Api, AnAnswerForAClosedScreenReachesOnlyTheModel) {
    // Both states of a removed screen are covered: just detached, and after a further frame in
    // which it can be destroyed. The owner must be recognised as closed in either one.
    for (const bool destroyed : {false, true}) {
        auto* screen = engine::runningScene()->addChild(engine::make<engine::Layer>());
        // Only apply may still run, because it updates the model and needs no screen. onFinished
        // belongs to the screen and fails the test if called.
        post({.owner = screen, .spinner = true, .apply = note("apply"), .onFinished = [] { FAIL(); }});
        api::post("Other", {}, {.owner = screen});
        screen->removeFromParent();
        if (destroyed) stage_.step();
        server_.answer("Get");
        server_.refuse("Other", 1, "refused");
        EXPECT_EQ(spinners(), 0);
    }

    EXPECT_THAT(heard_, ElementsAre("apply", "apply"));
    EXPECT_THAT(BridgeRecorder::toasts(), IsEmpty());
}

TEST_F(Api, AnAnswerForThePlayerBeforeReachesNobody) {
    gameModel().uid = 7;
    post({.apply = note("apply")});
    api::post("Refused", {}, {.lateRefusalToast = true});
    api::post("Whole", {}, {.onAnswer = note("answer")});
    // The change of uid makes all three answers stale; even apply is held back, or the data of
    // player 7 would land in the model of player 8.
    gameModel().uid = 8;
    server_.answer("Get");
    server_.refuse("Refused", 1, "refused");
    server_.answer("Whole");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(BridgeRecorder::toasts(), IsEmpty());

    post({.apply = note("apply")});
    server_.answer("Get");
    EXPECT_THAT(heard_, ElementsAre("apply", "result"));
}

// A sign-out is no player: what was asked for the one before reaches nobody, not even a failed
// transfer's toast. What is asked while nobody is signed in, as a sign-in is, still gets its answer.
TEST_F(Api, AnAnswerAfterTheSignOutReachesNobody) {
    GameModel& model = gameModel();
    model.switchUser(7);
    post({.apply = note("apply")});
    api::post("Refused", {}, {.lateRefusalToast = true});
    api::post("Whole", {}, {.onAnswer = note("answer")});
    api::post("Lost", {}, {.networkToast = true});
    model.endSignIn();
    server_.answer("Get");
    server_.refuse("Refused", 505, "elsewhere");
    server_.answer("Whole");
    server_.fail("Lost");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(BridgeRecorder::toasts(), IsEmpty());

    // With nobody signed in at either the request or the answer, the player has not changed, so
    // both handlers run.
    post({.apply = note("apply")});
    server_.answer("Get");
    model.switchUser(7);
    post({.apply = note("apply")});
    server_.answer("Get");
    EXPECT_THAT(heard_, ElementsAre("apply", "result", "apply", "result"));
}

// While a request is out, a later call under its tag takes over the answer, but the answer stays that
// of the request's player: the "uid" it carries, else the one signed in when it went.
TEST_F(Api, AnAnswerIsJudgedByThePlayerOfTheRequestInFlight) {
    int finished = 0;
    const auto count = [&] { ++finished; };
    gameModel().uid = 7;
    post({.apply = note("apply")});
    api::post("Refused", {}, {.lateRefusalToast = true});
    gameModel().uid = 8;
    // No second request goes out, so the answer is still the one asked for player 7. It is dropped
    // although the newest caller is player 8, but onFinished runs so that this caller can end its
    // waiting.
    post({.apply = note("apply"), .onFinished = count});
    api::post("Refused", {}, {.lateRefusalToast = true, .onFinished = count});
    // The uid in the parameters outranks the signed-in one: the request goes out under player 8
    // but is judged as one for 7.
    api::post("Carried", json::object({{"uid", 7}}), {.apply = note("apply"), .onFinished = count},
              note("carried"));
    EXPECT_EQ(server_.count("Get"), 1);
    server_.answer("Get");
    server_.refuse("Refused", 505, "elsewhere");
    server_.answer("Carried");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(BridgeRecorder::toasts(), IsEmpty());
    EXPECT_EQ(finished, 3);

    // For an unchanged player the later call simply replaces the handlers of the earlier one, so
    // "old" is never heard.
    post({.apply = note("old")});
    post({.apply = note("apply")});
    server_.answer("Get");
    EXPECT_THAT(heard_, ElementsAre("apply", "result"));
}

// Where a late answer changes nothing, the player is still told that the server said no.
TEST_F(Api, ARefusalCanStillBeToldAfterTheScreenHasClosed) {
    auto* screen = engine::runningScene()->addChild(engine::make<engine::Layer>());
    post({.owner = screen, .lateRefusalToast = true});
    // The late toast covers refusals by "ret" only; a bad status such as 500 stays silent once the
    // screen has closed.
    api::post("Other", {}, {.owner = screen, .lateRefusalToast = true});
    screen->removeFromParent();
    server_.refuse("Get", 1, "refused");
    server_.answerStatus("Other", 500, "broken");
    EXPECT_THAT(heard_, IsEmpty());
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("refused"));
}

TEST_F(Api, AScreenThatIsStillBeingBuiltGetsItsAnswer) {
    // This layer was never added to a scene. Having no parent yet must not be mistaken for having
    // been removed.
    post({.owner = engine::make<engine::Layer>()});
    server_.answer("Get");
    EXPECT_THAT(heard_, ElementsAre("result"));
}

TEST_F(Api, ARepeatedCallLeavesNoSpinnerBehind) {
    post({.spinner = true});
    post({.spinner = true});
    // The newest call asks for no spinner, yet the one already shown stays until the answer and is
    // then removed for all three calls.
    api::post("Get", {}, {}, note("newest"));
    EXPECT_EQ(spinners(), 1);
    server_.answer("Get");

    EXPECT_EQ(spinners(), 0);
    EXPECT_EQ(server_.count("Get"), 1);
    EXPECT_THAT(heard_, ElementsAre("newest"));
}

TEST_F(Api, ALateAnswerLeavesTheNextScenesSpinnerAlone) {
    post({.spinner = true});
    stage_.show(engine::make<engine::Scene>());
    api::post("Next", {}, {.spinner = true});
    server_.answer("Get");
    // The remaining spinner is that of Next; the answer to Get may only remove the one it put up
    // in the old scene.
    EXPECT_EQ(spinners(), 1);
}

TEST_F(Api, AHandlerMayPostUnderItsOwnTag) {
    // The tag has to be free before the handler runs. Were it still pending, the inner post would
    // merely join the finished request, and the second answer below would have nothing to answer.
    api::post("Get", {}, {.spinner = true}, [this](const Json::Value&) { post({.spinner = true}); });
    server_.answer("Get");
    EXPECT_EQ(spinners(), 1);
    server_.answer("Get");

    EXPECT_EQ(spinners(), 0);
    EXPECT_THAT(heard_, ElementsAre("result"));
}

}  // namespace
