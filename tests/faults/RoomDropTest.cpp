#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "practice/tables/AndarBaharTable.h"
#include "practice/tables/ClassicTable.h"
#include "practice/tables/RedBlackTable.h"
#include "practice/tables/TexasTable.h"
#include "support/BridgeRecorder.h"
#include "support/PracticeApp.h"

// The game connection is cut in each phase of a round, in each room. The room connects and logs in
// again at once, and then shows the seats and the balance that the server holds.
namespace {

using practice::AndarBaharTable;
using practice::ClassicTable;
using practice::RedBlackTable;
using practice::TexasTable;

constexpr int kPrivateGroup = 103;

class RoomDrop;
using Reach = void (*)(RoomDrop&);

struct Case {
    const char* room;
    const char* phase;
    Reach reach;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.room << " " << c.phase;
}

class RoomDrop : public testing::TestWithParam<Case> {
public:
    template <class T>
    T& table() {
        auto* found = dynamic_cast<T*>(app.world().rooms.tableOf(app.account()));
        if (!found) throw std::runtime_error("not at the expected table");
        return *found;
    }

    // Fails the test when the condition does not come in that much game time.
    void until(const std::function<bool()>& condition, float seconds = 90) {
        if (!app.waitUntil(condition, seconds)) ADD_FAILURE() << "the phase did not come";
    }

    void enter() {
        const std::string_view room = GetParam().room;
        app.signInAsGuest();
        if (room == "classic") {
            vid_ = GAME_REGULAR - ROOM_ID_BASE;
            app.tapVenue(vid_);
            app.waitFor("Text_value_1");
            app.tap("Button_ok");
            app.waitFor("Image_null");
        } else if (room == "private") {
            vid_ = GAME_PRIVATE_REGULAR - ROOM_ID_BASE;
            app.tapVenue(kPrivateGroup);
            app.waitFor("Button_create");
            app.tap("Button_create");
            app.waitFor("Button_new_create");
            app.tap("Button_new_create");
            app.waitFor("Image_null");
        } else if (room == "andarbahar") {
            vid_ = GAME_ANDAR_BAHAR - ROOM_ID_BASE;
            app.tapVenue(vid_);
            app.waitFor("Image_sit");
            sitAtFreeSeat(5);
            app.waitFor("Image_my_money_bg");
        } else if (room == "texas") {
            vid_ = GAME_TEXAS - ROOM_ID_BASE;
            app.tapVenue(vid_);
            app.waitFor("FileNode_commcards");
            app.wait(2);
            sitAtFreeSeat(5);
            app.waitFor("Text_stake");
            app.tap("Button_ok");  // the least buy-in
            app.wait(1);
        } else {
            vid_ = GAME_RED_BLACK - ROOM_ID_BASE;
            app.tapVenue(vid_);
            app.waitFor("Button_back");
            app.tap("Button_back");  // the rules, which open on a first visit
            app.wait(1);
            sitAtFreeSeat(RedBlackTable::kSides);
        }
        ASSERT_TRUE(app.world().rooms.tableOf(app.account()));
    }

    void sitAtFreeSeat(int seats) {
        for (int view = 0; view < seats; ++view) {
            if (app.isShown(fmt::format("FileNode_{}/Image_frame", view))) continue;
            app.tap(fmt::format("FileNode_{}/Image_sit", view));
            app.wait(1);
            return;
        }
        ADD_FAILURE() << "no free seat";
    }

    // The names in the seats, as shown and as the server has them.
    std::multiset<std::string> shownSeats() const {
        std::multiset<std::string> names;
        for (int view = 0; view < RedBlackTable::kSides; ++view) {
            const std::string seat = fmt::format("Panel_user/FileNode_{}", view);
            if (app.isShown(seat + "/Image_frame")) names.insert(app.text(seat + "/Text_name"));
        }
        return names;
    }
    std::multiset<std::string> serverSeats() {
        std::multiset<std::string> names;
        for (const auto& [uid, seat] : app.world().rooms.tableOf(app.account())->seating()) {
            names.insert(app.world().accounts.find(uid)->name);
        }
        return names;
    }

    std::string shownBalance() const {
        return vid_ == GAME_RED_BLACK - ROOM_ID_BASE ? app.text("Panel_playerInfo/Text_money")
                                                     : app.text("Panel_tip/Image_my_money_bg/Text_money");
    }
    std::string serverBalance() {
        // At hold'em the chips brought to the table.
        if (vid_ == GAME_TEXAS - ROOM_ID_BASE) {
            return GameModel::moneyShowAll(table<TexasTable>().stakeOf(app.account()));
        }
        const auto money = app.account().money;
        return vid_ == GAME_RED_BLACK - ROOM_ID_BASE ? GameModel::moneyAutoShowAll(money)
                                                     : GameModel::moneyShowAll(money);
    }

    // The pot of a classic round under way, and at Red/Black the player's own stake on each area.
    bool showsTheStakes() {
        if (vid_ == GAME_REGULAR - ROOM_ID_BASE || vid_ == GAME_PRIVATE_REGULAR - ROOM_ID_BASE) {
            const auto& classic = table<ClassicTable>();
            return classic.state() != TABLE_PLAYING ||
                   app.text("Panel_tip/Image_other_money_bg/Text_money") ==
                       GameModel::moneyAutoShowAll(classic.pot());
        }
        if (vid_ != GAME_RED_BLACK - ROOM_ID_BASE) return true;
        const auto stakes = table<RedBlackTable>().stakesOf(app.account());
        for (size_t area = 0; area < stakes.size(); ++area) {
            const std::string shown =
                app.text(fmt::format("Panel_table_money/Panel_{}/Image_my_money_bg/Text_money", area + 1));
            if (shown != GameModel::moneyAutoShowAll(stakes[area])) return false;
        }
        return true;
    }

    bool showsTheServersTable() {
        return app.world().rooms.isOnline(app.account()) && shownSeats() == serverSeats() &&
               shownBalance() == serverBalance() && gameModel().money == app.account().money &&
               showsTheStakes();
    }

    // The room handles one message a tick and lets its chips fly before it counts them, so it may lag
    // the server for a moment, but it has to catch up each time.
    bool keepsShowingTheServersTable() {
        if (!app.waitUntil([&] { return showsTheServersTable(); }, 10)) return false;
        for (int frame = 0; frame < 60; ++frame) {
            app.step();
            if (!app.waitUntil([&] { return showsTheServersTable(); }, 3)) return false;
        }
        return true;
    }

    PracticeApp app;
    int vid_ = 0;
};

TEST_P(RoomDrop, TheTableComesBackWithTheServersSeatsAndBalance) {
    enter();
    if (HasFatalFailure()) return;
    const practice::Table* before = app.world().rooms.tableOf(app.account());
    GetParam().reach(*this);
    if (HasFailure()) return;
    app.shot(fmt::format("drop-{}-{}-before", GetParam().room, GetParam().phase));

    ASSERT_EQ(app.dropConnections(vid_), 1);
    EXPECT_TRUE(app.waitUntil([&] { return app.world().rooms.isOnline(app.account()); }, 5));
    EXPECT_TRUE(keepsShowingTheServersTable());
    EXPECT_EQ(app.world().rooms.tableOf(app.account()), before);
    app.shot(fmt::format("drop-{}-{}-after", GetParam().room, GetParam().phase));

    // And the round goes on, to its end and the next, in step with the server.
    app.wait(20);
    EXPECT_TRUE(keepsShowingTheServersTable());
}

// The phases of a round at a table of five seats, whose practice table is T.
template <class T>
void waiting(RoomDrop& test) {
    test.until([&] { return test.table<T>().state() == TABLE_WAITING; });
}
template <class T>
void dealing(RoomDrop& test) {
    waiting<T>(test);
    test.until([&] { return test.table<T>().state() == TABLE_PLAYING; });
    test.app.wait(0.5f);
}
template <class T>
void ownTurn(RoomDrop& test) {
    test.until([&] { return test.table<T>().isTurnOf(test.app.account()); }, 180);
    test.app.wait(1);
}
template <class T>
void showdown(RoomDrop& test) {
    dealing<T>(test);
    test.until([&] { return test.table<T>().state() == TABLE_ENDED; }, 180);
}
template <class T>
void settlement(RoomDrop& test) {
    showdown<T>(test);
    test.app.wait(3);
}

// Bets the minimum on Bahar in the first round, so that the player has something at stake.
void abarBet(RoomDrop& test) {
    test.until([&] { return test.app.isShown("Button_bahar"); });
    test.app.tap("Button_bahar");
}
void abarBetting(RoomDrop& test) {
    test.until([&] { return test.table<AndarBaharTable>().betsOpen(); });
    test.app.wait(1);
}
void abarDealing(RoomDrop& test) {
    abarBet(test);
    test.until([&] {
        auto& table = test.table<AndarBaharTable>();
        return table.roundState() == ABAR_ROUND_SECOND && !table.betsOpen();
    });
}
void abarShowdown(RoomDrop& test) {
    abarBet(test);
    test.until([&] { return test.table<AndarBaharTable>().state() == TABLE_ENDED; });
}
void abarSettlement(RoomDrop& test) {
    abarShowdown(test);
    test.app.wait(4);
}

void redBlackPhase(RoomDrop& test, int phase) {
    test.until([&] { return test.table<RedBlackTable>().phase() == phase; });
}
// A chip on each area in the betting time, so that the player has something at stake.
void redBlackBet(RoomDrop& test) {
    redBlackPhase(test, RB_PHASE_WAITING);
    redBlackPhase(test, RB_PHASE_BETTING);
    test.app.wait(1);
    test.app.tap("Button_bet_1");
    for (const char* area : {"Panel_table/Panel_1/Panel_btn_1", "Panel_table/Panel_2/Panel_btn_2"}) {
        test.app.tap(area);
    }
}
void redBlackWaiting(RoomDrop& test) {
    redBlackPhase(test, RB_PHASE_WAITING);
}
void redBlackBetting(RoomDrop& test) {
    redBlackBet(test);
}
void redBlackDealing(RoomDrop& test) {
    redBlackBet(test);
    redBlackPhase(test, RB_PHASE_STOPPED);
}
void redBlackShowdown(RoomDrop& test) {
    redBlackBet(test);
    redBlackPhase(test, RB_PHASE_SHOWDOWN);
}
void redBlackSettlement(RoomDrop& test) {
    redBlackBet(test);
    redBlackPhase(test, RB_PHASE_END);
}

const Case kCases[] = {
    {"classic", "waiting", waiting<ClassicTable>},
    {"classic", "dealing", dealing<ClassicTable>},
    {"classic", "own_turn", ownTurn<ClassicTable>},
    {"classic", "showdown", showdown<ClassicTable>},
    {"classic", "settlement", settlement<ClassicTable>},
    {"private", "dealing", dealing<ClassicTable>},
    {"private", "own_turn", ownTurn<ClassicTable>},
    {"andarbahar", "waiting", waiting<AndarBaharTable>},
    {"andarbahar", "dealing", abarDealing},
    {"andarbahar", "betting", abarBetting},
    {"andarbahar", "showdown", abarShowdown},
    {"andarbahar", "settlement", abarSettlement},
    {"texas", "waiting", waiting<TexasTable>},
    {"texas", "dealing", dealing<TexasTable>},
    {"texas", "own_turn", ownTurn<TexasTable>},
    {"texas", "showdown", showdown<TexasTable>},
    {"texas", "settlement", settlement<TexasTable>},
    {"redblack", "waiting", redBlackWaiting},
    {"redblack", "dealing", redBlackDealing},
    {"redblack", "betting", redBlackBetting},
    {"redblack", "showdown", redBlackShowdown},
    {"redblack", "settlement", redBlackSettlement},
};

INSTANTIATE_TEST_SUITE_P(EachRoomAndPhase, RoomDrop, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("{}_{}", info.param.room, info.param.phase);
                         });

// The broadcast channel, cut in the lobby and at a table, logs in again at once.
TEST(BroadcastDrop, ComesBackInTheLobbyAndAtATable) {
    PracticeApp app;
    app.signInAsGuest();
    const auto online = [&] { return app.world().broadcast.isOnline(app.account()); };
    ASSERT_TRUE(app.waitUntil(online, 5));
    ASSERT_EQ(app.dropConnections(practice::kBroadcastVid), 1);
    EXPECT_FALSE(online());
    EXPECT_TRUE(app.waitUntil(online, 5));

    app.tapVenue(GAME_ANDAR_BAHAR - ROOM_ID_BASE);
    app.waitFor("Image_sit");
    ASSERT_TRUE(app.waitUntil(online, 5));
    ASSERT_EQ(app.dropConnections(practice::kBroadcastVid), 1);
    EXPECT_TRUE(app.waitUntil(online, 5));
    EXPECT_TRUE(app.world().rooms.isOnline(app.account())) << "the table's connection is another";
}

// The connection drops as the player leaves the table: before the server has heard of it, or in the
// seconds before the lobby comes. The server lets the player go all the same; the parameter counts the
// frames from the tap to the drop.
class ExitDrop : public testing::TestWithParam<int> {};
TEST_P(ExitDrop, TheServerStillLetsThePlayerGo) {
    PracticeApp app;
    app.signInAsGuest();
    const int vid = GAME_REGULAR - ROOM_ID_BASE;
    app.tapVenue(vid);
    app.waitFor("Text_value_1");
    app.tap("Button_ok");
    app.waitFor("Image_null");
    app.wait(2);

    app.tap("Panel_btn/Button_back");
    app.waitFor("Button_exit_to_lobby");
    app.tap("Button_exit_to_lobby");
    for (int i = 0; i < GetParam(); ++i) app.step();
    EXPECT_EQ(app.dropConnections(vid), 1);
    app.waitFor("Button_HeadBtn");
    const practice::Money money = app.account().money;
    app.wait(60);
    EXPECT_EQ(app.world().rooms.tableOf(app.account()), nullptr);
    EXPECT_EQ(app.account().money, money);
}

INSTANTIATE_TEST_SUITE_P(AtSomeFrame, ExitDrop, testing::Values(0, 2, 45, 85));

// The connection drops while the room is being entered, some frames after the tap. The entry either
// gives up for the lobby with the network message or reaches the table, which then logs in again.
class EntryDrop : public testing::TestWithParam<int> {};

TEST_P(EntryDrop, EndsInTheLobbyOrAtTheTableAndNeverHangs) {
    PracticeApp app;
    app.signInAsGuest();
    const int vid = GAME_ANDAR_BAHAR - ROOM_ID_BASE;
    app.tapVenue(vid);
    for (int frame = 0; frame < GetParam(); ++frame) app.step();
    app.dropConnections(vid);
    const auto atTable = [&] {
        return app.world().rooms.isOnline(app.account()) && app.isShown("Image_sit");
    };
    const auto inLobby = [&] { return app.isShown("Button_HeadBtn"); };
    BridgeRecorder::clear();
    ASSERT_TRUE(app.waitUntil([&] { return atTable() || inLobby(); }, 30));
    if (inLobby()) {
        EXPECT_THAT(BridgeRecorder::toasts(), testing::Contains(tr("network_err")));
    }
    app.wait(1);
    EXPECT_FALSE(app.isShown("loadingview"));
}

// Before the login has gone out, and after the table has come.
INSTANTIATE_TEST_SUITE_P(AtSomeFrame, EntryDrop, testing::Values(0, 3, 6, 9, 30));

// A port of this machine where nothing listens, for as long as it lives.
class ClosedPort {
public:
    ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        number_ = ntohs(address.sin_port);
    }
    ~ClosedPort() { ::close(socket_); }
    int number() const { return number_; }

private:
    int socket_;
    int number_ = 0;
};

void setGamePort(int vid, int port) {
    for (Json::Value& venue : gameModel().venueConf) {
        if (json::getInt(venue, "vid") == vid) venue["port"] = port;
    }
}

// The room tries once to connect again; when that fails it stays as it is, without a connection, until
// the player leaves it.
TEST(FailedReconnect, IsNotRetriedAndTheMenuStillLeadsToTheLobby) {
    PracticeApp app;
    app.signInAsGuest();
    const int vid = GAME_REGULAR - ROOM_ID_BASE;
    app.tapVenue(vid);
    app.waitFor("Text_value_1");
    app.tap("Button_ok");
    app.waitFor("Image_null");
    const int port = app.world().ports[vid];

    {
        const ClosedPort closed;
        setGamePort(vid, closed.number());
        ASSERT_EQ(app.dropConnections(vid), 1);
        app.wait(2);
    }
    setGamePort(vid, port);
    app.wait(10);
    EXPECT_FALSE(app.world().rooms.isOnline(app.account()));
    EXPECT_TRUE(app.isShown("Panel_btn/Button_back"));

    app.tap("Panel_btn/Button_back");
    app.waitFor("Button_exit_to_lobby");
    app.tap("Button_exit_to_lobby");
    app.waitFor("Button_HeadBtn");
}

}  // namespace
