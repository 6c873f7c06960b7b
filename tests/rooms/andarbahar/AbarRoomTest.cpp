/*
 * Tests the Andar Bahar room on a stage without the real server: a scripted server pushes
 * messages, the stage runs the frames, and the tests look at the nodes, the model and the commands
 * sent back. The first tests check the rules for stakes, card faces and deal times on their own.
 * Many of the others send members that are missing or are no numbers, or change the seats while an
 * animation is under way. Time matters throughout: each push is followed by a wait, whose length
 * decides how far the room has got when the next step comes.
 */
#include <gmock/gmock.h>

#include <climits>
#include <limits>
#include <optional>
#include <vector>

#include "app/GameModel.h"
#include "net/CCTcpClient.h"
#include "rooms/andarbahar/AbarRoom.h"
#include "rooms/andarbahar/AbarRules.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

namespace {

constexpr int kMe = 7;
constexpr int kOther = 20;

// A step of +1 doubles the stake and -1 halves it. A candidate outside the limits or above the
// chips leaves the stake alone and switches off the button for that direction. The limit shows
// only when it is hit: 400 goes to 800 with doubling still on offer, and the next press, for
// 1,600, is what switches it off.
TEST(AbarStakeTest, AButtonFollowsTheCandidateTakenOrNot) {
    struct Case {
        int stake;
        int step;
        std::int64_t chips;
        // The stake expected after the step, where stake is the one before it.
        int stake_;
        bool canHalve;
        bool canDouble;
    };
    // Limits 100 to 1,000.
    for (const Case& c : {
             Case{100, +1, 5000, 200, true, true},
             Case{400, +1, 5000, 800, true, true},
             Case{800, +1, 5000, 800, true, false},  // 1,600 is refused
             Case{100, -1, 5000, 100, false, true},  // 50 is refused
             Case{100, +1, 150, 100, true, false},   // 200 is more than the chips
             Case{400, -1, 5000, 200, true, true},
         }) {
        const auto next = stepStake(c.stake, c.step, 100, 1000, c.chips);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->stake, c.stake_) << c.stake << " " << c.step;
        EXPECT_EQ(next->canHalve, c.canHalve) << c.stake << " " << c.step;
        EXPECT_EQ(next->canDouble, c.canDouble) << c.stake << " " << c.step;
    }
    // A step other than +1 or -1 gives no result at all, not an unchanged stake.
    EXPECT_FALSE(stepStake(100, 2, 100, 1000, 5000));
    EXPECT_FALSE(stepStake(100, 0, 100, 1000, 5000));
}

TEST(AbarStakeTest, DoublingNearTheTopIsRefusedNotWrapped) {
    // The stake is 1,073,741,824, and twice that is 2,147,483,648, one more than an int can hold.
    // The chips are set to 2 to the 40th so that the limit, and not the purse, is what refuses it.
    const auto next = stepStake(INT_MAX / 2 + 1, +1, 100, INT_MAX, std::int64_t{1} << 40);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stake, INT_MAX / 2 + 1);
    EXPECT_FALSE(next->canDouble);
}

TEST(AbarDealTest, FacesAreAceHighAndTheDealRunsOnItsOwnClock) {
    // The low hexadecimal digit gives the face: 5 is a five, d is the king's 13, and 1 is the ace,
    // which counts 14. A low digit of 0 reads as 13 too, so a card number that falls back to 0
    // would pass for a king.
    EXPECT_EQ(getCardFace(0x1d), 13);
    EXPECT_EQ(getCardFace(0x20), 13);
    EXPECT_EQ(getCardFace(0x31), 14);
    EXPECT_EQ(getCardFace(0x05), 5);
    // The first card leaves after 0.5 seconds and each further one 0.55 later: 0.5, 1.05, 1.6.
    // afterDeal adds its extra time to the moment a next card would leave, so four cards and 0.35
    // give 0.5 + 4 * 0.55 + 0.35 = 3.05.
    EXPECT_THAT(dealDelays(3), testing::ElementsAre(0.5f, testing::FloatNear(1.05f, 1e-6f),
                                                    testing::FloatNear(1.6f, 1e-6f)));
    EXPECT_NEAR(afterDeal(4, 0.35f), 3.05f, 1e-5f);
    EXPECT_NEAR(afterDeal(0, 0.35f), 0.85f, 1e-6f);
}

// Builds a seat's record on top of the given members. The id, the seat and the name are
// overwritten, but an amount of money that the caller set is kept; otherwise it is 5000, the same
// as the player's balance in the model.
Json::Value player(int uid, int seat, Json::Value more = json::object()) {
    more["uid"] = uid;
    more["seatid"] = seat;
    more["name"] = "Player" + std::to_string(uid);
    if (!more.isMember("money")) more["money"] = 5000;
    return more;
}

Json::Value list(std::initializer_list<Json::Value> items) {
    Json::Value array = json::array();
    for (const Json::Value& each : items) array.append(each);
    return array;
}

Json::Value tableInfo(int ownSeat, Json::Value players, Json::Value more = json::object()) {
    Json::Value info = json::object({{"cmd", 4006},
                                     {"min_money", 1000},
                                     {"minimum_bet", 100},
                                     {"maximun_bet", 10000},
                                     {"maximun_payout", 100000},
                                     {"win_exp", 10},
                                     {"lose_exp", 2},
                                     {"seatid", ownSeat},
                                     {"ready_timer_stamp", 3},
                                     {"bet_timer_stamp", 15},
                                     {"players", players}});
    // The extra members are laid over the defaults last, so a test can replace a default as well
    // as add a member such as state or joker_card.
    for (const std::string& key : more.getMemberNames()) info[key] = more[key];
    return info;
}

class AbarRoomTest : public testing::Test {
protected:
    // The client has to be connected before the scene is shown, because the tests push to the room
    // straight away. The venue entry and the client both get the port that the scripted server is
    // listening on. The last wait lets the scene settle before the first message.
    AbarRoomTest() {
        model.uid = kMe;
        model.gameId = GAME_ANDAR_BAHAR;
        model.money = 5000;
        model.venueConf.append(json::object({{"vid", GAME_ANDAR_BAHAR - ROOM_ID_BASE},
                                             {"ipaddr", ScriptedServer::kHost},
                                             {"port", server.port()}}));
        CCTcpClient* client = CCTcpClient::getInstance(GAME_ANDAR_BAHAR);
        client->set_host_port(ScriptedServer::kHost, server.port());
        client->connect();
        EXPECT_TRUE(stage.waitUntil([&] { return server.isConnected(); }, 5));
        stage.show(AbarRoom::scene());
        stage.wait(0.5f);
    }

    // Nothing changes on the screen until the stage runs, so each message is followed by some
    // time. The default is enough for a plain redraw; a deal or a flight of chips needs a longer
    // wait.
    void push(const Json::Value& message, float settle = 0.2f) {
        server.push(message);
        stage.wait(settle);
    }
    // Seated at seat 0 with another player at seat 2, during the first betting round.
    void sitInFirstRound() {
        push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
        // The bar opens only after the joker has been dealt, so the wait has to outlast that
        // animation before a test can tap a bet.
        push(json::object({{"cmd", 4009}, {"joker_card", 0x1d}, {"seatids", list({0, 2})}}), 2.6f);
    }
    Json::Value betReport(int seat, int action, Json::Value more = json::object()) {
        more["cmd"] = 4011;
        more["seatid"] = seat;
        more["action"] = action;
        if (!more.isMember("money")) more["money"] = 4900;
        return more;
    }
    // A marker under Image_null is not on offer. A player in the seat makes no difference to this
    // check: his frame covers the marker, but the marker itself is still shown.
    bool offersSit(int view) const {
        const std::string node = "FileNode_" + std::to_string(view);
        return stage.isShown(node + "/Image_sit") && !stage.isShown(node + "/Image_null");
    }

    FakeApi api;
    ScriptedServer server;
    Stage stage;
    // This is the model that the room itself works with, so a value written here is what the room
    // reads, and its changes can be seen here.
    GameModel& model = gameModel();
};

TEST_F(AbarRoomTest, ARoundRunsFromTheJokerThroughBothBetsToTheSettlement) {
    sitInFirstRound();
    EXPECT_TRUE(stage.isShown("Image_jokercard"));
    EXPECT_TRUE(stage.isShown("Button_bahar"));
    EXPECT_FALSE(stage.isShown("Button_skip_bet")) << "no skip in the first round";
    EXPECT_EQ(stage.text("Button_andar/Text_2"), "₹100");

    server.clear();
    // One press doubles the minimum of 100, so the bet that goes out must be 200 on side 2, which
    // is Andar.
    stage.tap("Button_andar_add");
    stage.tap("Button_andar");
    stage.wait(0.2f);
    // Until the server answers, both sides are covered, so a second tap cannot send another bet.
    EXPECT_TRUE(stage.isShown("Button_bahar/Panel_bg")) << "both sides wait for the answer";
    EXPECT_FALSE(stage.isShown("Button_skip_bet/Panel_bg"));
    const Json::Value bet = server.last(1004);
    EXPECT_EQ(json::getInt(bet, "action"), 2002);
    EXPECT_EQ(json::getInt(bet, "bet_type"), 2);
    EXPECT_EQ(json::getInt(bet, "bet_value"), 200);

    push(betReport(0, 2002,
                   json::object({{"is_bet", 2}, {"bet_value", 200}, {"andar_bet", 200}, {"money", 4800}})),
         1.2f);
    EXPECT_FALSE(stage.isShown("Button_andar"));
    EXPECT_EQ(stage.text("FileNode_0/Image_andar_bg/Text_bet"), "₹200");
    EXPECT_EQ(model.money, 4800);

    // Two cards that miss the king, then the second round, which offers the skip.
    push(json::object({{"cmd", 4088},
                       {"test_game_end", 0},
                       {"hole_cards", list({0x02, 0x13})},
                       {"seatids", list({0, 2})}}),
         2);
    // The cards go to the two piles in turn, starting with Bahar: 0x02 lies there and 0x13 on
    // Andar. Neither is a king like the joker 0x1d, so the round goes on.
    EXPECT_TRUE(stage.isShown("Image_baharcard"));
    EXPECT_TRUE(stage.isShown("Image_andarcard"));
    EXPECT_TRUE(stage.isShown("Button_skip_bet"));
    EXPECT_EQ(stage.text("Button_andar/Text_2"), "₹100") << "each round starts from the minimum";
    server.clear();
    stage.tap("Button_skip_bet");
    stage.wait(0.2f);
    EXPECT_EQ(json::getInt(server.last(1004), "action"), 2003);
    push(betReport(0, 2003, json::object({{"andar_bet", 200}, {"money", 4800}})));

    // The king comes on Andar, the fourth card.
    Json::Value players = list({player(kMe, 0,
                                       json::object({{"andar_bet", 200},
                                                     {"andar_win_bet", 200},
                                                     {"money", 5200},
                                                     {"total_board", 4},
                                                     {"total_win", 2},
                                                     {"exp", 30}})),
                                player(kOther, 2, json::object({{"bahar_bet", 100}, {"money", 700}}))});
    // 0x04 is the third card and goes to Bahar, 0x2d is the fourth and goes to Andar. Its face is
    // 13 like the joker's, so Andar wins, which card_type 2 says as well.
    push(json::object(
             {{"cmd", 4014}, {"hole_cards", list({0x04, 0x2d})}, {"card_type", 2}, {"players", players}}),
         2.2f);
    EXPECT_TRUE(stage.showsText("Andar wins!"));
    EXPECT_TRUE(stage.isShown("Image_andarcard/Image_cardside"));
    EXPECT_TRUE(stage.isShown("Image_baharcard/Panel_1"));
    EXPECT_EQ(model.totalBoard, 4);
    EXPECT_EQ(model.exp, 30);
    EXPECT_EQ(model.money, 4800) << "the winnings are still on their way";
    // The balance changes only when the chips reach the seat, so the counters are already new
    // while the money is still at 4800.
    stage.wait(4);
    EXPECT_EQ(model.money, 5200);
    EXPECT_EQ(stage.text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(5200));
}

TEST_F(AbarRoomTest, ARefusedBetLeavesTheBarForAnotherTry) {
    sitInFirstRound();
    stage.tap("Button_bahar");
    push(json::object({{"cmd", 4013}, {"err", 1}}));
    EXPECT_TRUE(stage.isShown("Button_bahar"));
    // The refusal lifts the cover that the tap had put over the button; if it stayed, the player
    // could not bet again in this round.
    EXPECT_FALSE(stage.isShown("Button_bahar/Panel_bg"));
}

// A betting round is offered to the seats it names: an element that names none is not seat 0.
TEST_F(AbarRoomTest, ABettingRoundOpensTheBarOnlyOfTheSeatsItNames) {
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
    // JsonCpp converts false to 0, which is the player's own seat, so a plain conversion would
    // open his bar here.
    const Json::Value others = list({2, false});
    push(json::object({{"cmd", 4009}, {"joker_card", 0x1d}, {"seatids", others}}), 2.6f);
    EXPECT_FALSE(stage.isShown("Button_bahar"));
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame/Image_opt_bg"));
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_frame/Image_opt_bg")) << "the player at seat 2 bets";
    push(json::object({{"cmd", SERVER_SECOND_ROUND_BC},
                       {"test_game_end", 0},
                       {"hole_cards", list({})},
                       {"seatids", others}}),
         2);
    EXPECT_FALSE(stage.isShown("Button_bahar"));
    EXPECT_FALSE(stage.isShown("Button_skip_bet"));
}

// What a button shows is what it sends, even when a sit broadcast redraws the bar mid-bet.
TEST_F(AbarRoomTest, ASitDuringTheOwnBetPutsBothStakesBackToTheMinimum) {
    sitInFirstRound();
    // Two presses take the stake from 100 over 200 to 400, so a stake that survives the redraw
    // cannot be mistaken for the minimum.
    stage.tap("Button_bahar_add");
    stage.tap("Button_bahar_add");
    EXPECT_EQ(stage.text("Button_bahar/Text_2"), "₹400");
    push(json::object({{"cmd", 4080},
                       {"seatid", 0},
                       {"players", list({player(kMe, 0, json::object({{"betting", 1}, {"is_bet", 0}})),
                                         player(kOther, 2), player(30, 3)})}}));
    EXPECT_EQ(stage.text("Button_bahar/Text_2"), "₹100");
    server.clear();
    // The label alone would not prove the reset: the stake that is sent has to be back at 100 as
    // well.
    stage.tap("Button_bahar");
    stage.wait(0.2f);
    EXPECT_EQ(json::getInt(server.last(1004), "bet_value"), 100);
}

TEST_F(AbarRoomTest, ASeatOutsideTheTableHasNoView) {
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 4), player(30, -1), player(31, 9)})));
    EXPECT_EQ(stage.text("FileNode_0/Image_frame/Text_name"), "Player7");
    EXPECT_EQ(stage.text("FileNode_4/Image_frame/Text_name"), "Player20");
    EXPECT_FALSE(stage.showsText("Player30"));
    EXPECT_FALSE(stage.showsText("Player31"));
    // Seat -1 is also what the model holds for a player who stands, so it must not match anyone.
    // Neither the 99 here nor the 4900 of the bet report may reach the balance.
    push(json::object({{"cmd", 4020}, {"seatid", -1}, {"money", 99}}));
    push(betReport(-1, 2004));
    EXPECT_EQ(model.money, 5000);
}

// Without a seat number nobody is seated or given the turn at seat 0, and without an amount the player at
// seat 0 keeps his chips and counters.
TEST_F(AbarRoomTest, ASeatOrAmountThatIsNoNumberChangesNoSeatOrBalance) {
    for (const auto& bent : kNoNumbers) {
        push(with(tableInfo(-1, list({player(kOther, 2)})), {"seatid"}, bent));
        EXPECT_EQ(model.seatId, -1);
        EXPECT_TRUE(offersSit(0));
    }
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)}), json::object({{"state", 1}})));
    // Values other than 0 show at once if a missing or unreadable member is written as 0.
    model.exp = 500;
    model.totalBoard = 12;
    for (const auto& bent : kNoNumbers) {
        // An entry without a value stands for a member that is left out. A list has no names to
        // leave out, so null takes its place there.
        push(json::object({{"cmd", 4015}, {"seatids", list({bent.value_or(Json::Value())})}}));
        EXPECT_TRUE(stage.isShown("Image_wait_next")) << "the player is not in the round";
        push(with(betReport(2, ABAR_ACTION_FOLD, json::object({{"money", 1}})), {"seatid"}, bent));
        push(with(betReport(0, ABAR_ACTION_CHECK), {"money"}, bent));
        push(json::object({{"cmd", SERVER_SECOND_ROUND_BC},
                           {"hole_cards", list({})},
                           {"seatids", list({bent.value_or(Json::Value())})}}),
             2);
        EXPECT_FALSE(stage.isShown("Button_bahar")) << "not the player's turn";
        // The record describes a win, so the payout does run; only the new totals cannot be read,
        // and the old ones have to stay.
        Json::Value own = with(player(kMe, 0, json::object({{"andar_bet", 200}, {"andar_win_bet", 200}})),
                               {"money", "exp", "total_board"}, bent);
        push(json::object(
                 {{"cmd", 4014}, {"hole_cards", list({})}, {"card_type", 2}, {"players", list({own})}}),
             5);
        EXPECT_EQ(model.money, 5000);
        EXPECT_EQ(model.exp, 500);
        EXPECT_EQ(model.totalBoard, 12);
        EXPECT_EQ(model.seatId, 0);
    }
}

// A fraction below 0 is below 0, though it truncates to seat 0.
TEST_F(AbarRoomTest, ANegativeFractionNamesNoSeat) {
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
    // The same value comes as a number and as text, since both forms are read as numbers and
    // either could be cut to 0.
    for (const Json::Value& seat : {Json::Value(-0.5), Json::Value("-0.5")}) {
        push(json::object({{"cmd", 4015}, {"seatids", list({seat})}}));
        EXPECT_TRUE(stage.isShown("Image_wait_next")) << "the player is not in the round";
    }
}

// A side is a number, as a seat is: true names neither Bahar nor Andar, and a seat's betting state
// that is no number does not say that the seat is still to bet.
TEST_F(AbarRoomTest, ABooleanNamesNoSide) {
    sitInFirstRound();
    // Converted to a number, true would be 1, and the bet would be drawn on Bahar.
    push(betReport(0, ABAR_ACTION_BET,
                   json::object({{"is_bet", true}, {"bet_value", 300}, {"bahar_bet", 300}})),
         0.4f);
    EXPECT_TRUE(stage.isShown("Button_bahar")) << "the own bar stays up";
    EXPECT_EQ(stage.text("FileNode_0/Image_frame/Image_opt_bg/Text_1"), "Betting");
    EXPECT_FALSE(stage.showsText("on Bahar"));
    EXPECT_FALSE(stage.showsText("₹300")) << "no chip flies";

    std::vector<std::optional<Json::Value>> states(std::begin(kNoNumbers), std::end(kNoNumbers));
    // Cut to a whole number, -0.5 would be 0, the state of a seat that is still to bet.
    states.emplace_back(-0.5);
    for (const auto& state : states) {
        SCOPED_TRACE(describe(state));
        const Json::Value players =
            list({player(kMe, 0), with(player(kOther, 2, json::object({{"betting", 1}})), "is_bet", state)});
        push(tableInfo(0, players, json::object({{"state", 1}, {"round_state", 1}})));
        EXPECT_EQ(stage.text("FileNode_2/Image_frame/Image_opt_bg/Text_1"), "");
        EXPECT_FALSE(stage.isShown("FileNode_2/Image_frame/Node_ProgressTimer"));
        // The same records come once in a table state and once in a sit, because both messages
        // redraw the seats.
        push(json::object({{"cmd", 4080}, {"seatid", 0}, {"players", players}}));
        EXPECT_EQ(stage.text("FileNode_2/Image_frame/Image_opt_bg/Text_1"), "");
        EXPECT_FALSE(stage.isShown("FileNode_2/Image_frame/Node_ProgressTimer"));
    }

    const Json::Value own =
        player(kMe, 0, json::object({{"andar_bet", 200}, {"andar_win_bet", 200}, {"exp", 30}}));
    push(json::object(
             {{"cmd", 4014}, {"hole_cards", list({})}, {"card_type", true}, {"players", list({own})}}),
         1.5f);
    // Read as 1, true would announce Bahar. The result goes to Andar instead, where the player has
    // his winning bet, so he gets the 10 points of a win.
    EXPECT_TRUE(stage.showsText("Andar wins!"));
    EXPECT_TRUE(stage.showsText("+10 EXP")) << "the round was won";
}

// The winner's balance lands seconds later; by then the view may show the player himself.
TEST_F(AbarRoomTest, AWinnersBalanceLandsOnlyWhileTheWinnerStillSitsThere) {
    push(tableInfo(-1, list({player(kOther, 0, json::object({{"bahar_bet", 100}}))}),
                   json::object({{"state", 1}})));
    push(json::object(
             {{"cmd", 4014},
              {"hole_cards", list({0x0d})},
              {"card_type", 1},
              {"players",
               list({player(kOther, 0,
                            json::object({{"bahar_bet", 100}, {"bahar_win_bet", 90}, {"money", 99999}}))})}}),
         1.5f);
    // The winner leaves and the player takes the same seat while the payout is still running. If
    // the balance were tied to the view alone, the 99999 would now be written into the player's
    // own model.
    push(json::object({{"cmd", 4004}, {"uid", kOther}, {"seatid", 0}, {"name", "Player20"}}));
    push(json::object({{"cmd", 4080}, {"seatid", 0}, {"players", list({player(kMe, 0)})}}));
    stage.wait(4);
    EXPECT_EQ(model.money, 5000);
    EXPECT_EQ(stage.text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(5000));
}

// The settlement pays seat by seat, each when its turn comes, at the view that the seat has by then: here
// the player sat down in the meantime, which turned the table.
TEST_F(AbarRoomTest, TheSettlementPaysEachSeatWhereTheTableDrawsItWhenItsTurnComes) {
    const Json::Value bet = json::object({{"bahar_bet", 100}});
    push(tableInfo(-1, list({player(kOther, 2, bet)}), json::object({{"state", 1}})));
    push(json::object(
             {{"cmd", 4014},
              {"hole_cards", list({0x0d})},
              {"card_type", 1},
              {"players",
               list({player(kOther, 2, json::object({{"bahar_bet", 100}, {"bahar_win_bet", 90}}))})}}),
         1.55f);
    push(json::object(
             {{"cmd", 4080}, {"seatid", 4}, {"players", list({player(kMe, 4), player(kOther, 2, bet)})}}),
         1);
    // The table is turned so that the player is always drawn at view 0. With him at seat 4, seat 2
    // moves to view (2 - 4 + 5) % 5 = 3.
    EXPECT_EQ(stage.text("FileNode_3/Text_name"), "Player20");
    EXPECT_TRUE(stage.isShown("FileNode_3/Image_win_effect"));
    EXPECT_FALSE(stage.isShown("FileNode_2/Image_win_effect"));
}

// A betting round opens a while after it is announced, for the players who sat there then: one who takes
// the seat of a player of the round meanwhile is offered nothing.
TEST_F(AbarRoomTest, ABettingRoundOpensOnlyForThePlayersItWasAnnouncedFor) {
    push(tableInfo(-1, list({player(kOther, 2), player(21, 3)})));
    // One second is less than the 2.6 that the other tests allow for the bar to open, so the
    // change at seat 2 falls between the announcement and the opening.
    push(json::object({{"cmd", 4009}, {"joker_card", 0x1d}, {"seatids", list({2, 3})}}), 1);
    push(json::object({{"cmd", 4082}, {"uid", kOther}, {"seatid", 2}}));
    push(json::object({{"cmd", 4080}, {"seatid", 2}, {"players", list({player(kMe, 2), player(21, 3)})}}), 2);
    EXPECT_EQ(stage.text("FileNode_0/Text_name"), "Player7");
    EXPECT_FALSE(stage.isShown("Button_bahar"));
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame/Image_opt_bg"));
    EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame/Node_ProgressTimer"));
    // With the player at seat 2, seat 3 is drawn at view 1. Its player was there when the round
    // was announced, so his turn opens as planned.
    EXPECT_EQ(stage.text("FileNode_1/Image_frame/Image_opt_bg/Text_1"), "Betting") << "Player21 still bets";
}

// A payout in the air when the table turns flies on to the winner where he is drawn, and lands there.
TEST_F(AbarRoomTest, APayoutLandsWhereItsWinnerIsDrawnWhenItArrives) {
    const Json::Value bet = json::object({{"bahar_bet", 100}});
    push(tableInfo(-1, list({player(kOther, 2, bet)}), json::object({{"state", 1}})));
    // Overwritten in each frame in which the chip exists, so in the end it holds the last place
    // where the chip was seen.
    std::optional<engine::Vec2> landed;
    stage.afterEachFrame([&] {
        for (engine::Node* chip : stage.find("Panel_tip")->children()) {
            const auto* amount = chip->findChild<engine::Label>("Text_amount");
            // The chip carries the stake and the gain together, 100 + 90 = 190, which tells it
            // apart from other chips on the panel.
            if (amount && amount->string() == GameModel::moneyAutoShowAll(190)) landed = chip->position();
        }
    });
    push(json::object(
             {{"cmd", 4014},
              {"hole_cards", list({0x0d})},
              {"card_type", 1},
              {"players",
               list({player(kOther, 2,
                            json::object({{"bahar_bet", 100}, {"bahar_win_bet", 90}, {"money", 5190}}))})}}),
         2.2f);
    // The chip is already flying to view 2 when the sit moves its winner to view 3, so its target
    // has to change on the way.
    push(json::object(
             {{"cmd", 4080}, {"seatid", 4}, {"players", list({player(kMe, 4), player(kOther, 2, bet)})}}),
         3);
    EXPECT_EQ(stage.text("FileNode_3/Text_name"), "Player20");
    ASSERT_TRUE(landed);
    EXPECT_EQ(*landed, stage.find("FileNode_3")->position());
}

// The round's gain shows even when the result leaves the total out; the player then keeps his experience.
TEST_F(AbarRoomTest, ASettlementWithoutTheTotalStillShowsTheGain) {
    push(tableInfo(0, list({player(kMe, 0)}), json::object({{"state", 1}})));
    model.exp = 500;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // The player bet 200 on Andar and Bahar wins, so the gain is the 2 points of a loss. It
        // comes from the table's own settings and does not need the total that is spoiled here.
        const Json::Value own = with(player(kMe, 0, json::object({{"andar_bet", 200}})), "exp", bent);
        push(json::object(
                 {{"cmd", 4014}, {"hole_cards", list({})}, {"card_type", 1}, {"players", list({own})}}),
             1.5f);
        EXPECT_TRUE(stage.showsText("+2 EXP"));
        // The settlement has to finish before the experience is checked and before the next one is
        // pushed.
        stage.wait(3);
        EXPECT_EQ(model.exp, 500);
    }
}

// The round's net is a difference of the server's stakes, so it stops at the end of the range: a lost
// side at the bottom of it leaves the winning side a win.
TEST_F(AbarRoomTest, ANetBeyondTheRangeIsStillAWin) {
    push(tableInfo(0, list({player(kMe, 0)}), json::object({{"state", 1}})));
    // Taking the lowest 64-bit value from 90 would give 2 to the 63rd plus 90, beyond the largest
    // value. Wrapped round, it would be far below 0, and the winner would get the 2 points of a
    // loss.
    Json::Value own =
        player(kMe, 0,
               json::object({{"bahar_bet", 100},
                             {"bahar_win_bet", 90},
                             {"andar_bet", Json::Int64{std::numeric_limits<std::int64_t>::min()}},
                             {"exp", 30}}));
    push(json::object({{"cmd", 4014}, {"hole_cards", list({})}, {"card_type", 1}, {"players", list({own})}}),
         1.5f);
    EXPECT_TRUE(stage.showsText("+10 EXP"));
    EXPECT_FALSE(stage.showsText("+2 EXP"));
}

TEST_F(AbarRoomTest, AGiftIsNotSentToASeatThatEmptiedWhileThePickerWasOpen) {
    model.giftsConf = list({json::object({{"id", 3}, {"price", 500}})});
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
    stage.tap("FileNode_2/Image_frame/Button_gift");
    stage.wait(1);
    // The picker was opened for seat 2 and its player goes before the gift is chosen, so the
    // choice no longer has a receiver.
    push(json::object({{"cmd", 4004}, {"uid", kOther}, {"seatid", 2}, {"name", "Player20"}}));
    server.clear();
    stage.tap("Image_bg/Image_gift");
    stage.wait(0.2f);
    EXPECT_TRUE(server.received(1011).empty());
}

TEST_F(AbarRoomTest, AStateThatMakesThePlayerStandOffersEverySeat) {
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_null"));
    push(tableInfo(-1, list({player(kOther, 2)})));
    // The loop includes view 2, where another player still sits: the cover has to go from every
    // marker when the player stands, not only from the empty seats.
    for (int view = 0; view < 5; ++view) EXPECT_TRUE(offersSit(view)) << view;
}

// The own stand-up says which seat he left; one that does not still empties the seat he held.
TEST_F(AbarRoomTest, AnOwnStandUpWithoutASeatNumberEmptiesTheOwnSeat) {
    for (const auto& bent : noSeats()) {
        SCOPED_TRACE(describe(bent));
        // Each pass seats the player again at seat 3, which turns the table and draws that seat at
        // view 0.
        push(tableInfo(3, list({player(kMe, 3), player(kOther, 1)})));
        ASSERT_TRUE(stage.isShown("FileNode_0/Image_frame"));
        push(with(json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 3}, {"money", 7000}}), "seatid",
                  bent));
        EXPECT_FALSE(stage.isShown("FileNode_0/Image_frame"));
        for (int view = 0; view < 5; ++view) EXPECT_TRUE(offersSit(view)) << view;
        EXPECT_EQ(model.money, 7000);
        EXPECT_EQ(model.seatId, -1);
        // Seat 1 was drawn at view (1 - 3 + 5) % 5 = 3 while the player sat, and it stays there
        // after he has stood up.
        EXPECT_TRUE(stage.isShown("FileNode_3/Image_frame")) << "the table stays turned";
        // Put back so that the 7000 of the next pass is seen to come from its own message.
        model.money = 5000;
    }
}

TEST_F(AbarRoomTest, ATableStateRestoresTheCardsAndWhoIsStillToBet) {
    // The three records cover three betting states: 0 is still to bet and gets the timer, 3 has
    // skipped, and 7 is no known state and leaves the label empty.
    push(tableInfo(1,
                   list({player(kMe, 1, json::object({{"betting", 1}, {"is_bet", 0}})),
                         player(kOther, 2, json::object({{"betting", 1}, {"is_bet", 3}})),
                         player(30, 3, json::object({{"betting", 1}, {"is_bet", 7}}))}),
                   json::object({{"state", 1},
                                 {"round_state", 2},
                                 {"joker_card", 0x05},
                                 {"hole_cards", list({0x02, 0x13, 0x25})}})));
    EXPECT_TRUE(stage.isShown("Image_jokercard"));
    // Only the last card of each pile shows. The first and third cards went to Bahar, so 0x25 lies
    // there, and the second, 0x13, lies on Andar.
    EXPECT_EQ(stage.find<engine::Sprite>("Image_baharcard")->picture(), "Common/card_25.png");
    EXPECT_EQ(stage.find<engine::Sprite>("Image_andarcard")->picture(), "Common/card_13.png");
    EXPECT_TRUE(stage.isShown("Image_baharcard/Image_cardside")) << "a five matches the joker";
    EXPECT_TRUE(stage.isShown("Button_skip_bet"));
    EXPECT_TRUE(stage.isShown("FileNode_0/Image_frame/Node_ProgressTimer"));
    EXPECT_EQ(stage.text("FileNode_1/Image_frame/Image_opt_bg/Text_1"), "Skip");
    EXPECT_FALSE(stage.isShown("FileNode_1/Image_frame/Image_packed"));
    EXPECT_EQ(stage.text("FileNode_2/Image_frame/Image_opt_bg/Text_1"), "");
}

// A joker or a card that cannot be read is no card: nothing flies to the joker's pile, and nothing matches,
// a king least of all, which card 0 would be.
TEST_F(AbarRoomTest, AJokerOrACardThatCannotBeReadMatchesNothing) {
    // Tells whether either pile or the joker shows any of the marks of a matching card.
    const auto lit = [&] {
        for (const std::string pile : {"Image_baharcard", "Image_andarcard"}) {
            if (stage.isShown(pile + "/Image_cardside") || stage.isShown(pile + "/Panel_1")) return true;
        }
        return stage.isShown("Image_jokercard/Image_cardside");
    };
    // Two kings are dealt because an unreadable joker that was taken for card 0 would have the
    // face of a king and match both.
    const Json::Value kings = list({0x0d, 0x1d});
    const Json::Value players = list({player(kMe, 0), player(kOther, 2)});
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        push(tableInfo(0, players));
        push(with(json::object({{"cmd", 4009}, {"joker_card", 0}, {"seatids", list({0, 2})}}), "joker_card",
                  bent),
             2.6f);
        EXPECT_FALSE(stage.isShown("Image_jokercard"));
        push(json::object(
                 {{"cmd", 4088}, {"test_game_end", 1}, {"hole_cards", kings}, {"seatids", list({0, 2})}}),
             2);
        // Without this check the next one would also pass if no card had been dealt at all.
        ASSERT_TRUE(stage.isShown("Image_andarcard"));
        EXPECT_FALSE(lit()) << "the deal";

        const Json::Value secondRound = json::object({{"state", 1}, {"round_state", 2}});
        push(tableInfo(0, players, with(with(secondRound, "hole_cards", kings), "joker_card", bent)));
        ASSERT_TRUE(stage.isShown("Image_andarcard"));
        EXPECT_FALSE(stage.isShown("Image_jokercard"));
        EXPECT_FALSE(lit()) << "the table state";

        Json::Value cards = list({0x02, 0x13, 0x24});
        // This time the joker is a real king and the Andar card is the unreadable one; taken for
        // card 0 it would match.
        cards[1] = bent.value_or(Json::Value());
        push(tableInfo(0, players,
                       with(with(secondRound, "joker_card", Json::Value(0x0d)), "hole_cards", cards)));
        EXPECT_FALSE(lit()) << "a card of the table state";
        // The unreadable card keeps its turn. If it were dropped, 0x24 would be second in line and
        // land on Andar instead of Bahar.
        EXPECT_EQ(stage.find<engine::Sprite>("Image_baharcard")->picture(), "Common/card_24.png");
    }
}

// A table state that leaves the limits out keeps those the table had: for the seat, the bets and the
// information box.
TEST_F(AbarRoomTest, AStateWithoutItsLimitsKeepsTheLastOnes) {
    push(tableInfo(-1, list({player(kOther, 2)})));
    // One chip less than the 1000 that a seat asks for. If a state without limits set the least
    // amount to 0, the tap would send a request to sit.
    model.money = 999;
    for (const auto& bent : kNoNumbers) {
        push(with(tableInfo(-1, list({player(kOther, 2)})),
                  {"min_money", "minimum_bet", "maximun_bet", "maximun_payout"}, bent));
        server.clear();
        stage.tap("FileNode_1/Image_sit");
        stage.wait(1);
        EXPECT_TRUE(server.received(1027).empty()) << describe(bent);
        // The refused tap opened a box, which has to be closed before the information button can
        // be used.
        stage.pressBack();
        stage.tap("Button_info");
        stage.wait(1);
        EXPECT_EQ(stage.text("Text_value_1"), GameModel::moneyAutoShowAll(100)) << describe(bent);
        EXPECT_EQ(stage.text("Text_value_3"), GameModel::moneyAutoShowAll(100000)) << describe(bent);
        stage.tap("Button_ok");
        stage.wait(0.2f);
    }
    model.money = 5000;
    // Now the player has a seat and the state lacks just the smallest bet, so the bar has to open
    // with the 100 that the table had before.
    push(with(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})), {"minimum_bet"}, std::nullopt));
    push(json::object({{"cmd", 4009}, {"joker_card", 0x1d}, {"seatids", list({0, 2})}}), 2.6f);
    EXPECT_EQ(stage.text("Button_bahar/Text_2"), "₹100");
}

// A bet report that leaves a side's total out keeps the total on that side's label.
TEST_F(AbarRoomTest, ABetWithoutASidesTotalKeepsIt) {
    sitInFirstRound();
    push(betReport(2, 2002, json::object({{"is_bet", 2}, {"bet_value", 200}, {"andar_bet", 200}})), 1.2f);
    for (const auto& bent : kNoNumbers) {
        // This bet is on Bahar, so the 200 on Andar is no part of the news and has to stay on its
        // label when its total cannot be read.
        push(with(betReport(2, 2002, json::object({{"is_bet", 1}, {"bet_value", 100}, {"bahar_bet", 100}})),
                  "andar_bet", bent),
             1.2f);
        EXPECT_EQ(stage.text("FileNode_2/Image_andar_bg/Text_bet"), "₹200") << describe(bent);
        EXPECT_EQ(stage.text("FileNode_2/Image_bahar_bg/Text_bet"), "₹100") << describe(bent);
    }
}

// The records of a sit or a reconnect's state may carry no bets: the seats keep those of the round on their
// labels, and not into the next round.
TEST_F(AbarRoomTest, ASitKeepsTheBetsOfTheRoundOnTheSeats) {
    sitInFirstRound();
    push(betReport(2, 2002, json::object({{"is_bet", 2}, {"bet_value", 200}, {"andar_bet", 200}})), 1.2f);
    // The record of seat 2 says that it bet on side 2 but names no amount, so the 200 can only
    // come from what the room kept.
    const Json::Value newcomer =
        json::object({{"cmd", 4080},
                      {"seatid", 0},
                      {"players", list({player(kMe, 0, json::object({{"betting", 1}, {"is_bet", 0}})),
                                        player(kOther, 2, json::object({{"betting", 1}, {"is_bet", 2}})),
                                        player(30, 3)})}});
    push(newcomer);
    EXPECT_EQ(stage.text("FileNode_2/Image_andar_bg/Text_bet"), "₹200");
    EXPECT_EQ(stage.text("FileNode_2/Image_bahar_bg/Text_bet"), "");
    push(tableInfo(0, newcomer["players"],
                   json::object({{"state", 1}, {"round_state", 1}, {"joker_card", 0x1d}})));
    EXPECT_EQ(stage.text("FileNode_2/Image_andar_bg/Text_bet"), "₹200") << "a reconnect in the round";

    // The countdown and the new joker begin another round. The same records arrive again after
    // that, and now there must be no old amount left to fill in.
    push(json::object({{"cmd", 4015}, {"seatids", list({0, 2})}}));
    push(json::object({{"cmd", 4009}, {"joker_card", 0x05}, {"seatids", list({0, 2})}}));
    push(newcomer);
    EXPECT_EQ(stage.text("FileNode_2/Image_andar_bg/Text_bet"), "");
}

// The countdown to a new round leaves a seated player's fresh chat bubble; an empty seat has none.
TEST_F(AbarRoomTest, AChatBubbleOutlivesTheRoundResetButNotThePlayer) {
    push(tableInfo(0, list({player(kMe, 0), player(kOther, 2)})));
    push(json::object({{"cmd", 4016}, {"seatid", 2}, {"uid", kOther}, {"name", "Player20"}, {"text", "hi"}}));
    // The countdown clears what belongs to the round at each seat. The bubble belongs to the
    // player, so it goes only when he leaves.
    push(json::object({{"cmd", 4015}, {"seatids", list({0, 2})}}));
    EXPECT_TRUE(stage.isShown("FileNode_2/Image_chat_bg"));
    push(json::object({{"cmd", 4004}, {"uid", kOther}, {"seatid", 2}, {"name", "Player20"}}));
    EXPECT_FALSE(stage.isShown("FileNode_2/Image_chat_bg"));
}

TEST_F(AbarRoomTest, TheRoomOpensWithChatAndTipOnOffer) {
    EXPECT_TRUE(stage.isShown("Button_tip"));
    EXPECT_TRUE(stage.find<engine::Button>("Button_chat")->isEnabled());
}

TEST_F(AbarRoomTest, ASeatIsAskedForOnlyWithTheChipsForIt) {
    push(tableInfo(-1, list({player(kOther, 2)})));
    server.clear();
    // 999 and, further down, 1000 are the two sides of the limit: one chip short brings up the
    // offer to switch tables, and the exact amount sends the request.
    model.money = 999;
    stage.tap("FileNode_1/Image_sit");
    stage.wait(1);
    EXPECT_TRUE(stage.isShown("Button_switch"));
    EXPECT_TRUE(server.received(1027).empty());
    stage.tap("Button_switch");
    stage.wait(0.2f);
    EXPECT_EQ(server.received(1007).size(), 1u);

    model.money = 1000;
    stage.tap("FileNode_1/Image_sit");
    stage.wait(0.2f);
    // While the player stands the table is not turned, so view 1 is seat 1.
    EXPECT_EQ(json::getInt(server.last(1027), "seatid"), 1);
}

TEST_F(AbarRoomTest, TheMenuOffersStandingUpOnlyToASeatedPlayer) {
    // An empty table with the player standing comes first, so that the button is seen switched off
    // before a seat switches it on.
    push(tableInfo(-1, list({})));
    stage.tap("Button_back");
    stage.wait(1);
    EXPECT_FALSE(stage.find<engine::Button>("Button_standup")->isEnabled());
    stage.tap("Button_close_menu");
    stage.wait(1);
    push(tableInfo(3, list({player(kMe, 3)})));
    stage.tap("Button_back");
    stage.wait(1);
    server.clear();
    stage.tap("Button_standup");
    stage.wait(0.2f);
    // The whole list of commands is compared, so the tap must send the request once and nothing
    // else along with it.
    EXPECT_EQ(server.commands(), std::vector<int>{1028});
    EXPECT_EQ(model.seatId, 3) << "the seat is left only when the server says so";
}

}  // namespace
