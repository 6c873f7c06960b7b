/*
 * Checks the player's own turn in a Texas room: which buttons it offers, what the raise panel
 * sends, and how a fold and the end of a hand count towards experience and missions. Most cases
 * deal a hand with seatAndDeal, give the own seat a turn with ownTurn (least bet, least raise, own
 * bet, stake), then tap and read the last bet request. What is owed is the least bet less the own
 * bet, so both must survive messages that leave them out. Notes stay up for a while, so the cases
 * wait them out before they look for the next one.
 */
#include <fmt/core.h>

#include <limits>
#include <optional>
#include <vector>

#include "TexasFixture.h"
#include "app/MultiLanguage.h"
#include "support/NoNumbers.h"

namespace {

class BettingTest : public TexasFixture {
protected:
    // A button that is missing, hidden or disabled all count as not offered.
    bool offered(std::string_view button) const {
        auto* found = stage.find<engine::Button>(button);
        return found && found->isVisible() && found->isEnabled();
    }

    // A table whose hands give 2 experience when lost, and a "play rounds" mission of this game.
    void enterWithMission() {
        Json::Value info = tableInfo(-1, {});
        info["lose_exp"] = 2;
        push(info);
        model.achConf = json::array(
            {json::object({{"vid", 6}, {"type", 1}, {"cur_num", 0}, {"num", 10}, {"is_get", 0}})});
    }
    int roundsPlayed() const { return json::getInt(model.achConf[0], "cur_num"); }

    // The player at seat 0 folds, and the note of the fold has gone when the call returns.
    void foldAndWait() {
        push(json::object({{"cmd", 4011}, {"seatid", 0}, {"action", 2004}, {"seat_status", 1}}));
        EXPECT_TRUE(stage.showsText("+2 EXP")) << "the fold's note";
        // The end of the hand may show the same words, so the fold's note must be gone before a
        // case looks for them again.
        stage.wait(3);
    }
    // Seat 1 takes the pot from seat 0, whose final record carries this experience, and the final
    // balances have just been shown.
    void endHand(const std::optional<Json::Value>& exp) {
        const Json::Value pot = json::array({json::object({{"seatid", 1}, {"betting", 1}, {"win", 1}}),
                                             json::object({{"seatid", 0}, {"betting", 0}, {"win", 0}})});
        // An empty exp leaves the field out of the own record, and a bent one puts something that
        // is no number there.
        const Json::Value own = with(json::object({{"seatid", 0}, {"win", 0}}), "exp", exp);
        // The six seconds let the showing of the end run, and its note is still up afterwards. A
        // caller that plays another hand waits a further three.
        push(json::object({{"cmd", 4014},
                           {"all_folded", 1},
                           {"pots", json::array({pot})},
                           {"players", json::array({own, json::object({{"seatid", 1}, {"win", 1}})})}}),
             6);
    }
};

// Walks the limits at which the buttons change, one chip to either side where that matters. An
// empty text in a row means that the text is not compared.
TEST_F(BettingTest, TheButtonsFollowWhatIsOwed) {
    seatAndDeal();
    struct Case {
        std::int64_t minBet, minRaise, bet, stake;
        bool check, call, raise;
        std::string callText, raiseText;
    };
    // In the second row 300 - 100 = 200 is owed and the stake is just 200, so the call shows 200
    // and the raise reads all in. With 199 the call itself is all in and no raise is left. A least
    // raise of 2,000 takes the whole stake of 2,000, while 1,999 leaves a chip and stays a plain
    // raise.
    const Case cases[] = {
        {100, 200, 100, 2000, true, false, true, "", tr("poker_raise")},
        {300, 400, 100, 200, false, true, true, GameModel::moneyAutoShowAll(200), tr("all_in")},
        {300, 400, 100, 199, false, true, false, tr("all_in"), ""},
        {100, 2000, 100, 2000, true, false, true, "", tr("all_in")},
        {100, 1999, 100, 2000, true, false, true, "", tr("poker_raise")},
    };
    for (const Case& each : cases) {
        ownTurn(each.minBet, each.minRaise, each.bet, each.stake);
        EXPECT_TRUE(offered("Button_fold"));
        EXPECT_EQ(offered("Button_check"), each.check) << each.minBet << " " << each.stake;
        EXPECT_EQ(offered("Button_call"), each.call) << each.minBet << " " << each.stake;
        EXPECT_EQ(offered("Button_raise"), each.raise) << each.minBet << " " << each.stake;
        if (!each.callText.empty()) {
            // The amount to call and the words for all in stand in two different text nodes.
            const char* part = each.callText == tr("all_in") ? "Button_call/Text_3" : "Button_call/Text_2";
            EXPECT_EQ(text(part), each.callText);
        }
        if (!each.raiseText.empty()) {
            EXPECT_EQ(text("Button_raise/Text_3"), each.raiseText);
        }
    }
    // When the turn passes to seat 1, the whole bar of buttons goes.
    push(json::object({{"cmd", 4010}, {"seatid", 1}, {"min_bet", 100}, {"stake", 900}}));
    EXPECT_FALSE(shown("Image_botton"));
}

// A turn that leaves its limits out is played with the last ones the server gave.
TEST_F(BettingTest, ATurnWithoutItsLimitsKeepsTheLastOnes) {
    seatAndDeal(5000);
    // These are the limits to keep: with 100 already in, the call is 300 - 100 = 200 and the least
    // raise 400.
    ownTurn(300, 400, 100, 5000);
    for (const auto& bent : kNoNumbers) {
        push(with(json::object({{"cmd", 4010}, {"seatid", 0}, {"bet", 100}, {"stake", 5000}}),
                  {"min_bet", "min_raise", "max_raise", "total_bet"}, bent));
        EXPECT_FALSE(offered("Button_check")) << describe(bent);
        EXPECT_EQ(text("Button_call/Text_2"), GameModel::moneyAutoShowAll(200)) << describe(bent);
        server.clear();
        // The first tap opens the panel at the least raise and the second sends that amount. A
        // lost limit would show as something other than 400.
        stage.tap("Button_raise");
        stage.tap("Button_raise");
        stage.wait(0.2f);
        EXPECT_EQ(json::getMoney(server.last(1004), "raise_bet"), 400) << describe(bent);
    }
}

// A turn or a bet that does not say what the seat has put in keeps what it had: the own bet that matches
// the call is still checked, not called again.
TEST_F(BettingTest, ATurnOrABetWithoutTheSeatsBetKeepsIt) {
    seatAndDeal(5000);
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // The own 100 equals the least bet, so nothing is owed. The check and the next turn below
        // both fail to say what the seat has put in; counting that as 0 would offer a call of 100.
        ownTurn(100, 200, 100, 5000);
        ASSERT_TRUE(offered("Button_check"));
        push(with(json::object({{"cmd", 4011}, {"seatid", 0}, {"action", 2003}, {"seat_status", 2}}),
                  {"bet", "all_bet"}, bent));
        push(with(json::object({{"cmd", 4010}, {"seatid", 0}, {"min_bet", 100}, {"min_raise", 200}}), "bet",
                  bent));
        EXPECT_TRUE(offered("Button_check"));
        EXPECT_FALSE(offered("Button_call"));
    }
}

// Steps are 100, one big blind. The panel opens at the least raise of 200, two presses add up to
// 400 and one back gives the 300 that is sent.
TEST_F(BettingTest, TheRaisePanelStepsInBigBlindsUpToAllIn) {
    seatAndDeal(5000);
    ownTurn(100, 200, 0, 5000);
    server.clear();
    stage.tap("Button_raise");
    EXPECT_TRUE(server.received(1004).empty());
    EXPECT_TRUE(shown("FileNode_raise"));
    stage.shot("texas-raise");
    EXPECT_EQ(text("Text_number"), GameModel::moneyAutoShowAll(200));
    // At the least raise there is no way further down.
    EXPECT_FALSE(stage.find<engine::Button>("Button_raise_red")->isEnabled());
    stage.tap("Button_raise_add");
    stage.tap("Button_raise_add");
    EXPECT_EQ(text("Text_number"), GameModel::moneyAutoShowAll(400));
    stage.tap("Button_raise_red");
    stage.tap("Button_raise");
    stage.wait(0.2f);
    ASSERT_EQ(server.received(1004).size(), 1u);
    EXPECT_EQ(json::getInt(server.last(1004), "action"), 2001);
    EXPECT_EQ(json::getMoney(server.last(1004), "raise_bet"), 300);
    EXPECT_FALSE(shown("FileNode_raise"));

    // Past the stake, and at the top step, the raise is the whole stake.
    ownTurn(100, 200, 0, 5000);
    stage.tap("Button_raise");
    // From 200, 48 steps of 100 reach 5,000, the whole stake, so the text changes to all in and
    // the button for more is disabled.
    for (int press = 0; press < 48; ++press) stage.tap("Button_raise_add");
    EXPECT_EQ(text("Text_number"), tr("poker_all_in"));
    EXPECT_FALSE(stage.find<engine::Button>("Button_raise_add")->isEnabled());
    stage.tap("Button_raise");
    stage.wait(0.2f);
    EXPECT_EQ(json::getMoney(server.last(1004), "raise_bet"), 5000);
}

// The panel leaves the cards of the seat beside it in sight, and its amount rides inside it all the way.
TEST_F(BettingTest, TheRaisePanelKeepsClearOfTheCardsAndHoldsItsAmount) {
    seatAndDeal(5000);
    ownTurn(100, 200, 0, 5000);
    stage.tap("Button_raise");
    // Screen bounds are compared because the nodes hang under different parents, whose own
    // coordinates cannot be set against each other.
    const engine::Rect board = stage.find("FileNode_raise/Image_board")->boundsOnScreen();
    const engine::Rect close = stage.find("Button_raise_close")->boundsOnScreen();
    for (const int view : {1, 3}) {
        for (const int card : {1, 2}) {
            const std::string path = fmt::format("FileNode_{}/Node_card/Image_card{}", view, card);
            ASSERT_TRUE(shown(path)) << path;
            const engine::Rect bounds = stage.find(path)->boundsOnScreen();
            EXPECT_TRUE(board.intersection(bounds).empty()) << path;
            EXPECT_TRUE(close.intersection(bounds).empty()) << path;
        }
    }
    EXPECT_TRUE(board.intersection(stage.find("Slider_meter")->boundsOnScreen()).empty());
    for (int press = 0; press < 30; ++press) {
        // Read again at each step, because the amount moves with the raise. It lies wholly inside
        // the board when the part they share is the amount's own rectangle.
        const engine::Rect pill = stage.find("Image_num_bg")->boundsOnScreen();
        EXPECT_EQ(board.intersection(pill), pill) << "step " << press;
        stage.tap("Button_raise_add");
    }
}

// 3,000,000,000 is above 2,147,483,647, the top of a signed 32-bit number. Panel, step and request
// must all carry it, and one step gives 3,000,000,100.
TEST_F(BettingTest, RaisesBeyondThirtyTwoBitsKeepTheirAmount) {
    seatAndDeal();
    ownTurn(0, 3'000'000'000, 0, 9'000'000'000);
    stage.tap("Button_raise");
    EXPECT_EQ(text("Text_number"), GameModel::moneyAutoShowAll(3'000'000'000));
    stage.tap("Button_raise_add");
    stage.tap("Button_raise");
    stage.wait(0.2f);
    EXPECT_EQ(json::getMoney(server.last(1004), "raise_bet"), 3'000'000'100);
}

// The least raise is the whole stake, so there is nothing to choose: one tap sends 600 and the
// panel stays shut.
TEST_F(BettingTest, AStakeThatReachesNoRaiseGoesAllInAtOnce) {
    seatAndDeal(600);
    ownTurn(100, 600, 100, 600);
    server.clear();
    stage.tap("Button_raise");
    stage.wait(0.2f);
    EXPECT_FALSE(shown("FileNode_raise"));
    EXPECT_EQ(json::getMoney(server.last(1004), "raise_bet"), 600);
}

// The cover stops a second press while the answer is on its way. An error takes it off and offers
// the button again; the server's word of the action removes the button and shows the check at the
// seat.
TEST_F(BettingTest, APressCoversItsButtonUntilTheServerAnswers) {
    seatAndDeal();
    ownTurn(100, 200, 100, 2000);
    stage.tap("Button_check");
    EXPECT_TRUE(shown("Button_check/Panel_bg"));
    push(json::object({{"cmd", 4013}, {"err", 3}}));
    EXPECT_FALSE(shown("Button_check/Panel_bg"));
    EXPECT_TRUE(offered("Button_check"));
    stage.tap("Button_check");
    push(json::object({{"cmd", 4011},
                       {"seatid", 0},
                       {"action", 2003},
                       {"seat_status", 2},
                       {"stake", 2000},
                       {"money", 50000}}));
    EXPECT_FALSE(shown("Button_check"));
    EXPECT_EQ(text("FileNode_0/Image_opt_bg/Text_1"), tr("poker_check"));
}

// The fold counts the hand and shows its experience; the end of the hand then brings the server's total.
TEST_F(BettingTest, AFoldedHandCountsOnceAndEndsWithTheServersExperience) {
    model.achConf =
        json::array({json::object({{"vid", 6}, {"type", 1}, {"cur_num", 0}, {"num", 10}, {"is_get", 0}})});
    Json::Value withExp = tableInfo(-1, {});
    // Together with the own total of 30 below, this gives 32 after the fold.
    withExp["lose_exp"] = 2;
    push(withExp);
    Json::Value own = player(kMe, 0);
    own["exp"] = 30;
    seatAndDeal(own);
    ownTurn(100, 200, 0, 2000);
    stage.tap("Button_fold");
    push(json::object({{"cmd", 4011},
                       {"seatid", 0},
                       {"action", 2004},
                       {"seat_status", 1},
                       {"stake", 2000},
                       {"money", 50000}}));
    EXPECT_EQ(json::getInt(model.achConf[0], "cur_num"), 1);
    EXPECT_TRUE(shown("FileNode_0/Image_packed"));
    EXPECT_TRUE(stage.showsText("+2 EXP"));
    EXPECT_EQ(model.exp, 32);
    Json::Value pot = json::array({json::object({{"seatid", 1},
                                                 {"betting", 1},
                                                 {"win", 1},
                                                 {"pot_bonus", 150},
                                                 {"stake", 2100},
                                                 {"money", 50100}}),
                                   json::object({{"seatid", 0}, {"betting", 0}, {"win", 0}})});
    // The end carries a total of 40, which replaces the 32 instead of being added to it, and the
    // mission must stay at one round.
    push(json::object(
             {{"cmd", 4014},
              {"all_folded", 1},
              {"total_bet", 150},
              {"pots", json::array({pot})},
              {"players",
               json::array(
                   {json::object({{"seatid", 0}, {"win", 0}, {"exp", 40}, {"stake", 2000}, {"money", 50000}}),
                    json::object({{"seatid", 1}, {"win", 1}, {"stake", 2100}, {"money", 50100}})})}}),
         6);
    EXPECT_EQ(json::getInt(model.achConf[0], "cur_num"), 1);
    EXPECT_EQ(text("FileNode_1/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(2100));
    EXPECT_EQ(model.exp, 40);
    EXPECT_FALSE(stage.showsText("EXP")) << "the fold's note was the hand's only one";
}

// The hand's gain shows even when the fold's own record or the end leaves the total out; the player then
// keeps his experience.
TEST_F(BettingTest, AFoldOrAHandEndWithoutTheTotalStillShowsTheGain) {
    enterWithMission();
    model.exp = 30;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        seatAndDeal(with(player(kMe, 0), "exp", bent));
        foldAndWait();
        // Without a total from the server there is nothing to add the 2 to, so the 30 stays
        // although the note is shown.
        EXPECT_EQ(model.exp, 30);
        seatAndDeal();
        endHand(bent);
        EXPECT_TRUE(stage.showsText("+2 EXP")) << "the end's note";
        stage.wait(3);
        EXPECT_EQ(model.exp, 30);
    }
    Json::Value top = player(kMe, 0);
    // Adding 2 to the largest int would overflow, so the sum has to stop there.
    top["exp"] = std::numeric_limits<int>::max();
    seatAndDeal(top);
    foldAndWait();
    EXPECT_EQ(model.exp, std::numeric_limits<int>::max()) << "the fold's total stops at the top";
}

// The room remembers the own fold until a new hand begins, however the seats are redrawn meanwhile from
// records that say nothing of it.
TEST_F(BettingTest, AFoldedHandCountsOnceWhateverRedrawsTheSeatsBeforeItsEnd) {
    enterWithMission();
    const Json::Value one = player(20, 1, 2000, 1);
    const Json::Value three = player(21, 3, 2000, 1);
    // The own record here says nothing of the fold, so a room that trusted it would count the hand
    // again at its end.
    const Json::Value sitAgain = sit(0, {player(kMe, 0), one, three});
    struct Case {
        const char* between;
        std::vector<Json::Value> messages;
        // Whether the messages in between begin another hand, whose end then counts as a round of
        // its own.
        bool newHand;
    };
    // The state of the same hand and that of a new one differ in the own record alone: for the new
    // hand it is built like those of the two players who are in the hand.
    const Case cases[] = {
        {"a sit broadcast", {sitAgain}, false},
        {"a table state of the hand", {tableInfo(0, {player(kMe, 0), one, three}, 1)}, false},
        {"a stand-up and a sit in the same hand",
         {json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 0}}), sitAgain},
         false},
        {"a stand-up, a table state of the hand while standing, and a sit",
         {json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 0}}), tableInfo(-1, {one, three}, 1),
          sitAgain},
         false},
        {"a second fold",
         {json::object({{"cmd", 4011}, {"seatid", 0}, {"action", 2004}, {"seat_status", 1}})},
         false},
        {"a table state of a new hand", {tableInfo(0, {player(kMe, 0, 2000, 1), one, three}, 1)}, true},
        {"the next hand's start",
         {json::object({{"cmd", 4009},
                        {"dealer", 1},
                        {"small_seatid", 3},
                        {"big_seatid", 0},
                        {"seatids", json::array({0, 1, 3})}})},
         true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.between);
        // Each row starts at no rounds, so the result is 1 from the fold and 2 when the end counts
        // too.
        model.achConf[0]["cur_num"] = 0;
        Json::Value own = player(kMe, 0);
        own["exp"] = 30;
        seatAndDeal(own);
        foldAndWait();
        EXPECT_EQ(roundsPlayed(), 1);
        for (const Json::Value& message : each.messages) push(message);
        endHand(40);
        EXPECT_EQ(roundsPlayed(), each.newHand ? 2 : 1);
        EXPECT_EQ(stage.showsText("+2 EXP"), each.newHand) << "the end's note";
        EXPECT_EQ(model.exp, 40);
        // Lets the end's note go, which would otherwise still be up when the next row folds.
        stage.wait(3);
    }
}

// The seats' records carry no bets: a redraw in the own turn keeps the own bet of the street, so that a blind
// that matches the bet still checks. A state of the next street or the next hand owes the bet anew.
TEST_F(BettingTest, ARedrawInTheOwnTurnKeepsTheBetOfTheStreet) {
    // Builds a table state in the own turn with a least bet of 100. Round, dealer and first hole
    // card are the three things by which the room can tell the street and the hand apart.
    const auto state = [&](int round, int dealer, int firstHole) {
        Json::Value own = player(kMe, 0, 2000, 1);
        own["holes"] = json::array({firstHole, 0x21});
        Json::Value info = tableInfo(0, {own, player(20, 1, 2000, 1), player(21, 3, 2000, 1)}, 1);
        info["round_state"] = round;
        info["dealer"] = dealer;
        info["cur_seat"] = 0;
        info["min_bet"] = 100;
        info["min_raise"] = 200;
        // From the flop on there are community cards: three dealt and two still 0.
        if (round > 1) info["community_cards"] = json::array({0x2d, 0x0c, 0x1c, 0, 0});
        return info;
    };
    Json::Value newcomer =
        sit(0, {player(kMe, 0, 2000, 1), player(20, 1, 2000, 1), player(21, 3, 2000, 1), player(22, 4)});
    newcomer["dealer"] = 0;
    // Keeps the turn at the own seat, so that the buttons stay up through the other player's sit.
    newcomer["cur_seat"] = 0;
    struct Case {
        const char* redraw;
        Json::Value message;
        bool checks;
    };
    // Round 1, dealer 0 and hole card 0x31 match the hand that seatAndDeal deals. Each of the last
    // three rows changes one of them, and any one change is enough to forget the bet.
    const Case cases[] = {
        {"another player's sit", newcomer, true},
        {"a reconnect's table state", state(1, 0, 0x31), true},
        {"a table state of the flop", state(2, 0, 0x31), false},
        {"a table state of the next hand", state(1, 1, 0x31), false},
        {"a table state with other hole cards", state(1, 0, 0x05), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.redraw);
        seatAndDeal();
        ownTurn(100, 200, 100, 2000);
        ASSERT_TRUE(offered("Button_check"));
        push(each.message);
        EXPECT_EQ(offered("Button_check"), each.checks);
        EXPECT_EQ(offered("Button_call"), !each.checks);
        if (!each.checks) {
            // With the own bet forgotten the full 100 is owed; had it been kept, 100 - 100 would
            // leave a check.
            EXPECT_EQ(text("Button_call/Text_2"), GameModel::moneyAutoShowAll(100));
        }
    }
}

}  // namespace
