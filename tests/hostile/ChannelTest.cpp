#include <gmock/gmock.h>

#include "Hostile.h"
#include "app/GameModel.h"
#include "broadcast/LabaModel.h"
#include "engine/core/Log.h"
#include "net/Frame.h"
#include "support/FakeApi.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

// The broadcast channel of a signed-in player, in the lobby's place an empty scene.
class HostileChannelTest : public testing::Test {
protected:
    HostileChannelTest() {
        model.uid = 7;
        model.name = "Asha";
        model.skey = "key";
        model.money = 50'000;
        model.bigHornContent = "Welcome to the club";
        engine::setMissingHandler([](std::string_view) {});
        channel->host = ScriptedServer::kHost;
        channel->port = server.port();
        channel->start();
        stage.wait(1);
    }
    ~HostileChannelTest() override {
        engine::setMissingHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }

    FakeApi api;
    Stage stage;
    ScriptedServer server;
    GameModel& model = gameModel();
    LabaModel* channel = LabaModel::getInstance();
};

// Every frame that does not parse is checked on the way: it adds no line and moves no balance. Nor
// does a well-formed push whose balances and identities are of the wrong type.
TEST_F(HostileChannelTest, BentPushesNeitherCrashNorHang) {
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    std::vector<Json::Value> recorded = hostile::recordBroadcast(seed);
    // The recording is some other guest's; make the pushes this player's.
    for (Json::Value& push : recorded) {
        if (push.isMember("invite_uid")) push["invite_uid"] = model.uid;
        if (push.isMember("buddy_uid")) push["buddy_uid"] = model.uid;
    }
    recorded.push_back(json::object({{"cmd", 4004}, {"uid", model.uid}, {"money", 70'000}}));
    hostile::Mutator mutator(recorded, seed);

    const int messages = hostile::budget();
    int sent = 0;
    for (int tries = 0; sent < messages && tries < 2 * messages && !HasFatalFailure(); ++tries) {
        if (!server.isConnected()) {
            stage.wait(0.5f);
            continue;
        }
        ++sent;
        const bool retyped = sent % 3 == 0;
        const std::string text = retyped ? mutator.nextRetyped() : mutator.next();
        const int lines = channel->messageCount;
        const auto held = std::tuple(model.money, model.rmb, model.uid);
        server.pushBytes(frame::encodeText(text));
        stage.wait(0.2f);
        if (!hostile::Mutator::parses(text)) {
            ASSERT_EQ(channel->messageCount, lines) << text;
            ASSERT_EQ(model.money, std::get<0>(held)) << text;
        }
        if (retyped) {
            ASSERT_EQ(std::tuple(model.money, model.rmb, model.uid), held) << text;
        }
        // Invitations open a dialog over the scene; the next one takes its place.
        if (sent % 50 == 0) stage.show(engine::make<engine::Scene>());
    }
    EXPECT_EQ(sent, messages);
}

}  // namespace
