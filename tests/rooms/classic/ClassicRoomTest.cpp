/*
 * Runs the classic room's real scene between a scripted server and a stage that taps and reads
 * nodes, and checks what the table draws, what it sends and what the game model holds afterwards.
 * A test usually enters, pushes a table state, deals a round, gives somebody the turn and then
 * pushes the message it is about. Messages speak of seats, node paths of views: with the own seat
 * at 2, seat 3 is view 1 and seat 0 is view 3. Many tests repeat one message with a member missing
 * or malformed and expect the last good value to stand. Time passes as the stage waits, so the
 * waits are part of what is tested.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/services/Vibration.h"
#include "lobby/GameHall.h"
#include "lobby/LoadTable.h"
#include "net/CCTcpClient.h"
#include "rooms/classic/ClassicPopups.h"
#include "rooms/classic/Room.h"
#include "rooms/common/Card.h"
#include "shop/PiggyLayer.h"
#include "social/FriendInviteLayer.h"
#include "social/FriendListPopup.h"
#include "social/UserInfo.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;

constexpr int kMe = 7;
constexpr int kAnn = 21;
constexpr int kBob = 22;
// The stake that the start of a round takes from each player dealt in: 10,000 chips become 9,900.
constexpr int kBoot = 100;
// The one command under which the client sends its chaal, show, see and side show reply; the
// action key tells them apart.
constexpr int kBetReq = 1004;

// Commands of the messages that the server pushes. The enum is unscoped, so its values pass as the
// plain int that message() takes; rarer commands, such as 4016 for a chat line, stand as numbers
// in the tests.
enum Cmd {
    kPlayerJoins = 4001,
    kPlayerLeaves = 4004,
    kTableInfo = 4006,
    kGameStart = 4009,
    kNextBet = 4010,
    kBetDone = 4011,
    kBetConfirmed = 4012,
    kGameEnd = 4014,
    kPreready = 4015,
    kSeatInfo = 4020,
    kGifts = 4021,
};

// Values of the action key, shared by the client's requests and by the server's reports and
// confirmations of them.
enum Action {
    kChaal = 2001,
    kShow = 2002,
    kSideShow = 2004,
    kSideShowReply = 2005,
    kSee = 2006,
    kPack = 2007
};

// The record of a player as a table state lists it and as a join message carries it: not betting,
// cards unseen, 10,000 chips. Tests overwrite single keys of it for other states.
Json::Value player(int seat, int uid, const char* name, std::int64_t money = 10000) {
    return json::object({{"uid", uid},
                         {"seatid", seat},
                         {"name", name},
                         {"avatar", "2"},
                         {"money", money},
                         {"see", 0},
                         {"betting", 0},
                         {"status", 0}});
}

// Builds a JSON list of numbers. It serves for lists of seats and, under keys such as holes and
// flop_cards, for lists of cards too.
Json::Value seats(std::initializer_list<int> ids) {
    Json::Value list = json::array();
    for (const int id : ids) list.append(id);
    return list;
}

// Takes the keys by value, so that a test can use the same object again, and sets the command
// last, over one the keys may hold.
Json::Value message(int cmd, Json::Value keys = json::object()) {
    keys["cmd"] = cmd;
    return keys;
}

// A classic table with the room's own game connection to a server that the test scripts.
class ClassicRoomTest : public testing::Test {
protected:
    // Brings the client to a logged-in room without a table state yet. What the room reads on
    // entering, such as the avatar or the switch of the strength meter, has to be in the model
    // before this call.
    void enter(int gameId = GAME_REGULAR) {
        model.uid = kMe;
        model.skey = "key";
        model.gameId = gameId;
        model.lastBootAmount = kBoot;  // no limits pop-up
        model.roomHelpShown = true;    // and no rules
        model.venueConf = json::array();
        // The venue's id is the game id less ROOM_ID_BASE; its entry leads to the scripted server,
        // where the client made below connects as well.
        model.venueConf.append(json::object(
            {{"vid", gameId - ROOM_ID_BASE}, {"ipaddr", ScriptedServer::kHost}, {"port", server.port()}}));
        // Connections are kept by game id, so this has to be the same id that the model names for
        // the room.
        CCTcpClient* client = CCTcpClient::getInstance(gameId);
        client->set_host_port(ScriptedServer::kHost, server.port());
        client->connect();
        stage.show(Room::scene());
        // The login request, 1001, shows that the room is up. On failure the macro returns from
        // enter() alone, so the test body still runs on.
        ASSERT_TRUE(stage.waitUntil([&] { return !server.received(1001).empty(); }, 2));
        // Drops the login, so that what the server has received later was sent because of the
        // test. A second 1001 then means a new login.
        server.clear();
    }

    // Each event is handled in a tick of its own, and a send leaves one too.
    void push(std::initializer_list<Json::Value> messages) {
        for (const Json::Value& each : messages) server.push(each);
        // One message takes 0.3 s of stage time and three take 0.5 s. Tests of delays and
        // countdowns have to add this to their own waits.
        stage.wait(0.1f * static_cast<float>(messages.size() + 2));
    }
    // The braces pick the overload for lists; without them the function would call itself without
    // end.
    void push(const Json::Value& one) { push({one}); }

    // Me at seat 2, so that seats and views differ; Ann and Bob after me.
    void sitDown(Json::Value players, Json::Value keys = json::object()) {
        // The amounts that many tests count on: a boot of 100, a chaal limit of 12,800, 20 s for a
        // turn and 10 s to answer a side show.
        Json::Value info = json::object({{"seatid", kMySeat},
                                         {"boot_amount", kBoot},
                                         {"cur_bet", kBoot},
                                         {"chaal_limit", 12800},
                                         {"bet_timer_stamp", 20},
                                         {"ready_timer_stamp", 5},
                                         {"sideshow_timer_stamp", 10},
                                         {"players", std::move(players)}});
        // Given keys replace the defaults or add to them, so a test can move the own seat or set a
        // state. A key cannot be taken out this way; tests that need one missing build the message
        // themselves.
        for (const std::string& key : keys.getMemberNames()) info[key] = keys[key];
        push(message(kTableInfo, std::move(info)));
    }
    // Places the three at views 0, 1 and 2: a view is the seat counted on from the own one around
    // five seats, so Bob's is 4 - 2 = 2. Seats 0 and 1 stay empty, at views 3 and 4.
    void sitDownWithAnnAndBob() {
        sitDown(json::array({player(kMySeat, kMe, "Me"), player(3, kAnn, "Ann"), player(4, kBob, "Bob")}));
    }

    // Deals to the three and waits until the cards are in the hands.
    void startRound() {
        // The preready message clears the last round from the table and names who takes part; the
        // start then takes the boot and sets off the deal.
        push({message(kPreready, json::object({{"seatids", seats({2, 3, 4})}})),
              message(kGameStart, json::object({{"seatids", seats({2, 3, 4})},
                                                {"cur_bet", kBoot},
                                                {"dealer", 4},
                                                {"total_bet", 3 * kBoot}}))});
        // The cards fly out one after another some time after the start, so the wait has to
        // outlast the whole deal before a test looks at hands or taps.
        stage.wait(4);
    }
    // Gives a seat the turn. The price is the stake that the bet button offers at first, before
    // the selector doubles or halves it.
    void turnOf(int seat, int price = kBoot) {
        push(message(kNextBet, json::object({{"seatid", seat}, {"en_bet_min", price}, {"total_bet", 300}})));
    }

    // Ann at seat 3 wins a show with a pair against the player's high card.
    static Json::Value annWinsWithAPair() {
        // The winner's record has status 0 and the loser's 2. The balance beside the seat, 10,200,
        // is the winner's and is paid when the end view comes, not when the message does.
        return message(
            kGameEnd, json::object({{"seatid", 3},
                                    {"card_type", HAND_PAIR},
                                    {"total_bet", 300},
                                    {"money", 10200},
                                    {"players",
                                     json::array({json::object({{"uid", kAnn}, {"seatid", 3}, {"status", 0}}),
                                                  json::object({{"uid", kMe},
                                                                {"seatid", kMySeat},
                                                                {"status", 2},
                                                                {"card_type", HAND_HIGH_CARD}})})}}));
    }
    // Takes a view, not a seat: Ann at seat 3 is read with 1 while the player sits at 2, and with
    // 3 while he has no seat.
    std::string nameAt(int view) const {
        return stage.text(fmt::format("FileNode_{}/Image_frame/Text_name", view));
    }
    // One of the cards at view 0, counted from 1 to 3. That view is another player's when the own
    // one is only watching.
    engine::Sprite* ownCard(int index) const {
        return stage.find<engine::Sprite>(
            fmt::format("FileNode_0/Image_frame/Node_card/Image_card{}", index));
    }
    engine::Slider* meter() const { return stage.find<engine::Slider>("Slider_meter"); }
    // The player's own balance in the bar, which is a label apart from the amount in the frame at
    // view 0. Tests compare both, since a wrong message could change either.
    std::string myMoney() const { return stage.text("Image_my_money_bg/Text_money"); }

    static constexpr int kMySeat = 2;

    // Members are destroyed in reverse order, so the stage with its scene goes before the server
    // and the API that the scene talks to.
    FakeApi api;
    ScriptedServer server;
    Stage stage;
    // The model that the room itself reads and writes, so a test sets up and checks the game
    // through the same object.
    GameModel& model = gameModel();
};

TEST_F(ClassicRoomTest, PlayersAreDrawnTurnedSoThatTheOwnSeatIsAtTheBottom) {
    enter();
    sitDownWithAnnAndBob();
    EXPECT_EQ(nameAt(0), "Me");
    EXPECT_EQ(nameAt(1), "Ann");
    EXPECT_EQ(nameAt(2), "Bob");
    // Nobody is at seat 0, which is view (0 - 2 + 5) % 5 = 3; an empty seat shows Image_null in
    // place of the frame.
    EXPECT_TRUE(stage.isShown("FileNode_3/Image_null"));
    EXPECT_EQ(model.money, 10000);

    push(message(kPlayerJoins, player(0, 30, "Cleo")));
    EXPECT_EQ(nameAt(3), "Cleo");
    // After Ann has gone her view turns empty while the others stay where they are: views depend
    // on the own seat and not on how many sit.
    push(message(kPlayerLeaves, json::object({{"uid", kAnn}, {"seatid", 3}})));
    EXPECT_TRUE(stage.showsText(formatText(tr("leave_the_room"), "Ann")));
    EXPECT_TRUE(stage.isShown("FileNode_1/Image_null"));
}

// A table state whose record of the player at a seat leaves his hands out keeps those the table knew; a
// newcomer at the seat keeps nothing.
TEST_F(ClassicRoomTest, ATableStateKeepsWhatARecordLeavesOutOfTheSamePlayer) {
    enter();
    Json::Value ann = player(3, kAnn, "Ann");
    // Only this first state tells the hands played; the two states in the loop leave them out.
    ann["total_board"] = 12;
    sitDown(json::array({player(kMySeat, kMe, "Me"), ann}));
    // The name and the seat are the same both times and only the uid differs, so it is the uid
    // that decides whether the 12 hands are kept or read as 0.
    for (const int uid : {kAnn, kBob}) {
        sitDown(json::array({player(kMySeat, kMe, "Me"), player(3, uid, "Ann")}));
        // The count is read from the player's card, which opens with a tap on the frame and has to
        // be closed before the next state comes.
        stage.tap("FileNode_1/Image_frame");
        stage.wait(1);
        EXPECT_EQ(stage.text("Text_hands_num"), GameModel::moneyShowAll(uid == kAnn ? 12 : 0, 1)) << uid;
        stage.pressBack();
        stage.wait(1);
    }
}

// A seat that the table does not have has no view: what a message says of it is skipped, and above all
// it never stands for the player's own seat.
TEST_F(ClassicRoomTest, SeatsOutsideTheTableChangeNothing) {
    enter();
    sitDownWithAnnAndBob();
    // Sets the model's count and the value to compare with in one go.
    const int playedBefore = model.totalBoard = 12;
    model.totalWin = 3;
    // One seat just below the table, the first one past its five and one far off, so that neither
    // a range check at one end nor an index taken as it stands would pass.
    for (const int seat : {-1, 5, 1000}) {
        // Amounts such as 1 and 5 and the name Ghost differ from what the table holds, so a
        // message taken for the own seat or for Ann's would show.
        push(
            {message(kPlayerJoins, player(seat, 30, "Ghost", 1)),
             message(kPlayerLeaves, json::object({{"uid", kAnn}, {"seatid", seat}})),
             message(kGifts,
                     json::object(
                         {{"seatid", seat}, {"gift_id", 1}, {"target_seatid", seats({seat})}, {"money", 1}})),
             message(kSeatInfo, json::object({{"seatid", seat}, {"money", 5}, {"type", 1}, {"value", 9}})),
             message(kNextBet, json::object({{"seatid", seat}, {"en_bet_min", 100}})),
             message(kBetDone, json::object({{"seatid", seat}, {"action", kChaal}, {"money", 1}})),
             message(kGameEnd,
                     json::object(
                         {{"seatid", seat},
                          {"money", 1},
                          {"players", json::array({json::object(
                                          {{"seatid", seat}, {"total_board", 1}, {"total_win", 1}})})}}))});
        // The end of a round is worked off some time after its message, so balance and counters
        // are compared only when that is over.
        stage.wait(3);
        EXPECT_EQ(nameAt(0), "Me") << seat;
        EXPECT_EQ(nameAt(1), "Ann") << seat;
        EXPECT_EQ(model.money, 10000) << seat;
        EXPECT_EQ(model.totalBoard, playedBefore) << seat;
        EXPECT_EQ(model.totalWin, 3) << seat;
    }
}

// A seat that is no number is no seat, not seat 0, and a balance that is no number is no balance: the
// player at seat 0 keeps his chips, counters and turn.
TEST_F(ClassicRoomTest, ASeatOrBalanceThatIsNoNumberChangesNothing) {
    enter();
    // The own seat is 0 here, because a value that is no number easily reads as 0 and would then
    // hit the player himself.
    sitDown(json::array({player(0, kMe, "Me"), player(3, kAnn, "Ann")}), json::object({{"seatid", 0}}));
    model.exp = 500;
    model.totalBoard = 12;
    model.piggyMoney = 40;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // A list cannot leave an element out, so the case of a missing value goes in as null.
        push(message(kPreready, json::object({{"seatids", json::array({bent.value_or(Json::Value())})}})));
        EXPECT_TRUE(stage.isShown("Image_wait_next")) << "the player is not in the round";
        // Makes a message whose seat is unreadable while its amounts are good; if the seat were
        // read as 0, they would land on the player.
        const auto at = [&](int cmd, Json::Value keys) {
            return message(cmd, with(std::move(keys), "seatid", bent));
        };
        // The opposite case: the seat is good or is not needed, and the balance is unreadable, so
        // a value of 0 would empty the player's purse.
        const auto paying = [&](int cmd, Json::Value keys) {
            return message(cmd, with(std::move(keys), "money", bent));
        };
        // Experience, hands played and the piggy's amount are all unreadable in the own result, so
        // each has to keep the number set above.
        Json::Value ownResult = with(json::object({{"uid", kMe}, {"seatid", 0}, {"status", 3}}), "exp", bent);
        ownResult = with(with(std::move(ownResult), "total_board", bent), "piggy_money", bent);
        // Messages with a bad seat come first and those with a bad balance after them, ending with
        // the end of the round, whose result needs the wait below.
        push({message(kGameStart, json::object({{"seatids", json::array({bent.value_or(Json::Value())})},
                                                {"cur_bet", kBoot}})),
              at(kNextBet, json::object({{"en_bet_min", kBoot}})),
              at(kBetDone, json::object({{"action", kChaal}, {"call_bet", kBoot}, {"money", 1}})),
              at(kGifts, json::object({{"gift_id", 1}, {"target_seatid", seats({3})}, {"money", 1}})),
              at(4022, json::object({{"uid", kAnn}, {"tip_money", 10}, {"money", 1}})),
              at(kSeatInfo, json::object({{"money", 5}, {"type", 1}, {"value", 9}})),
              paying(kBetDone, json::object({{"seatid", 0}, {"action", kChaal}, {"call_bet", kBoot}})),
              paying(kGifts, json::object({{"seatid", 0}, {"gift_id", 1}, {"target_seatid", seats({3})}})),
              paying(4022, json::object({{"seatid", 0}, {"uid", kMe}, {"tip_money", 10}})),
              paying(4027, json::object({{"flop_type", HAND_PAIR}, {"flop_state", 0}})),
              paying(kGameEnd, json::object({{"seatid", 0}, {"players", json::array({ownResult})}}))});
        EXPECT_FALSE(stage.isShown("Button_Blind")) << "not the player's turn";
        stage.wait(3);
        // The loop carries nothing over: every pass starts from and ends with the same numbers, so
        // a failure belongs to the value that the trace names.
        EXPECT_EQ(model.money, 10000);
        EXPECT_EQ(myMoney(), GameModel::moneyShowAll(10000));
        EXPECT_EQ(model.exp, 500);
        EXPECT_EQ(model.totalBoard, 12);
        EXPECT_EQ(model.piggyMoney, 40);
        EXPECT_EQ(nameAt(0), "Me");
    }
}

// An own result whose status cannot be read is neither a win nor a loss: no note and no piggy, only the
// new total.
TEST_F(ClassicRoomTest, AnOwnResultWithoutAStatusNamesNoOutcome) {
    enter();
    model.exp = 500;
    model.piggyMoney = 40;
    model.piggyOpen = 1;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // The gain shown in a note comes from these keys of the table state, 10 for a win and 2
        // for a loss, not from the player's record.
        sitDown(json::array({player(kMySeat, kMe, "Me"), player(3, kAnn, "Ann")}),
                json::object({{"win_exp", 10}, {"lose_exp", 2}}));
        startRound();
        // The record brings a new experience of 510 and a piggy of 90. The first is to be taken,
        // while the second belongs to an outcome and is not.
        const Json::Value own =
            with(json::object({{"uid", kMe}, {"seatid", kMySeat}, {"exp", 510}, {"piggy_money", 90}}),
                 "status", bent);
        push(message(kGameEnd, json::object({{"seatid", 3}, {"players", json::array({own})}})));
        // Long enough for the end view to come up, which is when a note would show.
        stage.wait(2.5f);
        EXPECT_FALSE(stage.showsText("EXP"));
        EXPECT_FALSE(stage.showsText("Gullak"));
        EXPECT_EQ(model.piggyMoney, 40);
        EXPECT_EQ(model.exp, 510);
        // Puts the experience back, since otherwise the next pass would find 510 already there and
        // prove nothing.
        model.exp = 500;
        stage.wait(3);
    }
}

// The round's gain shows even when the own record at the pack, or the end, leaves the total out; the
// player then keeps his experience.
TEST_F(ClassicRoomTest, APackOrAnEndWithoutTheTotalStillShowsTheGain) {
    enter();
    model.exp = 500;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // The own record in the table state lacks a readable experience as well, so that the 500
        // in the model is the only total there is.
        sitDown(json::array({with(player(kMySeat, kMe, "Me"), "exp", bent), player(3, kAnn, "Ann"),
                             player(4, kBob, "Bob")}),
                json::object({{"win_exp", 10}, {"lose_exp", 2}}));
        startRound();
        // The pack's message carries no experience at all; its note has to come from lose_exp, the
        // 2 given above.
        push(message(kBetDone, json::object({{"seatid", kMySeat}, {"action", kPack}, {"total_bet", 300}})));
        EXPECT_TRUE(stage.showsText("+2 EXP")) << "the pack's note";
        // The pack's note has to be gone before the second round, where the note of a win is
        // looked for.
        stage.wait(3);
        EXPECT_EQ(model.exp, 500);
        startRound();
        // Status 0 makes this a win, so the note names win_exp, 10, although the new total cannot
        // be read.
        const Json::Value own =
            with(json::object({{"uid", kMe}, {"seatid", kMySeat}, {"status", 0}}), "exp", bent);
        push(message(kGameEnd, json::object({{"seatid", kMySeat},
                                             {"card_type", HAND_PAIR},
                                             {"total_bet", 300},
                                             {"players", json::array({own})}})));
        stage.wait(2);
        EXPECT_TRUE(stage.showsText("+10 EXP")) << "the end's note";
        stage.wait(3);
        EXPECT_EQ(model.exp, 500);
    }
}

// The own pack counts the round once, with one note, however often it is told and whatever the table
// state of the same round says meanwhile; the next round counts again.
TEST_F(ClassicRoomTest, APackedRoundCountsOnce) {
    enter();
    // One mission for rounds played at this game, whose vid is the game id less TASK_VID_BASE. Its
    // cur_num is the counter that the test watches, and a missing one reads as 0.
    model.achConf = json::array({json::object(
        {{"vid", GAME_REGULAR - TASK_VID_BASE}, {"type", TASK_PLAY_ROUND}, {"is_get", 0}, {"num", 10}})});
    const auto rounds = [&] { return json::getInt(model.achConf[0], "cur_num"); };
    // Each table state carries lose_exp anew, so that a note that stays away is due to the
    // counting and not to a gain of 0.
    const auto seatedWith = [&](const Json::Value& me, Json::Value keys) {
        keys["lose_exp"] = 2;
        sitDown(json::array({me, player(3, kAnn, "Ann"), player(4, kBob, "Bob")}), std::move(keys));
    };
    const Json::Value pack = message(kBetDone, json::object({{"seatid", kMySeat}, {"action", kPack}}));
    // Two records for a table state in mid-round: one agrees with the pack, the other says that
    // the player is still in the round.
    Json::Value packed = player(kMySeat, kMe, "Me");
    packed["status"] = STATUS_PACKED;
    Json::Value betting = player(kMySeat, kMe, "Me");
    betting["betting"] = 1;
    betting["status"] = STATUS_IN_ROUND;
    struct Case {
        const char* between;
        std::optional<Json::Value> me;  // the own record of a table state of the round, if one comes
        bool counts;
    };
    // A state that shows him betting overrules the pack before it, so a further pack counts anew:
    // 2 rounds in place of 1. With no state, or one that shows him packed, the repeat is ignored.
    const Case cases[] = {{"nothing", std::nullopt, false},
                          {"a table state that shows him packed", packed, false},
                          {"a table state that shows him betting", betting, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.between);
        seatedWith(player(kMySeat, kMe, "Me"), json::object());
        startRound();
        // Set after the start, so that only what the packs do is counted.
        model.achConf[0]["cur_num"] = 0;
        push(pack);
        EXPECT_TRUE(stage.showsText("+2 EXP"));
        // The first note has to fade, or the check after the second pack would find it and take it
        // for a new one.
        stage.wait(3);
        // Sent with the game under way and the turn at Ann, as a player would get it on coming
        // back in mid-round.
        if (each.me) seatedWith(*each.me, json::object({{"state", TABLE_PLAYING}, {"cur_seat", 3}}));
        push(pack);
        EXPECT_EQ(rounds(), each.counts ? 2 : 1);
        EXPECT_EQ(stage.showsText("+2 EXP"), each.counts);
        stage.wait(3);
    }

    startRound();
    // The last part has an end that names the packed player as the winner. The round was counted
    // at the pack, so the counter stays at 1 and no second note comes.
    model.achConf[0]["cur_num"] = 0;
    push(pack);
    stage.wait(3);
    const Json::Value me = json::object({{"uid", kMe}, {"seatid", kMySeat}, {"status", STATUS_WON}});
    push(message(kGameEnd, json::object({{"seatid", kMySeat}, {"players", json::array({me})}})));
    stage.wait(2.2f);
    EXPECT_EQ(rounds(), 1) << "an end that has him win after all";
    EXPECT_FALSE(stage.showsText("EXP"));
}

// A table state without the own seat or balance keeps those the player has.
TEST_F(ClassicRoomTest, ATableInfoWithoutTheOwnSeatOrBalanceKeepsThem) {
    enter();
    sitDownWithAnnAndBob();
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // Made by hand rather than with sitDown, which would fill in seat 2 by itself. Cleo sits
        // at seat 0, so a seat read as 0 would turn the table and put her name at the bottom.
        push(message(
            kTableInfo,
            with(json::object({{"boot_amount", kBoot},
                               {"players", json::array({with(player(kMySeat, kMe, "Me"), "money", bent),
                                                        player(0, 30, "Cleo"), player(3, kAnn, "Ann")})}}),
                 "seatid", bent)));
        EXPECT_EQ(nameAt(0), "Me");
        EXPECT_EQ(nameAt(1), "Ann");
        // The balance is checked in the model and in the own frame, since a value read as 0 could
        // show in one of them alone.
        EXPECT_EQ(model.money, 10000);
        EXPECT_EQ(stage.text("FileNode_0/Image_frame/Image_betbg/Text_money"),
                  GameModel::moneyAutoShowAll(10000));
    }
}

// A reconnect's state or a turn that leaves the table's amounts out keeps the last ones: the limits
// shown, the stake offered and what the add button allows.
TEST_F(ClassicRoomTest, WhatATableStateOrATurnLeavesOutKeepsTheLastAmounts) {
    enter();
    Json::Value me = player(kMySeat, kMe, "Me");
    // The player has to be betting and on turn for the bet buttons to be there to read.
    me["betting"] = 1;
    const Json::Value players = json::array({me, player(3, kAnn, "Ann"), player(4, kBob, "Bob")});
    // With the defaults of sitDown this gives the table all its limits once; the states in the
    // loop then bring none that can be read.
    sitDown(players, json::object({{"max_blinds", 4}, {"pot_limit", 51200}}));
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // All five amounts are unreadable at once, while the turn is the player's, so the button
        // shows what the table remembers.
        push(message(kTableInfo,
                     with(json::object({{"seatid", kMySeat},
                                        {"state", TABLE_PLAYING},
                                        {"cur_seat", kMySeat},
                                        {"players", players}}),
                          {"boot_amount", "max_blinds", "chaal_limit", "pot_limit", "cur_bet"}, bent)));
        // In later passes a turn at 400 has gone before, yet the state offers 100 again: the
        // table's current bet is remembered apart from the price of a turn.
        EXPECT_EQ(stage.text("Button_Blind/Text_2"), GameModel::moneyAutoShowAll(kBoot));
        // Doubling 100 to 200 stays below the remembered limit of 12,800; a limit of 0 would
        // switch the button off.
        EXPECT_TRUE(stage.find<engine::Button>("Button_add")->isEnabled()) << "the chaal limit is not 0";

        // A good turn sets the price to 400, and the unreadable one after it has to leave that
        // price standing.
        turnOf(kMySeat, 400);
        push(message(kNextBet, with(json::object({{"seatid", kMySeat}}), {"en_bet_min", "total_bet"}, bent)));
        EXPECT_EQ(stage.text("Button_Blind/Text_2"), GameModel::moneyAutoShowAll(400));

        // The panel lists the boot, the most blinds, the chaal limit and the pot limit, in this
        // order.
        stage.tap("Button_info");
        stage.wait(1);
        EXPECT_EQ(stage.text("Text_value_1"), GameModel::moneyAutoShowAll(kBoot));
        EXPECT_EQ(stage.text("Text_value_2"), GameModel::moneyAutoShowAll(4));
        EXPECT_EQ(stage.text("Text_value_3"), GameModel::moneyAutoShowAll(12800));
        EXPECT_EQ(stage.text("Text_value_4"), GameModel::moneyAutoShowAll(51200));
        stage.tap("Button_ok");
        stage.wait(1);
    }
}

// A turn, dealer or crown that the message does not name is nobody's; a seat given as negative is
// still the player's own.
TEST_F(ClassicRoomTest, AMessageThatNamesNoSeatMarksNoSeat) {
    model.vibrate = 1;
    // The handler outlives the statement that sets it, so it shares the counter instead of
    // pointing to a local one.
    const auto vibrations = std::make_shared<int>(0);
    engine::setVibrationHandler([vibrations](float) { ++*vibrations; });
    enter();
    sitDownWithAnnAndBob();
    // Looks at view 0, where a seat misread as negative would put the ring, the dealer's mark or
    // the crown.
    const auto ownShows = [&](const char* part) {
        return stage.isShown(fmt::format("FileNode_0/Image_frame/{}", part));
    };
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // Ann gets the turn before the nameless one, and her turn must not make the player's phone
        // vibrate either.
        push({message(kGameStart, with(json::object({{"seatids", seats({2, 3, 4})}, {"cur_bet", kBoot}}),
                                       {"dealer", "crown_seatid"}, bent)),
              message(kNextBet, json::object({{"seatid", 3}, {"en_bet_min", kBoot}})),
              message(kNextBet, with(json::object({{"en_bet_min", kBoot}}), "seatid", bent))});
        EXPECT_FALSE(ownShows("Node_ProgressTimer"));
        EXPECT_FALSE(ownShows("Image_zhuang"));
        EXPECT_FALSE(ownShows("Image_crown"));
        EXPECT_EQ(*vibrations, 0);
    }
    // The counterpart to the loop: a readable -1 does mean the player, so the ring appears and the
    // phone vibrates once. This shows that the checks above could have failed.
    push(message(kNextBet, json::object({{"seatid", -1}, {"en_bet_min", kBoot}})));
    EXPECT_TRUE(ownShows("Node_ProgressTimer"));
    EXPECT_EQ(*vibrations, 1);
    // The handler is set for the whole engine, so an empty one is put back for whatever runs next.
    engine::setVibrationHandler({});
}

TEST_F(ClassicRoomTest, ATableInfoRedrawsEverySeat) {
    enter();
    sitDownWithAnnAndBob();
    // After a reconnect Bob has gone.
    sitDown(json::array({player(kMySeat, kMe, "Me"), player(3, kAnn, "Ann")}));
    EXPECT_EQ(nameAt(1), "Ann");
    // View 2 was Bob's. A state is the whole table, so a seat that it does not list is emptied.
    EXPECT_FALSE(stage.isShown("FileNode_2/Image_frame"));
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_null"));
}

TEST_F(ClassicRoomTest, ARoundIsBetSeenShownAndSettled) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    EXPECT_TRUE(ownCard(1)->isShown());
    // The start takes the boot from the balance by itself; no message with a balance has come
    // since the table state.
    EXPECT_EQ(model.money, 10000 - kBoot);

    turnOf(kMySeat);
    // The cards are unseen, so the button offers a blind bet; after the see below the next turn
    // makes it a chaal.
    EXPECT_EQ(stage.text("Button_Blind/Text_1"), tr("blind"));
    // Doubles the offered 100, which is why the request names a call_bet of 200.
    stage.tap("Button_add");
    stage.tap("Button_Blind");
    EXPECT_EQ(server.last(kBetReq),
              json::object({{"cmd", kBetReq}, {"uid", kMe}, {"action", kChaal}, {"call_bet", 2 * kBoot}}));
    // The new balance is the server's: 9,900 less the bet of 200. The report also ends the turn
    // and takes the buttons away.
    push(message(kBetDone, json::object({{"seatid", kMySeat},
                                         {"action", kChaal},
                                         {"call_bet", 200},
                                         {"see", 0},
                                         {"money", 9700},
                                         {"total_bet", 500}})));
    EXPECT_EQ(model.money, 9700);
    EXPECT_FALSE(stage.isShown("Button_Blind"));

    // With Bob out two players are left, which decides further down that a show is offered and not
    // a side show.
    push(message(kBetDone, json::object({{"seatid", 4}, {"action", kPack}, {"total_bet", 500}})));
    turnOf(kMySeat, 200);
    stage.tap("Button_see");
    EXPECT_EQ(server.last(kBetReq), json::object({{"cmd", kBetReq}, {"uid", kMe}, {"action", kSee}}));
    // The see is confirmed to the player alone, with his cards; they turn over in a short
    // animation, hence the wait.
    push(message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                              {"action", kSee},
                                              {"holes", seats({0x01, 0x11, 0x21})},
                                              {"card_type", HAND_TRAIL}})));
    stage.wait(1);
    EXPECT_EQ(ownCard(2)->picture(), cardPicture(0x11));
    turnOf(kMySeat, 400);
    EXPECT_EQ(stage.text("Button_Blind/Text_1"), tr("chaal"));

    ASSERT_TRUE(stage.isShown("Button_show")) << "two are left";
    EXPECT_FALSE(stage.isShown("Button_side_show"));
    stage.tap("Button_show");
    EXPECT_EQ(server.last(kBetReq), json::object({{"cmd", kBetReq}, {"uid", kMe}, {"action", kShow}}));
    // The report of a show brings the other hand in its seats list. Ann's cards appear in a node
    // of their own, apart from the one that cards are dealt to.
    push(message(
        kBetDone,
        json::object(
            {{"seatid", kMySeat},
             {"action", kShow},
             {"call_bet", 400},
             {"money", 9300},
             {"seats", json::array({json::object(
                           {{"seatid", 3}, {"betting", 1}, {"holes", seats({0x02, 0x13, 0x25})}})})}})));
    EXPECT_EQ(stage.find<engine::Sprite>("FileNode_1/Image_frame/Node_sho_card/Image_card3")->picture(),
              cardPicture(0x25));

    // The winner's balance is 9,300 plus the pot of 1,100, so 10,400.
    push(message(kGameEnd,
                 json::object({{"seatid", kMySeat},
                               {"card_type", HAND_TRAIL},
                               {"total_bet", 1100},
                               {"money", 10400},
                               {"players", json::array({json::object({{"uid", kMe},
                                                                      {"seatid", kMySeat},
                                                                      {"status", 0},
                                                                      {"total_board", 5},
                                                                      {"total_win", 2}}),
                                                        json::object({{"uid", kAnn},
                                                                      {"seatid", 3},
                                                                      {"status", 2},
                                                                      {"card_type", HAND_HIGH_CARD}})})}})));
    // The message alone changes nothing yet: right after it the balance is still what the show
    // left.
    EXPECT_EQ(model.money, 9300) << "the end shows after a while";
    stage.wait(2);
    EXPECT_EQ(model.money, 10400);
    EXPECT_EQ(model.totalWin, 2);
    EXPECT_TRUE(stage.showsText(formatText(tr("game_win_hand_message"), "Me", tr("trail"))));
}

// The cards go out a while after the start, to where the seats are drawn by then.
TEST_F(ClassicRoomTest, TheDealFindsTheSeatsWhereTheTableDrawsThemWhenItRuns) {
    enter();
    sitDownWithAnnAndBob();
    // A state that moves the player from seat 2 to seat 0, so that Ann changes from view 1 to view
    // 3 and Bob from view 2 to view 4.
    Json::Value info = json::object(
        {{"seatid", 0},
         {"players", json::array({player(0, kMe, "Me"), player(3, kAnn, "Ann"), player(4, kBob, "Bob")})}});
    // All three arrive within a few ticks, so the table is turned after the start has been read
    // and before the cards go out.
    push({message(kPreready, json::object({{"seatids", seats({2, 3, 4})}})),
          message(kGameStart, json::object({{"seatids", seats({0, 3, 4})}, {"cur_bet", kBoot}})),
          message(kTableInfo, std::move(info))});
    stage.wait(4);
    // The third card stands for the whole hand at a view.
    const auto dealt = [&](int view) {
        return stage.isShown(fmt::format("FileNode_{}/Image_frame/Node_card/Image_card3", view));
    };
    EXPECT_EQ(nameAt(3), "Ann");
    for (const int view : {0, 3, 4}) EXPECT_TRUE(dealt(view)) << view;
    // These are the views where Ann and Bob were drawn when the start came; cards there would mean
    // that the deal had fixed its targets too early.
    for (const int view : {1, 2}) EXPECT_FALSE(dealt(view)) << view;
}

// The selector only doubles or halves the stake; the word stays what the turn made it.
TEST_F(ClassicRoomTest, TheStakeSelectorKeepsTheWordOfTheTurn) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    turnOf(kMySeat);
    // The cards are seen in the middle of the turn, so the word on the button could change now. It
    // has to wait for the next turn.
    push(message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                              {"action", kSee},
                                              {"holes", seats({0x01, 0x11, 0x21})},
                                              {"card_type", HAND_TRAIL}})));
    stage.tap("Button_add");
    EXPECT_EQ(stage.text("Button_Blind/Text_1"), tr("blind"));
    EXPECT_EQ(stage.text("Button_Blind/Text_2"), GameModel::moneyAutoShowAll(2 * kBoot));
    // Halving goes back from 200 to the 100 that the turn asked for.
    stage.tap("Button_reduction");
    EXPECT_EQ(stage.text("Button_Blind/Text_1"), tr("blind"));
    EXPECT_EQ(stage.text("Button_Blind/Text_2"), GameModel::moneyAutoShowAll(kBoot));
    turnOf(kMySeat);
    EXPECT_EQ(stage.text("Button_Blind/Text_1"), tr("chaal"));
}

// A seat that empties keeps the name of its last player for what is still to come about him.
TEST_F(ClassicRoomTest, AWinnerWhoLeavesBeforeTheEndViewIsStillNamed) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    // The leave comes a tick after the end of the round, well before the end view, which then has
    // to name somebody who is no longer there.
    push({annWinsWithAPair(), message(kPlayerLeaves, json::object({{"uid", kAnn}, {"seatid", 3}}))});
    EXPECT_TRUE(stage.isShown("FileNode_1/Image_null"));
    stage.wait(2);
    EXPECT_TRUE(stage.showsText(formatText(tr("game_win_hand_message"), "Ann", tr("pair"))));
}

// The end view is for the winner who sat there when the round ended: a newcomer at his seat is neither
// named nor paid.
TEST_F(ClassicRoomTest, ANewcomerAtTheWinnersSeatBeforeTheEndViewWinsNothing) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    // Cleo takes the winner's seat before the end view. Her balance of 7,777 differs from the
    // 10,200 meant for Ann, so a payment to the wrong player would show.
    push({annWinsWithAPair(), message(kPlayerLeaves, json::object({{"uid", kAnn}, {"seatid", 3}})),
          message(kPlayerJoins, player(3, 23, "Cleo", 7777))});
    EXPECT_EQ(nameAt(1), "Cleo");
    stage.wait(2);
    EXPECT_TRUE(stage.showsText(formatText(tr("game_win_hand_message"), "Ann", tr("pair"))));
    // The effect belongs to the seat's frame, which is Cleo's by now, so it stays off although Ann
    // is named as the winner.
    EXPECT_FALSE(stage.isShown("FileNode_1/Image_frame/Image_win_effect"));
    EXPECT_EQ(stage.text("FileNode_1/Image_frame/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(7777));
}

TEST_F(ClassicRoomTest, TheOwnFrameHasTheOwnHeadBeforeTheTableState) {
    // Set before the room is entered. No table state is pushed in this test, so the picture can
    // come only from the model.
    model.avatar = 3;
    enter();
    EXPECT_EQ(stage.find<engine::Sprite>("FileNode_0/Image_frame/Image_head")->picture(),
              Utils::getAvatarUri(3));
}

// Another player's bubble: a text that wraps fills the wrap, a short one keeps a margin to its edge.
TEST_F(ClassicRoomTest, AChatBubbleIsAsWideAsItsTextOrTheWrap) {
    enter();
    sitDownWithAnnAndBob();
    // A line of 64 wide letters is longer than a row and wraps; the greeting is not.
    for (const std::string& text : {std::string(64, 'W'), std::string("Hi there")})
        push(message(4016, json::object({{"seatid", 3}, {"uid", kAnn}, {"name", "Ann"}, {"text", text}})));
    const auto* history = stage.find<engine::ListView>("ListView_left");
    ASSERT_EQ(history->itemCount(), 2);
    // Added to the width of the text on the side of the tail, in both cases.
    constexpr float kTailSide = 40;
    EXPECT_EQ(history->item(0)->descendant("Image_bg")->size().width, 940 + kTailSide);
    const auto* shortLine = history->item(1)->descendant<engine::Label>("Text_line");
    // The text's width is cut to a whole number, then 15 is added as margin and 40 for the tail: a
    // text 100.6 wide would get a bubble of 155.
    EXPECT_EQ(history->item(1)->descendant("Image_bg")->size().width,
              std::floor(shortLine->unwrappedWidth()) + 15 + kTailSide);
}

// A line whose seat is no number comes from no seat: least of all the player's own, where a line from
// below the table goes. Only the history has it.
TEST_F(ClassicRoomTest, AChatLineWhoseSeatIsNoNumberShowsNoBubble) {
    enter();
    sitDownWithAnnAndBob();
    const Json::Value line =
        message(4016, json::object({{"seatid", 3}, {"uid", kAnn}, {"name", "Ann"}, {"text", "Hi"}}));
    const auto historyRows = [&] { return stage.find<engine::ListView>("ListView_left")->itemCount(); };
    int rows = historyRows();
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        push(with(line, "seatid", bent));
        // The bubble could turn up at the view of any seat, so all five are looked at, not the
        // player's alone.
        for (int view = 0; view < 5; ++view)
            EXPECT_FALSE(stage.isShown(fmt::format("FileNode_{}/Image_frame/Image_chatBg", view))) << view;
        // The history grows by one row with each line, and the expected number grows with it.
        EXPECT_EQ(historyRows(), ++rows);
    }
    // A readable -1 does put the bubble at the own view, so the loop has looked at the right node.
    push(with(line, "seatid", Json::Value(-1)));
    EXPECT_TRUE(stage.isShown("FileNode_0/Image_frame/Image_chatBg"));
}

// The meter starts a while after the cards are seen, and a card turns a little later still: a reset in
// between must leave both alone.
TEST_F(ClassicRoomTest, AResetStopsTheMeterAndTheCardTurnsOfTheOldRound) {
    // Without this switch the meter would not start, and the test would pass for the wrong reason.
    model.handStrengthMeterOn = 1;
    enter();
    sitDownWithAnnAndBob();
    startRound();
    turnOf(kMySeat);
    const Json::Value seen = message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                                                  {"action", kSee},
                                                                  {"holes", seats({0x01, 0x11, 0x21})},
                                                                  {"card_type", HAND_TRAIL}}));
    push(seen);
    // The first round runs undisturbed: the meter appears and fills to its strongest value for a
    // trail, so a reset has something to clear.
    stage.wait(3);
    EXPECT_TRUE(meter()->isShown());
    EXPECT_EQ(meter()->value(), HoleCards::kStrongest);

    startRound();
    // The see starts the delays and the preready message of the next round follows a tick later,
    // before the meter is due.
    push({seen, message(kPreready, json::object({{"seatids", seats({2, 3, 4})}}))});
    stage.wait(3);
    EXPECT_EQ(meter()->value(), 0);
    EXPECT_FALSE(meter()->isVisible());
    // A card turn left over from the old round would lay its picture on a hand that is not dealt
    // yet.
    for (int index = 1; index <= 3; ++index) EXPECT_EQ(ownCard(index)->picture(), kCardBackPicture) << index;
}

// The meter is due 0.8 s after a see; a pack within that time leaves it hidden over the dimmed cards.
TEST_F(ClassicRoomTest, AMeterDueAfterAPackStaysHidden) {
    model.handStrengthMeterOn = 1;
    enter();
    sitDownWithAnnAndBob();
    startRound();
    turnOf(kMySeat);
    // The pack comes one tick after the see, far less than 0.8 s, so the meter is still waiting
    // when the cards are dimmed.
    push({message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                               {"action", kSee},
                                               {"holes", seats({0x01, 0x11, 0x21})},
                                               {"card_type", HAND_TRAIL}})),
          message(kBetDone, json::object({{"seatid", kMySeat}, {"action", kPack}}))});
    ASSERT_TRUE(stage.isShown("FileNode_0/Image_frame/Image_packed"));
    // Waits past the time when the meter would have started.
    stage.wait(2);
    EXPECT_FALSE(meter()->isVisible());
    EXPECT_EQ(meter()->value(), 0);
}

// The confirmation of a see is the player's own, whether or not it names his seat.
TEST_F(ClassicRoomTest, AnOwnSeeWithoutASeatNumberStillTurnsTheOwnCardsUp) {
    enter();
    sitDownWithAnnAndBob();
    // This list comes from noSeats() and not from kNoNumbers, since here the question is what does
    // not count as a seat.
    for (const auto& bent : noSeats()) {
        SCOPED_TRACE(describe(bent));
        startRound();
        // A new round lays the cards face down again, so that each pass sees them turn.
        ASSERT_EQ(ownCard(2)->picture(), kCardBackPicture);
        push(with(message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                                       {"action", kSee},
                                                       {"holes", seats({0x01, 0x11, 0x21})},
                                                       {"card_type", HAND_TRAIL}})),
                  "seatid", bent));
        stage.wait(1);
        EXPECT_EQ(ownCard(2)->picture(), cardPicture(0x11));
        EXPECT_EQ(stage.text("FileNode_0/Image_opt_bg/Text_1"), tr("seen"));
    }
}

// A confirmation from a seat the table does not have, however large its number, is ignored: it neither
// stands for the own seat nor sets the own balance.
TEST_F(ClassicRoomTest, AnOwnConfirmationFromASeatBeyondTheTableIsIgnored) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    // The first seat past the table, then 2^31 as a number and as text, then a large number in
    // exponent form. Cut down to 32 bits, 2^31 becomes negative, which would stand for the own
    // seat.
    for (const char* seat : {"5", "2147483648", R"("2147483648")", "1e10"}) {
        SCOPED_TRACE(seat);
        push(message(kBetConfirmed,
                     json::object({{"seatid", json::parse(seat).value()}, {"action", kShow}, {"money", 1}})));
        // The balance of 1 in the message must not be taken; the player keeps 9,900 after the
        // boot.
        EXPECT_EQ(model.money, 10000 - kBoot);
        EXPECT_EQ(myMoney(), GameModel::moneyShowAll(10000 - kBoot));
    }
}

// A player without a seat is in no round, whatever its list holds in place of a seat.
TEST_F(ClassicRoomTest, APlayerWithoutASeatWaitsForTheNextRound) {
    enter();
    sitDown(json::array({player(3, kAnn, "Ann"), player(4, kBob, "Bob")}), json::object({{"seatid", -1}}));
    // Null and false could be read as seat 0 and true as seat 1, and the -1 equals the player's
    // own missing seat. None of them may count as taking part.
    push(message(kPreready, json::object({{"seatids", json::parse("[null, true, false, -1, 3]").value()}})));
    EXPECT_TRUE(stage.isShown("Image_wait_next"));
}

// Without a seat the player waits with the notice alone: view 0 stays as its seat is, empty, or the seat of
// another player with his cards, whoever sat there before.
TEST_F(ClassicRoomTest, AWatchersWaitingViewLeavesViewZeroAsItsSeatIs) {
    enter();
    Json::Value cleo = player(0, 30, "Cleo", 7777);
    Json::Value ann = player(3, kAnn, "Ann");
    const auto preready = [](Json::Value seatIds) {
        return message(kPreready, json::object({{"seatids", std::move(seatIds)}}));
    };
    // What each case expects of view 0: whether somebody sits there and whether cards lie in front
    // of him. The messages in between are pushed one by one after the table state.
    struct Case {
        const char* seatZero;
        Json::Value players;
        std::vector<Json::Value> then;
        bool taken;
        bool cards;
    };
    // In these cases no round is running. The second sends the preready message twice, as a repeat
    // must not bring back the frame of the player who left.
    std::vector<Case> cases = {
        {"empty", json::array({ann}), {preready(seats({3}))}, false, false},
        {"left by Cleo",
         json::array({cleo, ann}),
         {message(kPlayerLeaves, json::object({{"uid", 30}, {"seatid", 0}})), preready(seats({3})),
          preready(seats({3}))},
         false,
         false},
        {"Cleo's, who plays the next round",
         json::array({cleo, ann}),
         {preready(seats({0, 3}))},
         true,
         false},
    };
    // A table state of a round that lists the player's record as not betting, while Cleo plays.
    cleo["betting"] = 1;
    // The cases above hold copies of the records, so changing them here affects the last case
    // alone.
    ann["betting"] = 1;
    // The player has a record at seat 4, yet the state gives him no seat, and his record is not
    // betting. The notice to wait must not hide Cleo's cards.
    cases.push_back(
        {"Cleo's, with her cards", json::array({cleo, ann, player(4, kMe, "Me")}), {}, true, true});

    for (const Case& each : cases) {
        SCOPED_TRACE(each.seatZero);
        // Without an own seat the table is not turned, so seat 0 is view 0.
        sitDown(each.players, json::object({{"seatid", -1}, {"state", each.cards ? TABLE_PLAYING : 0}}));
        for (const Json::Value& next : each.then) push(next);
        EXPECT_TRUE(stage.isShown("Image_wait_next"));
        EXPECT_EQ(stage.isShown("FileNode_0/Image_frame"), each.taken);
        EXPECT_EQ(stage.isShown("FileNode_0/Image_null"), !each.taken);
        if (each.taken) {
            EXPECT_EQ(nameAt(0), "Cleo");
        }
        EXPECT_EQ(stage.isShown("FileNode_0/Image_frame/Node_card/Image_card3"), each.cards);
        stage.shot(std::string("classic-watcher-") + (each.taken ? "taken" : "empty"));
    }
}

// A seat below the table stands for the player's own view only while he has one: for a watcher, whose view
// 0 is Cleo's, such a turn, dealer, crown, chat line or giver names nobody.
TEST_F(ClassicRoomTest, ANegativeSeatIsTheOwnViewOnlyWhileSeated) {
    enter();
    // View 0 is the player's while he sits and Cleo's while he watches, so the same check serves
    // both passes.
    const auto ownShows = [&](const char* part) {
        return stage.isShown(fmt::format("FileNode_0/Image_frame/{}", part));
    };
    const auto historyRows = [&] { return stage.find<engine::ListView>("ListView_left")->itemCount(); };
    // Sends a gift from seat -1 and finds it by its picture among the children of the panel. The
    // gift has not left its start when the push returns, so its position tells where the giver was
    // thought to be.
    const auto giftStart = [&]() -> std::optional<engine::Vec2> {
        push(message(kGifts, json::object({{"seatid", -1}, {"gift_id", 2}, {"target_seatid", seats({3})}})));
        for (engine::Node* child : stage.find("Panel_tip")->children()) {
            auto* gift = dynamic_cast<engine::Sprite*>(child);
            if (gift && gift->picture() == fx::giftPicture(2)) return gift->position();
        }
        return std::nullopt;
    };
    // The same messages run for a watcher and for a seated player, and seated is itself the value
    // expected of each check on view 0.
    for (const bool seated : {false, true}) {
        SCOPED_TRACE(seated ? "seated" : "watching");
        Json::Value players =
            json::array({player(0, 30, "Cleo"), player(3, kAnn, "Ann"), player(4, kBob, "Bob")});
        // With a seat at 2 the table turns, and Cleo moves from view 0 to view 3.
        if (seated) players.append(player(kMySeat, kMe, "Me"));
        sitDown(players, json::object({{"seatid", seated ? kMySeat : -1},
                                       {"state", TABLE_PLAYING},
                                       {"cur_seat", -1},
                                       {"dealer", -1}}));
        EXPECT_EQ(nameAt(0), seated ? "Me" : "Cleo");
        EXPECT_EQ(ownShows("Node_ProgressTimer"), seated) << "the table state's turn";
        EXPECT_EQ(ownShows("Image_zhuang"), seated) << "the table state's dealer";

        // Ann gets the turn before the one at -1, so that it can be seen to leave her even when
        // the next turn is nobody's.
        push({message(kPreready, json::object({{"seatids", seats({0, 2, 3, 4})}})),
              message(kGameStart, json::object({{"seatids", seats({0, 2, 3, 4})},
                                                {"cur_bet", kBoot},
                                                {"dealer", -1},
                                                {"crown_seatid", -1}})),
              message(kNextBet, json::object({{"seatid", 3}, {"en_bet_min", kBoot}})),
              message(kNextBet, json::object({{"seatid", -1}, {"en_bet_min", kBoot}}))});
        EXPECT_EQ(ownShows("Image_zhuang"), seated) << "the start's dealer";
        EXPECT_EQ(ownShows("Image_crown"), seated) << "the start's crown";
        EXPECT_EQ(ownShows("Node_ProgressTimer"), seated) << "the turn";
        // Ann at seat 3 is view 3 - 2 = 1 while the player sits, and view 3 while the table is not
        // turned.
        const int annsView = seated ? 1 : 3;
        EXPECT_FALSE(stage.isShown(fmt::format("FileNode_{}/Image_frame/Node_ProgressTimer", annsView)))
            << "the turn moved on";

        const int rows = historyRows();
        push(message(4016, json::object({{"seatid", -1}, {"uid", 40}, {"name", "Dan"}, {"text", "Hi"}})));
        EXPECT_EQ(ownShows("Image_chatBg"), seated) << "the chat line's bubble";
        EXPECT_EQ(historyRows(), rows + 1) << "the chat line is in the history all the same";

        const auto start = giftStart();
        ASSERT_TRUE(start);
        EXPECT_EQ(*start == stage.find("FileNode_0")->position(), seated) << "the gift's giver";
        // The gift has to be gone before the next pass, which would otherwise find it by the same
        // picture.
        stage.wait(3);
    }
}

// A table state that leaves the player without a seat of the table leaves him no view either: what
// happens at view 0 is the player's there, Cleo's, and never touches the own balance, experience, counts,
// missions or buttons.
TEST_F(ClassicRoomTest, APlayerWithoutASeatOwnsNoView) {
    enter();
    model.vibrate = 1;
    // The handler may still be set when this body ends, so it keeps the counter alive by sharing
    // it.
    const auto vibrations = std::make_shared<int>(0);
    engine::setVibrationHandler([vibrations](float) { ++*vibrations; });
    // Builds the list anew for every comparison. The missions start without a counter, so even one
    // that was written once would make the lists differ.
    const auto missions = [&] {
        Json::Value list = json::array();
        for (const int type : {TASK_PLAY_ROUND, TASK_WIN_ROUND, TASK_BET_CHIPS})
            list.append(json::object({{"vid", GAME_REGULAR - TASK_VID_BASE}, {"type", type}, {"num", 1000}}));
        return list;
    };
    // A seat below the table, the first one past it and one beyond the range of int: in each case
    // the player is left without a seat.
    for (const char* noSeat : {"-1", "5", "2147483648"}) {
        SCOPED_TRACE(noSeat);
        model.money = 5000;
        model.exp = 40;
        model.totalBoard = model.totalWin = 3;
        model.achConf = missions();
        // The gains are given so that a note about experience would have something to show if it
        // came. No turn is named, which must not be taken for the player's.
        sitDown(json::array({player(0, 30, "Cleo"), player(3, kAnn, "Ann")}),
                json::object({{"seatid", json::parse(noSeat).value()},
                              {"lose_exp", 2},
                              {"win_exp", 10},
                              {"state", TABLE_PLAYING}}));
        EXPECT_EQ(nameAt(0), "Cleo");
        EXPECT_FALSE(stage.isShown("Button_pack")) << "the turn of nobody is not his";
        // The balance in the bar is kept as it stands now and compared after both rounds.
        const std::string bar = myMoney();

        // Cleo plays two rounds at view 0: in the first she packs, in the second she wins. These
        // are the two ways in which a round is settled for a player.
        for (const bool cleoWins : {false, true}) {
            push({message(kPreready, json::object({{"seatids", seats({0, 3})}})),
                  message(kGameStart, json::object({{"seatids", seats({0, 3})}, {"cur_bet", kBoot}}))});
            stage.wait(3);
            // Her boot is taken at her own view. The chaal report below brings her back to 10,000,
            // so the second round starts from the same amount.
            EXPECT_EQ(stage.text("FileNode_0/Image_frame/Image_betbg/Text_money"),
                      GameModel::moneyAutoShowAll(10000 - kBoot));
            turnOf(0);
            EXPECT_FALSE(stage.isShown("Button_pack"));
            EXPECT_FALSE(stage.isShown("Button_Blind"));
            push(message(
                kBetDone,
                json::object({{"seatid", 0}, {"action", kChaal}, {"call_bet", kBoot}, {"money", 10000}})));
            EXPECT_EQ(stage.text("FileNode_0/Image_frame/Image_betbg/Text_money"),
                      GameModel::moneyAutoShowAll(10000));
            if (cleoWins) {
                // Her counts of 9 differ from the player's 3 and would show if they were written
                // to the model.
                const Json::Value cleo = json::object(
                    {{"uid", 30}, {"seatid", 0}, {"status", 0}, {"total_board", 9}, {"total_win", 9}});
                push(message(kGameEnd, json::object({{"seatid", 0},
                                                     {"money", 10100},
                                                     {"total_bet", 300},
                                                     {"players", json::array({cleo})}})));
            } else {
                push(message(kBetDone, json::object({{"seatid", 0}, {"action", kPack}, {"total_board", 9}})));
            }
            EXPECT_FALSE(stage.showsText("EXP"));
            stage.wait(3);
        }
        // What is paid at the end belongs to the winner at view 0, so her frame shows 10,100 while
        // the player's balance stays at 5,000.
        EXPECT_EQ(stage.text("FileNode_0/Image_frame/Image_betbg/Text_money"),
                  GameModel::moneyAutoShowAll(10100));
        EXPECT_EQ(model.money, 5000);
        EXPECT_EQ(myMoney(), bar);
        EXPECT_EQ(model.exp, 40);
        EXPECT_EQ(model.totalBoard, 3);
        EXPECT_EQ(model.totalWin, 3);
        EXPECT_EQ(model.achConf, missions());
        EXPECT_EQ(*vibrations, 0);
    }
}

// At a joker table the first card of the own hand stands for the joker: its picture while the hand is
// unseen, the joker's face once it is seen.
TEST_F(ClassicRoomTest, ATableInfoShowsTheJokerPictureOnlyOnAnUnseenHand) {
    enter(GAME_JOKER);
    Json::Value me = player(kMySeat, kMe, "Me");
    me["betting"] = 1;
    const Json::Value round = json::object({{"state", TABLE_PLAYING}, {"cur_seat", 3}});
    // Betting but unseen: the first card shows the joker's picture as a sign of the table,
    // although no card has been told.
    sitDown(json::array({me, player(3, kAnn, "Ann")}), round);
    EXPECT_EQ(ownCard(1)->picture(), cardPicture(Card::kJoker));

    me["see"] = 1;
    me["holes"] = seats({0x05, 0x15, 0x2d});
    me["joker_card"] = 0x2c;
    sitDown(json::array({me, player(3, kAnn, "Ann")}), round);
    // Right after the state the hand still lies face down; it is turned by the animation that the
    // wait covers.
    EXPECT_EQ(ownCard(1)->picture(), kCardBackPicture);
    stage.wait(2);
    // The first place shows joker_card, 0x2c, in place of the 0x05 from the hand, while the third
    // shows the hand's own 0x2d.
    EXPECT_EQ(ownCard(1)->picture(), cardPicture(0x2c));
    EXPECT_EQ(ownCard(3)->picture(), cardPicture(0x2d));
}

TEST_F(ClassicRoomTest, ASecondSideShowReplacesTheFirstAndAnswersOnce) {
    enter();
    sitDown(json::array(
        {player(kMySeat, kMe, "Me"), player(3, kAnn, "Ann"), player(4, kBob, "Bob"), player(0, 30, "Cleo")}));
    // Seats 3 and 4 ask in the same way, so only the name and the time in the pop-up tell the two
    // requests apart.
    const auto ask = [&](int seat) {
        push(message(kBetDone, json::object({{"seatid", seat},
                                             {"action", kSideShow},
                                             {"target_seatid", kMySeat},
                                             {"call_bet", 200},
                                             {"money", 5000}})));
    };
    ask(3);
    stage.wait(4);
    // About 4.3 s of the table's 10 s have gone, counting the push.
    EXPECT_EQ(stage.text("Text_time"), "6s");
    ask(4);
    stage.wait(1);
    // The second request closes the first pop-up and starts its own countdown: 9 s are left after
    // about 1.3 s, where the old one would be near 4.
    EXPECT_EQ(stage.count("Button_yes"), 1);
    EXPECT_EQ(stage.text("Text_name"), "Bob");
    EXPECT_EQ(stage.text("Text_time"), "9s");

    server.clear();
    stage.tap("Button_yes");
    stage.wait(1);
    EXPECT_THAT(server.received(kBetReq),
                ElementsAre(json::object(
                    {{"cmd", kBetReq}, {"uid", kMe}, {"action", kSideShowReply}, {"accept", 1}})));
    EXPECT_EQ(stage.count("Button_yes"), 0);
    // Longer than the whole countdown, so a timer that went on after the answer would have sent a
    // refusal by now.
    stage.wait(12);
    EXPECT_EQ(server.received(kBetReq).size(), 1U) << "the closed countdown answers no more";
}

TEST_F(ClassicRoomTest, AnUnansweredSideShowIsRefused) {
    enter();
    sitDownWithAnnAndBob();
    push(message(kBetDone, json::object({{"seatid", 3}, {"action", kSideShow}, {"target_seatid", kMySeat}})));
    // The 10 s run out without a tap, and the pop-up itself sends the refusal and closes.
    stage.wait(12);
    EXPECT_EQ(server.last(kBetReq)["accept"], 0);
    EXPECT_EQ(stage.count("Button_yes"), 0);
}

// A side show that names no other party still shows what is the asker's or the answer's alone, and so
// does the confirmation of the own request.
TEST_F(ClassicRoomTest, ASideShowWithoutATargetStillShowsItsOwnHalf) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    // The effect in a frame marks the parties of a side show that is still open.
    const auto spinning = [&](int view) {
        return stage.isShown(fmt::format("FileNode_{}/Image_frame/Image_effect", view));
    };
    for (const auto& bent : noSeats()) {
        SCOPED_TRACE(describe(bent));
        turnOf(kMySeat);
        // The player's own request without a readable target: his balance, word and effect are
        // known all the same, and his buttons go as the turn is over.
        push(with(message(kBetDone, json::object({{"seatid", kMySeat},
                                                  {"action", kSideShow},
                                                  {"call_bet", kBoot},
                                                  {"money", 4321},
                                                  {"total_bet", 400}})),
                  "target_seatid", bent));
        EXPECT_EQ(model.money, 4321);
        EXPECT_EQ(stage.text("FileNode_0/Image_opt_bg/Text_1"), tr("s_show"));
        EXPECT_TRUE(spinning(0));
        EXPECT_FALSE(stage.isShown("Button_pack"));

        // A complete side show between Ann and Bob, so that the answer below has two effects to
        // stop.
        push(message(kBetDone, json::object({{"seatid", 3}, {"action", kSideShow}, {"target_seatid", 4}})));
        ASSERT_TRUE(spinning(1) && spinning(2));
        // Ann's answer does not say whose request it was. The refusal is still announced in her
        // name, and the effects end at all three views.
        push(with(message(kBetDone, json::object({{"seatid", 3}, {"action", kSideShowReply}, {"accept", 0}})),
                  "target_seatid", bent));
        EXPECT_TRUE(stage.showsText(formatText(tr("game_side_show_deny"), "Ann")));
        for (const int view : {0, 1, 2}) EXPECT_FALSE(spinning(view)) << view;
        EXPECT_FALSE(stage.isShown("FileNode_1/Image_frame/Image_see"));

        // A confirmation goes to the asker alone, so its balance is the player's, and no pop-up
        // with an answer to give may open.
        push(with(message(kBetConfirmed,
                          json::object({{"seatid", kMySeat}, {"action", kSideShow}, {"money", 4000}})),
                  "target_seatid", bent));
        EXPECT_EQ(model.money, 4000) << "the own confirmation";
        EXPECT_TRUE(spinning(0)) << "the own confirmation";
        for (const int view : {1, 2}) EXPECT_FALSE(spinning(view)) << view;
        EXPECT_EQ(stage.count("Button_yes"), 0);
        stage.wait(3);
    }
}

// A bet's member that cannot be read stands for nothing: a chaal that does not say whether it was seen is
// as the seat's record knows it, an answer to a side show without a readable verdict shows none, and a seen
// hand without a readable joker keeps the joker's picture.
TEST_F(ClassicRoomTest, ABetsMemberThatCannotBeReadStandsForNothing) {
    enter(GAME_JOKER);
    sitDownWithAnnAndBob();
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        startRound();
        // Ann sees her cards before she bets. The bet does not tell it in a readable way, so the
        // word comes from her record: chaal, not blind.
        push({message(kBetDone, json::object({{"seatid", 3}, {"action", kSee}})),
              with(message(kBetDone, json::object({{"seatid", 3}, {"action", kChaal}, {"call_bet", 200}})),
                   "see", bent)});
        EXPECT_EQ(stage.text("FileNode_1/Image_opt_bg/Text_1"), tr("chaal"));

        push(with(message(kBetConfirmed, json::object({{"seatid", kMySeat},
                                                       {"action", kSee},
                                                       {"holes", seats({0x05, 0x15, 0x2d})},
                                                       {"card_type", HAND_PAIR}})),
                  "joker_card", bent));
        stage.wait(2);
        // Without a readable joker the first place keeps the table's picture; it shows neither the
        // hand's 0x05 nor a card made from a 0.
        EXPECT_EQ(ownCard(1)->picture(), cardPicture(Card::kJoker));
        EXPECT_EQ(ownCard(3)->picture(), cardPicture(0x2d));

        stage.wait(3);
        // Bob's answer has no readable verdict, so neither a refusal nor a winner may be
        // announced.
        push(with(message(kBetDone,
                          json::object({{"seatid", 4}, {"action", kSideShowReply}, {"target_seatid", 3}})),
                  "accept", bent));
        EXPECT_FALSE(stage.showsText(formatText(tr("game_side_show_deny"), "Bob")));
        EXPECT_FALSE(stage.showsText(formatText(tr("game_side_show_win"), "Bob")));
    }
}

// The result of a side show comes under a key with a blank at its end.
TEST_F(ClassicRoomTest, TheSideShowResultIsReadFromItsOwnKey) {
    enter();
    sitDownWithAnnAndBob();
    // The name of the key is the parameter: the value is 1 both times, and what changes is whether
    // the room finds it.
    const auto reply = [&](const char* key) {
        push(message(
            kBetDone,
            json::object(
                {{"seatid", 3}, {"action", kSideShowReply}, {"target_seatid", 4}, {"accept", 1}, {key, 1}})));
    };
    // Read from its own key, the 1 makes the target at seat 4 the winner, which is Bob.
    reply("status ");
    EXPECT_TRUE(stage.showsText(formatText(tr("game_side_show_win"), "Bob")));
    stage.wait(5);
    // Without the blank the value is not found, and the same message names Ann, who sits at seat
    // 3.
    reply("status");
    EXPECT_TRUE(stage.showsText(formatText(tr("game_side_show_win"), "Ann")));
}

TEST_F(ClassicRoomTest, DoublingTheLargestStakeDoesNotOverflow) {
    enter();
    // More than the doubled stake of 4,000,000,000, so that the balance does not limit the bet.
    const std::int64_t rich = 10'000'000'000;
    Json::Value me = player(kMySeat, kMe, "Me", rich);
    me["betting"] = 1;
    me["see"] = 1;
    sitDown(
        json::array({me, player(3, kAnn, "Ann"), player(4, kBob, "Bob")}),
        json::object(
            {{"chaal_limit", std::numeric_limits<int>::max()}, {"state", TABLE_PLAYING}, {"cur_seat", 3}}));
    // The price is below the limit of 2,147,483,647, so one doubling is allowed. Its result no
    // longer fits an int, hence the 64-bit read at the end.
    turnOf(kMySeat, 2'000'000'000);
    stage.tap("Button_add");
    stage.tap("Button_Blind");
    EXPECT_EQ(server.last(kBetReq)["call_bet"].asInt64(), 4'000'000'000);
}

// A boot from the far end of the range takes the balance to the end of the range, not around it.
TEST_F(ClassicRoomTest, ABootFromTheEndOfTheRangeStopsTheBalanceAtItsEnd) {
    enter();
    sitDownWithAnnAndBob();
    // Taking the smallest 64-bit value from 10,000 would give 10,000 + 2^63, which is past the
    // largest one, 2^63 - 1. The balance has to stop there and not turn negative.
    push(message(kGameStart,
                 json::object({{"seatids", seats({2, 3, 4})},
                               {"cur_bet", Json::Int64{std::numeric_limits<std::int64_t>::min()}}})));
    EXPECT_EQ(model.money, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(myMoney(), GameModel::moneyShowAll(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(ClassicRoomTest, TheServerEndsTheStay) {
    enter();
    sitDownWithAnnAndBob();
    // Type 1 sends the player to the hall with a notice. The summary of -250.7 loses its fraction
    // towards zero and becomes -250, not -251.
    push(message(kPlayerLeaves, json::object({{"uid", kMe}, {"type", 1}, {"single_summary", -250.7}})));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("too long no operatione."));
    EXPECT_EQ(model.singleSummary, -250);
    EXPECT_TRUE(stage.waitUntil([&] { return stage.find<GameHall>() != nullptr; }, 3));
}

TEST_F(ClassicRoomTest, AReloadKeepsTheConnectionAndTheBoot) {
    enter();
    // enter() has set the boot to the table's own to keep the limits away. With 0 the boot of 100
    // is new, and the pop-up opens.
    model.lastBootAmount = 0;
    sitDownWithAnnAndBob();
    stage.wait(1);  // the limits, for a table whose boot is new
    EXPECT_TRUE(stage.isShown("Text_value_1"));
    stage.tap("Button_ok");

    // Type 2 loads the room again in place of leaving it.
    push(message(kPlayerLeaves, json::object({{"uid", kMe}, {"type", 2}})));
    stage.wait(1);
    EXPECT_EQ(model.lastBootAmount, kBoot);
    // The new room gets the table state over the old connection. Its boot is the remembered one,
    // so the limits do not open a second time.
    sitDownWithAnnAndBob();
    stage.wait(1);
    EXPECT_EQ(nameAt(1), "Ann") << "the new room reads on";
    EXPECT_FALSE(stage.isShown("Text_value_1"));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ClassicRoomTest, AnInvitationMovesThroughTheRoomEntry) {
    enter();
    // The game that the invitation leads to. The model has it before the server confirms the
    // leave, and the leave of type 4 then moves the player there.
    model.inviteMode = GAME_JOKER;
    model.singleSummary = 0;
    push(message(kPlayerLeaves, json::object({{"uid", kMe}, {"type", 4}, {"single_summary", 9}})));
    stage.wait(0.5f);
    EXPECT_EQ(model.gameId, GAME_JOKER);
    EXPECT_EQ(model.roomEnterMode, ROOM_ENTER_INVITE);
    // The summary of 9 in the message is not taken over for such a move.
    EXPECT_EQ(model.singleSummary, 0);
    EXPECT_TRUE(stage.find<LoadTable>());
}

TEST_F(ClassicRoomTest, ALostConnectionIsLoggedInAgainWithTheKeyAlone) {
    enter();
    // The login of enter() has been cleared, so the request awaited here can come only from the
    // new connection.
    server.drop();
    ASSERT_TRUE(stage.waitUntil([&] { return !server.received(1001).empty(); }, 3));
    // The whole request is compared: it carries the user and the key and no further member.
    EXPECT_THAT(server.received(1001),
                ElementsAre(json::object({{"cmd", 1001}, {"uid", kMe}, {"skey", "key"}})));
}

TEST_F(ClassicRoomTest, TheTwoRulesPopUpsShareOnePlace) {
    enter(GAME_HUKAM);
    // A second start returns the pop-up that is open, while the start of the other kind returns
    // null as long as the place is taken.
    RoomHelplayer* rules = RoomHelplayer::startRoomHelplayer();
    ASSERT_TRUE(rules);
    EXPECT_EQ(RoomHelplayer::startRoomHelplayer(), rules);
    EXPECT_EQ(RoomHelpInfolayer::startRoomHelpInfolayer(), nullptr);
    rules->removeFromParent();
    // The place is free again only after the step that follows the removal.
    stage.step();
    EXPECT_TRUE(RoomHelpInfolayer::startRoomHelpInfolayer());
    EXPECT_EQ(RoomHelplayer::startRoomHelplayer(), nullptr);
}

TEST_F(ClassicRoomTest, AShortPayoutListReadsAsNoPayout) {
    // The ratios are in tenths, so 15 reads as 1.5 and 30 as 3. The list has two entries where the
    // rules show at least six rows.
    model.flopConf =
        json::array({json::object({{"reward_ratio", 15}}), json::object({{"reward_ratio", 30}})});
    enter();
    sitDownWithAnnAndBob();
    stage.tap("Button_flopcard");
    stage.wait(1);
    EXPECT_TRUE(stage.showsText(formatText(tr("flop_card_rules_1"), "1.5")));
    EXPECT_TRUE(stage.showsText(formatText(tr("flop_card_rules_2"), "3")));
    EXPECT_TRUE(stage.showsText(formatText(tr("flop_card_rules_6"), "0")));
    // Reading past the end of a JSON list that is not const adds entries to it, so the size is
    // checked to have stayed at 2.
    EXPECT_EQ(model.flopConf.size(), 2U);
}

TEST_F(ClassicRoomTest, SeatsAndButtonsOpenTheirPanels) {
    model.piggyOpen = 1;
    enter();
    sitDownWithAnnAndBob();
    stage.tap("Button_piggy");
    stage.wait(1);
    EXPECT_TRUE(stage.isShown("Text_piggy_money"));
    EXPECT_TRUE(stage.find<PiggyMiniLayer>());
    stage.tapAt({100, 1000});
    stage.wait(1);

    // A tap on a taken seat opens its player's card, while a tap on an empty one below opens the
    // invitation.
    stage.tap("FileNode_1/Image_frame");
    stage.wait(1);
    ASSERT_TRUE(stage.find<UserInfo>());
    EXPECT_TRUE(stage.showsText("Ann"));
    stage.pressBack();
    stage.wait(1);

    stage.tap("FileNode_3/Image_null");
    stage.wait(1);
    EXPECT_TRUE(stage.find<FriendInviteLayer>());
}

TEST_F(ClassicRoomTest, TheFriendListsTakeEveryTapFromTheMomentTheyOpen) {
    // With this switch on, an empty seat opens the list of friends in place of the invitation
    // layer.
    model.friendOpen = 1;
    enter();
    sitDownWithAnnAndBob();
    // The points are worked out before a pop-up opens. Taps then go by position, so they reach
    // whatever lies on top there.
    const auto centreOf = [&](std::string_view path) {
        engine::Node* node = stage.find(path);
        return node->toScreen(node->size().center());
    };
    const engine::Vec2 annsSeat = centreOf("FileNode_1/Image_frame");
    const engine::Vec2 chat = centreOf("Button_chat");
    for (const char* opener : {"FileNode_3/Image_null", "Panel_btn/Button_friend"}) {
        // Before the pop-up has sprung open and its backdrop has come in, and once it is open. A tap
        // beside the friends dialog closes it, so each tap has a pop-up of its own.
        for (const float settle : {0.0f, 1.0f}) {
            for (const engine::Vec2 point : {chat, annsSeat}) {
                stage.tap(opener);
                stage.wait(settle);
                // The list may still be on its way when the pop-up is tapped; a waiting request is
                // answered with no friends.
                if (api.isHeld("FriendsList")) api.answer("FriendsList", json::array());
                ASSERT_TRUE(stage.find<FriendListPopup>()) << opener;
                stage.tapAt(point);
                // Text_remaining belongs to the chat and UserInfo to a seat: either one would mean
                // that the tap had gone through to the table.
                EXPECT_FALSE(stage.isShown("Text_remaining")) << opener << ": the table's chat opened";
                EXPECT_FALSE(stage.find<UserInfo>()) << opener << ": a player's card opened";
                stage.wait(1);
                // A tap beside the dialog may have closed it already, so the button is used only
                // if it is still there.
                if (stage.find<FriendListPopup>()) stage.tap("Button_close");
            }
        }
    }
}

TEST_F(ClassicRoomTest, ChatGiftsAndTipsGoToTheTableAndComeBack) {
    model.giftsConf =
        json::array({json::object({{"id", 4}, {"price", 100}}), json::object({{"id", 5}, {"price", 200}})});
    enter();
    sitDownWithAnnAndBob();
    stage.tap("Button_chat");
    stage.wait(1);
    stage.type("Image_inputbg", "Hello all");
    stage.tap("Image_to");
    EXPECT_EQ(server.last(1005), json::object({{"cmd", 1005}, {"uid", kMe}, {"text", "Hello all"}}));
    stage.tap("Button_close");
    stage.wait(1);

    push(message(4016, json::object({{"seatid", 3}, {"uid", kAnn}, {"name", "Ann"}, {"text", "Hi there"}})));
    EXPECT_TRUE(stage.isShown("FileNode_1/Image_frame/Image_chatBg"));
    EXPECT_TRUE(stage.showsText("Hi there"));
    // Nothing is expected of an unknown face but that the room goes on, which the steps after it
    // show.
    push(message(4017, json::object({{"seatid", 3}, {"uid", kAnn}, {"faceid", 21}})));  // no such face

    stage.tap("FileNode_1/Image_frame/Button_gift");
    stage.wait(1);
    // The request still names Ann's seat as the target; the choice to give to all goes in a key of
    // its own.
    stage.tap("sendToAll");
    stage.tap(stage.find<engine::ListView>("ListView_right")->item(0)->descendant("Image_gift"));
    EXPECT_EQ(server.last(1011),
              json::object({{"cmd", 1011}, {"uid", kMe}, {"target_seatid", 3}, {"gift_id", 4}, {"all", 1}}));
    stage.wait(1);

    stage.tap("Button_tip");
    EXPECT_EQ(server.last(1012), json::object({{"cmd", 1012}, {"uid", kMe}}));
    // The answer to a tip names the giver. Here it is Ann, so the thanks and the new balance of
    // 9,000 go to her and not to the player who tapped.
    push(message(
        4022,
        json::object({{"seatid", 3}, {"uid", kAnn}, {"name", "Ann"}, {"tip_money", 100}, {"money", 9000}})));
    EXPECT_TRUE(stage.showsText(formatText(tr("tip_thanks_one"), "Ann")));
    EXPECT_EQ(stage.text("FileNode_1/Image_frame/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(9000));
}

// A seat named twice gets two gifts; a seat that the table does not have gets none.
TEST_F(ClassicRoomTest, AGiftFliesToEveryTargetInTurn) {
    enter();
    sitDownWithAnnAndBob();
    // The scene may hold glows of its own, so only those that are added count.
    const int before = stage.count("Image_glow");
    // Seat 4 gets two gifts and the own seat one, while 7 and -1 get none. As a target -1 is
    // nobody, unlike as a giver.
    push(message(kGifts, json::object({{"seatid", 3},
                                       {"gift_id", 2},
                                       {"target_seatid", seats({4, 7, 4, kMySeat, -1})},
                                       {"money", 9000}})));
    stage.wait(1.5f);  // in the air for 1.1 s, then each lands in a glow
    EXPECT_EQ(stage.count("Image_glow") - before, 3);
}

// A gift whose giver's seat is no number starts where a seat outside the table would, not at the own seat
// where a giver below the table starts.
TEST_F(ClassicRoomTest, AGiftFromASeatThatIsNoNumberDoesNotStartAtTheOwnSeat) {
    enter();
    sitDownWithAnnAndBob();
    engine::Node* panel = stage.find("Panel_tip");
    const auto start = [&](const std::optional<Json::Value>& giver) -> std::optional<engine::Vec2> {
        push(with(
            message(kGifts, json::object({{"seatid", 3}, {"gift_id", 2}, {"target_seatid", seats({4})}})),
            "seatid", giver));
        // The gift is found by its picture while it is still at its start, so an earlier one has
        // to be gone; that is what the waits between the calls are for.
        for (engine::Node* child : panel->children()) {
            auto* gift = dynamic_cast<engine::Sprite*>(child);
            if (gift && gift->picture() == fx::giftPicture(2)) return gift->position();
        }
        return std::nullopt;
    };
    const engine::Vec2 ownSeat = stage.find("FileNode_0")->position();
    // A giver at -1 starts at the own seat, which is the place that the unreadable ones below must
    // not share.
    ASSERT_EQ(start(Json::Value(-1)), ownSeat);
    stage.wait(3);
    // Seat 7 gives the starting point for a giver who is not at the table, and the values in the
    // loop have to match it.
    const auto outside = start(Json::Value(7));
    ASSERT_TRUE(outside);
    ASSERT_NE(*outside, ownSeat);
    stage.wait(3);
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        EXPECT_EQ(start(bent), outside);
        stage.wait(3);
    }
}

// The ring turns yellow and red at fixed times, whatever the length of the turn, and drains in that length.
TEST_F(ClassicRoomTest, TheTurnRingDrainsAndWarns) {
    enter();
    sitDownWithAnnAndBob();
    startRound();
    turnOf(kMySeat);
    const auto* ring =
        stage.find<engine::RadialProgress>("FileNode_0/Image_frame/Node_ProgressTimer/time_progress");
    ASSERT_TRUE(ring);
    const auto colour = [&] { return ring->color(); };
    stage.wait(8.5f);
    EXPECT_EQ(colour(), (engine::Color{0, 255, 0}));
    // A turn lasts 20 s, so the ring loses 5 % a second: after about 8.7 s it stands near 56.5 %.
    EXPECT_NEAR(ring->percent(), 100 - 8.7 * 5, 1.5);
    // Now about 9.2 s into the turn, just past the change to yellow.
    stage.wait(0.5f);
    EXPECT_EQ(colour(), (engine::Color{255, 255, 0}));
    // Now about 14.8 s into the turn, in the red part.
    stage.wait(5.6f);
    EXPECT_EQ(colour(), (engine::Color{255, 0, 0}));
    EXPECT_TRUE(stage.isShown("FileNode_0/Image_frame/Node_ProgressTimer"));
    // Past the 20 s of the turn: the ring goes by itself, without a message from the server.
    stage.wait(6);
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame/Node_ProgressTimer"));

    // The next turn moves it.
    turnOf(3);
    EXPECT_TRUE(stage.isShown("FileNode_1/Image_frame/Node_ProgressTimer"));
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame/Node_ProgressTimer"));
}

TEST_F(ClassicRoomTest, AFlopCardBetWaitsForItsResult) {
    enter();
    sitDownWithAnnAndBob();  // chaal limit 12,800
    stage.tap("Button_flopcard");
    stage.wait(1);
    // The three bets are a quarter, a half and the whole of the chaal limit: 3,200, 6,400 and
    // 12,800.
    EXPECT_EQ(stage.text("Button_bet2"), GameModel::moneyAutoShowAll(6400));
    stage.tap("Button_bet1");
    EXPECT_EQ(server.last(1014), json::object({{"cmd", 1014}, {"uid", kMe}, {"flop_bet", 3200}}));

    // Refused: nothing changes, and the buttons wait.
    push(message(4027, json::object({{"money", -1}})));
    EXPECT_EQ(model.money, 10000);
    server.clear();
    // The refused bet is answered, but the buttons are still held back, so this tap sends nothing.
    stage.tap("Button_bet1");
    EXPECT_TRUE(server.received(1014).empty());

    // The balance is 10,000 less the bet of 3,200 plus the 10,000 won, so 16,800.
    push(message(4027, json::object({{"money", 16800},
                                     {"flop_type", HAND_PAIR},
                                     {"flop_state", 1},
                                     {"flop_money", 10000},
                                     {"flop_cards", seats({0x05, 0x15, 0x2d})}})));
    EXPECT_EQ(model.money, 16800);
    stage.wait(0.5f);
    EXPECT_EQ(stage.find<engine::Sprite>("Node_cards/Image_card3")->picture(), cardPicture(0x2d));
    // The cards are shown for a while and then turned down again; from then on the next bet can be
    // placed.
    stage.wait(3);
    EXPECT_EQ(stage.find<engine::Sprite>("Node_cards/Image_card3")->picture(), cardPicture(Card::kFaceDown));
    stage.tap("Button_bet3");
    EXPECT_EQ(server.last(1014)["flop_bet"], 12800);

    // A result without a balance still shows, and the balance stays.
    push(message(4027, json::object({{"flop_type", HAND_HIGH_CARD},
                                     {"flop_state", 0},
                                     {"flop_cards", seats({0x03, 0x14, 0x29})}})));
    EXPECT_EQ(model.money, 16800);
    stage.wait(1);
    EXPECT_EQ(stage.find<engine::Sprite>("Node_cards/Image_card3")->picture(), cardPicture(0x29));
}

// The answer to a friend request may come after the player has left the table.
TEST_F(ClassicRoomTest, AFriendRequestIsAnsweredAfterTheRoomHasGone) {
    enter();
    sitDownWithAnnAndBob();
    stage.tap("FileNode_1/Image_frame");
    stage.wait(1);
    stage.tap("Button_addboddy");
    // Parameters of a request are text, so the uid is compared as a string.
    EXPECT_EQ(api.last("FriendsAdd").param("fuid"), std::to_string(kAnn));
    // Another scene takes the room's place while the request is still open, so the answer must not
    // rely on the room or its pop-up.
    stage.show(engine::sceneWith(engine::make<engine::Layer>()));
    stage.wait(1);
    api.answer("FriendsAdd", json::object({{"fuid", kAnn}}));
    // The friend is entered in the model and the notice is shown, although neither the table nor
    // the player's card is there any more.
    EXPECT_TRUE(model.isFriend(kAnn));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Add friend success");
}

}  // namespace
