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

// The recorded table state with the player himself at seat or side 0, where a bent message that read a
// seat or an amount as 0 would reach his own balance.
Json::Value seatedAtZero(const std::vector<Json::Value>& recorded, int gameId, std::int64_t money) {
    Json::Value info;
    for (const Json::Value& message : recorded) {
        if (json::getInt(message, "cmd") != SERVER_TABLE_INFO_UC) continue;
        info = message;
        break;
    }
    const bool redBlack = gameId == GAME_RED_BLACK;
    const char* const list = redBlack ? "sides" : "players";
    const char* const seatKey = redBlack ? "side_id" : "seatid";
    Json::Value own = json::object({{"name", "Asha"}, {"avatar", 1}});
    Json::Value others = json::array();
    for (const Json::Value& each : json::getArray(info, list)) {
        if (json::getInt(each, seatKey, -1) == 0) {
            own = each;
        } else {
            others.append(each);
        }
    }
    own["uid"] = 7;
    own[seatKey] = 0;
    own["money"] = Json::Int64(money);
    own["stake"] = 2000;
    own["betting"] = 0;
    others.append(own);
    info[list] = others;
    if (redBlack) {
        info["player"] = own;
    } else {
        info["seatid"] = 0;
    }
    return info;
}

// With the player seated at a table at rest, the recorded rounds come again as well-formed messages whose
// balances, identities and seats are no numbers and whose other members have other types or are left
// out. None of them may change the player's chips, diamonds, uid or seat.
TEST_P(HostileRoomTest, RetypedMembersLeaveBalancesAndTheSeatAlone) {
    const Target room = GetParam();
    const std::uint32_t seed = hostile::seed();
    SCOPED_TRACE(testing::Message() << "PLK_HOSTILE_SEED=" << seed);
    const std::vector<Json::Value> recorded = hostile::recordTable(room.gameId - ROOM_ID_BASE, seed);
    const Json::Value info = seatedAtZero(recorded, room.gameId, model.money);
    ASSERT_TRUE(info.isObject()) << "a recorded table state";
    hostile::Mutator mutator(recorded, seed);
    model.rmb = 25;
    const std::int64_t money = model.money;
    const int rmb = model.rmb;
    const int uid = model.uid;

    int entries = 0;
    const auto rest = [&] {
        ++entries;
        enter(room.gameId);
        server.push(info);
        // Whatever the table state started runs out before the replay.
        stage.wait(40);
        server.clear();
    };
    const auto ownSeat = [&] { return stage.find<RoomBase>()->ownSeat(); };
    const auto unchanged = [&](const std::string& text) {
        ASSERT_EQ(model.money, money) << text.substr(0, 400);
        ASSERT_EQ(model.rmb, rmb) << text.substr(0, 400);
        ASSERT_EQ(model.uid, uid) << text.substr(0, 400);
        ASSERT_EQ(ownSeat(), 0) << text.substr(0, 400);
    };
    rest();
    ASSERT_NO_FATAL_FAILURE(unchanged("the table state"));

    const int messages = hostile::budget();
    for (int sent = 0; sent < messages && !HasFatalFailure(); ++sent) {
        if (!inRoom()) rest();
        const std::string text =
            hostile::compact(mutator.retype(recorded[static_cast<size_t>(sent) % recorded.size()]));
        send(text);
        stage.wait(0.1f);
        if (inRoom()) unchanged(text);
    }
    // What the last messages started.
    if (HasFatalFailure()) return;
    stage.wait(10);
    if (inRoom()) unchanged("after the replay");
    RecordProperty("messages", messages);
    RecordProperty("recorded", static_cast<int>(recorded.size()));
    RecordProperty("entries", entries);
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
