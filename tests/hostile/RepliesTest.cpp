/*
 * Opens each screen again and again while its requests are answered with damaged text, and expects
 * that neither unparseable nor retyped answers move the player's money, rmb or uid. The fixture
 * signs a guest in by calling the practice world directly and copies the result into the global
 * model, which the screens read. From then on FakeApi holds what a screen asks, answerAll fetches
 * the real answer from that same world, and the Mutator bends it before it goes back. The test
 * repeats this for each row of kScreens until its share of the message budget is used up.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "Hostile.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "lobby/GameHall.h"
#include "lobby/LoginScene.h"
#include "practice/World.h"
#include "practice/api/Api.h"
#include "shop/BonusLayer.h"
#include "shop/PiggyLayer.h"
#include "shop/ShopLayer.h"
#include "shop/TaskLayer.h"
#include "shop/VipCardLayer.h"
#include "social/EmailLayer.h"
#include "social/FeedbackLayer.h"
#include "social/FriendLayer.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

namespace {

// One row of the test's parameters. The share divides hostile::budget(), so a budget of 1200 gives
// 300 answers at the default of 4 and 100 at the Login's 12, and never less than one.
struct Screen {
    const char* name;
    std::function<void()> open;
    // What the player taps once it is open, each that is shown.
    std::vector<std::string> taps = {};
    // Its answers are this share of the messages: a screen is opened again for every few of them.
    int share = 4;
};

const Screen kScreens[] = {
    // A sign-in leads on to the lobby, which is slow to build.
    {"Login", [] { engine::director().replaceScene(LoginScene::createScene()); }, {"Button_guest"}, 12},
    {"Lobby", [] { engine::director().replaceScene(GameHall::createScene()); }},
    {"Shop", [] { openOnScene<ShopLayer>(0, 0); }},
    {"Tasks", [] { TaskLayer::startTaskLayer(); }},
    {"Mail", [] { EmailLayer::startEmail(); }},
    {"Feedback", [] { FeedbackLayer::startFeedback(); }},
    {"Friends", [] { FriendLayer::startFriend(); }},
    {"VipCard", [] { VipCardLayer::startVipCard(); }, {"Button_buywc", "Button_buymc"}},
    {"Bonus",
     [] { openOnScene<BonusLayer>(0); },
     {"FileNode_1/Button_1", "FileNode_2/Button_1", "FileNode_3/Button_1", "FileNode_4/Button_1"}},
    {"Piggy", [] { PiggyLayer::startPiggy(); }, {"Button_open_2"}},
};

// Only leading spaces go: "  key " becomes "key ".
std::string trimmed(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

// A guest of the practice server, whose answers to the screen's requests come back bent.
class HostileRepliesTest : public testing::TestWithParam<Screen> {
protected:
    HostileRepliesTest() {
        // Bent answers may name pictures that do not exist, so missing files are ignored while the
        // test runs; the destructor puts back the handler that turns them into failures.
        engine::setMissingHandler([](std::string_view) {});
        // The key is empty because this call is what hands out uid and skey; the SysConfig call
        // below already needs both.
        const Json::Value guest = practice::callApi(world, json::object({{"action", "LoginVisit"}}), "");
        const Json::Value& profile = guest["resultMap"];
        model.uid = profile["uid"].asInt();
        model.skey = profile["skey"].asString();
        model.sysConfig = practice::callApi(
            world, json::object({{"action", "SysConfig"}, {"uid", model.uid}}), model.skey)["resultMap"];
        model.name = "Asha";
        model.money = 50'000;
        model.achOpen = model.friendOpen = model.chestOpen = model.messageOpen = model.shopOpen = 1;
        model.piggyOpen = 1;
        model.rmb = 10'000;
        model.loginDays = 2;
        model.isGet = 0;
        engine::settings::setInt("cur_language", LANG_ENGLISH);
    }
    ~HostileRepliesTest() override {
        engine::setMissingHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }

    // The real answer with the members of its result retyped.
    static std::string retype(hostile::Mutator& mutator, Json::Value answer) {
        // Only the result is touched, the members around it stay as the server gave them. An
        // answer without a resultMap goes out unchanged.
        if (answer.isMember("resultMap")) answer["resultMap"] = mutator.retype(answer["resultMap"]);
        return hostile::compact(answer);
    }

    // Answers each request that is held, and those that the answers lead to; gives how many.
    int answerAll(hostile::Mutator& mutator) {
        int answered = 0;
        // An answer can set off further requests, hence several rounds of 0.3 seconds each.
        for (int round = 0; round < 6; ++round) {
            stage.wait(0.3f);
            std::vector<FakeApi::Request> waiting;
            // The new requests are copied before any is answered, since an answer may make the
            // screen send more and so change the list. seen_ lives on between calls, so no request
            // is taken twice.
            for (; seen_ < api.sent().size(); ++seen_) waiting.push_back(api.sent()[seen_]);
            for (const FakeApi::Request& request : waiting) {
                if (!api.isHeld(request.action)) continue;
                // A request without an action is taken for a picture; it is not passed to the
                // practice server and gets broken text.
                const bool picture = !request.form.contains("action");
                const Json::Value real = picture ? Json::Value()
                                                 : practice::callApi(world, practice::parseForm(request.body),
                                                                     trimmed(request.header("UserKey")));
                const bool retyped = !picture && mutator.random()() % 3 == 0;
                const std::string text = picture   ? mutator.broken()
                                         : retyped ? retype(mutator, real)
                                                   : mutator.mutate(real);
                // The tuple holds copies of the values. With references, the comparison below
                // would set the model against itself and could not fail.
                const auto held = std::tuple(model.money, model.rmb, model.uid);
                // A retyped answer comes with status 200, so that its members are what is tested;
                // about one in ten of the others comes with 500.
                api.answerRaw(request.action, text, retyped || mutator.random()() % 10 != 0 ? 200 : 500);
                ++answered;
                // A mutated answer that still parses may rightly carry another balance, so only
                // retyped and unparseable ones are held to the old values.
                if (retyped || (!picture && !hostile::Mutator::parses(text))) {
                    EXPECT_EQ(std::tuple(model.money, model.rmb, model.uid), held)
                        << request.action << ": " << text;
                }
            }
            // An empty round ends the wait from the fourth round on, after 1.2 seconds at the
            // earliest, which leaves time for a request that comes late.
            if (waiting.empty() && round > 2) break;
        }
        return answered;
    }

    // The second argument is a fixed number of days in seconds, not the present time, so it is the
    // same in each run.
    practice::World world{hostile::seed(), 20'000LL * practice::kSecondsPerDay};
    FakeApi api;
    Stage stage;
    GameModel& model = gameModel();

private:
    size_t seen_ = 0;
};

// The screen is opened again and again; every answer to it takes the way of any api::post answer.
TEST_P(HostileRepliesTest, BentAnswersNeitherCrashNorHang) {
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    // No recorded messages are needed, as each real answer is handed over when it is to be bent.
    hostile::Mutator mutator({}, seed);
    const int budget = std::max(1, hostile::budget() / GetParam().share);
    int answered = 0;
    for (int opened = 0; answered < budget && !HasFatalFailure(); ++opened) {
        // An empty scene takes the place of the last opening before the screen is opened anew.
        stage.show(engine::make<engine::Scene>());
        GetParam().open();
        stage.wait(1);
        int now = answerAll(mutator);
        for (const std::string& tap : GetParam().taps) {
            // A bent answer can keep a button from appearing, so a missing one is passed over.
            if (!stage.isShown(tap)) continue;
            stage.tap(tap);
            now += answerAll(mutator);
        }
        answered += now;
        // Without this a screen that asks nothing would be opened for ever, as answered would stay
        // below the budget.
        if (now == 0 && opened > 20) break;
    }
    EXPECT_GT(answered, 0) << "the screen asked nothing";
    RecordProperty("answers", answered);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HostileRepliesTest, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
