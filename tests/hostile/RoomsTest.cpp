#include <gmock/gmock.h>

#include <set>

#include "Hostile.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"
#include "lobby/LoadTable.h"
#include "net/Frame.h"
#include "rooms/common/RoomBase.h"
#include "rooms/common/RoomCommand.h"
#include "support/FakeApi.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

struct Target {
    const char* name;
    int gameId;
};

constexpr Target kRooms[] = {
    {"Classic", GAME_REGULAR},
    {"AndarBahar", GAME_ANDAR_BAHAR},
    {"RedBlack", GAME_RED_BLACK},
    {"Texas", GAME_TEXAS},
};

// The player signed in, with every room's server at one scripted address.
class HostileTest : public testing::Test {
protected:
    HostileTest() {
        model.uid = 7;
        model.skey = "key";
        model.name = "Asha";
        model.money = 50'000;
        model.roomHelpShown = true;
        for (const Target& room : kRooms) {
            model.venueConf.append(json::object({{"vid", room.gameId - ROOM_ID_BASE},
                                                 {"ipaddr", ScriptedServer::kHost},
                                                 {"port", server.port()}}));
        }
        // A hostile card or gift may name a picture that does not exist; that is no fault here.
        engine::setMissingHandler([](std::string_view) {});
    }
    ~HostileTest() override {
        engine::setMissingHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }

    bool inRoom() const { return stage.find<RoomBase>() != nullptr; }

    // From the room entry into the room.
    void enter(int gameId) {
        model.gameId = gameId;
        stage.show(LoadTable::createScene());
        stage.wait(0.5f);
        server.push(json::object({{"cmd", SERVER_LOGIN_SUCC_UC}}));
        ASSERT_TRUE(stage.waitUntil([&] { return inRoom(); }, 5)) << "no room";
        server.clear();
    }

    void send(const std::string& text) { server.pushBytes(frame::encodeText(text)); }

    FakeApi api;
    ScriptedServer server;
    Stage stage;
    GameModel& model = gameModel();
};

class HostileRoomTest : public HostileTest, public testing::WithParamInterface<Target> {};

// The room takes one message a tick; whatever sends it back to the lobby, it is entered again.
TEST_P(HostileRoomTest, BentRoundsNeitherCrashNorHang) {
    const Target room = GetParam();
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    const std::vector<Json::Value> recorded = hostile::recordTable(room.gameId - ROOM_ID_BASE, seed);
    std::set<int> commands;
    for (const Json::Value& message : recorded) commands.insert(json::getInt(message, "cmd"));
    ASSERT_GE(commands.size(), 10u) << "a recording of whole rounds";
    hostile::Mutator mutator(recorded, seed);
    int entries = 0;
    int sent = 0;
    const int messages = hostile::budget();
    for (int tries = 0; sent < messages && tries < 2 * messages && !HasFatalFailure(); ++tries) {
        if (!inRoom()) {
            ++entries;
            enter(room.gameId);
        }
        if (!server.isConnected()) {
            stage.wait(0.5f);  // the room connects again, or gives up and leaves
            continue;
        }
        send(mutator.next());
        stage.wait(0.1f);
        ++sent;
    }
    EXPECT_EQ(sent, messages);
    RecordProperty("messages", sent);
    RecordProperty("commands", static_cast<int>(commands.size()));
    RecordProperty("recorded", static_cast<int>(recorded.size()));
    RecordProperty("entries", entries);
}

// With the table at rest, frames that do not parse leave the screen, the balance and the wire as they
// were, and a good frame after them still works.
TEST_P(HostileRoomTest, AFrameThatDoesNotParseChangesNothing) {
    const Target room = GetParam();
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    const std::vector<Json::Value> recorded = hostile::recordTable(room.gameId - ROOM_ID_BASE, seed);
    hostile::Mutator mutator(recorded, seed);
    enter(room.gameId);
    for (const Json::Value& message : recorded) {
        if (json::getInt(message, "cmd") != SERVER_TABLE_INFO_UC) continue;
        server.push(message);
        break;
    }
    stage.wait(40);
    server.clear();
    const std::vector<std::string> before = stage.texts();
    const std::int64_t money = model.money;

    for (int i = 0; i < 200; ++i) {
        const std::string text = mutator.broken();
        ASSERT_FALSE(hostile::Mutator::parses(text)) << text;
        send(text);
        stage.wait(0.1f);
    }
    EXPECT_TRUE(inRoom());
    EXPECT_EQ(stage.texts(), before);
    EXPECT_EQ(model.money, money);
    EXPECT_THAT(server.received(), testing::IsEmpty());

    server.push(json::object({{"cmd", SERVER_CHAT_BC},
                              {"uid", 7},
                              {"text", "still here"},
                              {"seatid", 0},
                              {"side_id", 0},
                              {"name", "Asha"}}));
    stage.wait(0.3f);
    EXPECT_TRUE(stage.showsText("still here")) << "a good frame after bad ones";
}

INSTANTIATE_TEST_SUITE_P(Rooms, HostileRoomTest, testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param.name); });

// The room entry reads the answer to its login and lets the room have the rest.
TEST_F(HostileTest, TheRoomEntryTakesBentAnswers) {
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    std::vector<Json::Value> answers;
    for (const Target& room : kRooms) {
        const std::vector<Json::Value> recorded = hostile::recordTable(room.gameId - ROOM_ID_BASE, seed);
        answers.insert(answers.end(), recorded.begin(),
                       recorded.begin() + std::min<size_t>(recorded.size(), 6));
    }
    for (const int code : {504, 505, 506}) {
        answers.push_back(json::object(
            {{"cmd", SERVER_LOGIN_ERR_UC}, {"code", code}, {"vid", GAME_ANDAR_BAHAR - ROOM_ID_BASE}}));
    }
    hostile::Mutator mutator(answers, seed);
    const int messages = hostile::budget();
    for (int i = 0; i < messages && !HasFatalFailure();) {
        model.gameId = kRooms[static_cast<size_t>(i) % std::size(kRooms)].gameId;
        stage.show(LoadTable::createScene());
        stage.wait(0.3f);
        for (int sent = 0; sent < 4 && i < messages && stage.find<LoadTable>() && server.isConnected();
             ++sent, ++i) {
            const std::string text = mutator.next();
            const bool parses = hostile::Mutator::parses(text);
            if (!parses) {
                // The entry takes one event a tick, and its own connection's come first.
                stage.wait(0.6f);
                if (!stage.find<LoadTable>() || !server.isConnected()) break;
                server.clear();
            }
            send(text);
            stage.wait(parses ? 0.3f : 0.6f);
            if (parses) continue;
            ASSERT_TRUE(stage.find<LoadTable>()) << text;
            ASSERT_THAT(server.commands(), testing::IsEmpty()) << text.substr(0, 300);
        }
    }
}

}  // namespace
