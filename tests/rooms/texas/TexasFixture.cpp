/*
 * Logs a player in to a scripted table server, opens the hold'em room and builds the messages that
 * the tests push into it. The constructor goes from model to connection to scene, and the builders
 * only return JSON until push() sends it. Seat -1 stands for a player who is not seated.
 */
#include "TexasFixture.h"

#include "net/CCTcpClient.h"
#include "rooms/texas/TexasRoom.h"

namespace {

constexpr int kGame = GAME_TEXAS;

}  // namespace

TexasFixture::TexasFixture() {
    // The model is shared by the whole program, so the values a test relies on are set anew here.
    // The server member is built before this body runs and already has its port.
    model.uid = kMe;
    model.gameId = kGame;
    model.money = 20000;
    model.venueConf.append(json::object(
        {{"vid", kGame - ROOM_ID_BASE}, {"ipaddr", ScriptedServer::kHost}, {"port", server.port()}}));
    CCTcpClient* client = CCTcpClient::getInstance(kGame);
    client->set_host_port(ScriptedServer::kHost, server.port());
    client->connect();
    // An ASSERT can't be used in a constructor because it returns a value, so a failed connection
    // is only recorded and the scene is still shown.
    EXPECT_TRUE(stage.waitUntil([&] { return server.isConnected(); }, 5));
    stage.show(TexasRoom::scene());
    stage.wait(0.5f);
}

void TexasFixture::push(const Json::Value& message, float seconds) {
    server.push(message);
    // The stage has to run for the message to be handled; checks made without this time would see
    // the old screen.
    stage.wait(seconds);
}

Json::Value TexasFixture::player(int uid, int seat, std::int64_t stake, int betting) {
    return json::object({{"uid", uid},
                         {"seatid", seat},
                         {"name", "Player" + std::to_string(uid)},
                         {"money", 50000},
                         {"stake", static_cast<double>(stake)},
                         {"betting", betting}});
}

Json::Value TexasFixture::tableInfo(int ownSeat, std::initializer_list<Json::Value> players, int state) {
    return json::object({{"cmd", 4006},
                         {"seatid", ownSeat},
                         {"players", json::array(players)},
                         {"pot_limit", -1},
                         {"small_blind", 50},
                         {"big_blind", 100},
                         {"small_buyin", 1000},
                         {"big_buyin", 20000},
                         {"state", state},
                         {"ready_timer_stamp", 5},
                         {"bet_timer_stamp", 15}});
}

Json::Value TexasFixture::sit(int ownSeat, std::initializer_list<Json::Value> players) {
    return json::object({{"cmd", 4080}, {"seatid", ownSeat}, {"players", json::array(players)}});
}

// Plays a hand's opening in the order the room needs: table, seats, start, blinds, own cards. The
// own record must be for seat 0, since that number is fixed in the messages. Seats 1 and 3 pay 50
// + 100, the total of 150.
void TexasFixture::seatAndDeal(const Json::Value& own, float settle) {
    push(tableInfo(-1, {player(20, 1), player(21, 3)}));
    push(sit(0, {own, player(20, 1), player(21, 3)}));
    push(json::object({{"cmd", 4015}, {"seatids", json::array({0, 1, 3})}}));
    push(json::object({{"cmd", 4009},
                       {"dealer", 0},
                       {"small_seatid", 1},
                       {"big_seatid", 3},
                       {"total_bet", 150},
                       {"seatids", json::array({0, 1, 3})}}));
    push(json::object({{"cmd", 4084}, {"holes", json::array({0x31, 0x21})}}), settle);
}

// The bet is what the player already has in, so a call costs minBet - bet. He must be at seat 0
// for the turn to be his.
void TexasFixture::ownTurn(std::int64_t minBet, std::int64_t minRaise, std::int64_t bet, std::int64_t stake) {
    push(json::object({{"cmd", 4010},
                       {"seatid", 0},
                       {"min_bet", static_cast<double>(minBet)},
                       {"min_raise", static_cast<double>(minRaise)},
                       {"max_raise", 100000},
                       {"bet", static_cast<double>(bet)},
                       {"stake", static_cast<double>(stake)},
                       {"total_bet", 150}}));
}
