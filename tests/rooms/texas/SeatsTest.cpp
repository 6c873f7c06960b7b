/*
 * Pushes scripted server messages into a hold'em room and reads back seats, cards, chips and the
 * buy-in dialog. The room keeps state from one message to the next, so within a test the order of
 * pushes matters: a table state first, then seat changes, blinds or turns that build on it. The
 * loops over kNoNumbers spoil named fields of a valid message and expect the last good values to
 * stand. The final test needs no room and drives the buy-in dialog alone.
 */
#include <limits>
#include <optional>

#include "TexasFixture.h"
#include "Utils/Utils.h"
#include "app/MultiLanguage.h"
#include "engine/widgets/Slider.h"
#include "rooms/texas/TexasPopups.h"
#include "rooms/texas/TexasRules.h"
#include "support/NoNumbers.h"

namespace {

class SeatsTest : public TexasFixture {};

// The first tap comes before a table state, so the room has no limits to offer and no dialog may
// open. Once the state is in, the same tap opens the dialog at 7500; one press of the add button
// raises that by the big blind, 7500 + 100 = 7600, and the OK button sends it with seat 2.
TEST_F(SeatsTest, ASeatTapWaitsForTheTableAndThenBuysIn) {
    stage.tap("FileNode_2/Image_sit");
    stage.wait(1);
    EXPECT_FALSE(shown("Text_stake"));

    push(tableInfo(-1, {player(20, 1)}));
    stage.tap("FileNode_2/Image_sit");
    stage.wait(1);
    stage.shot("texas-buy-in");
    EXPECT_EQ(text("Text_blind"), GameModel::moneyAutoShowAll(50) + "/" + GameModel::moneyAutoShowAll(100));
    EXPECT_EQ(text("Text_stake"), GameModel::moneyAutoShowAll(7500));
    stage.tap("Button_add");
    stage.tap("Button_ok");
    stage.wait(0.3f);
    const Json::Value request = server.last(1027);
    EXPECT_EQ(json::getInt(request, "seatid"), 2);
    EXPECT_EQ(json::getMoney(request, "stake"), 7600);
    EXPECT_EQ(json::getInt(request, "vcode"), 1);
    EXPECT_FALSE(shown("Text_stake"));
}

TEST_F(SeatsTest, TooFewChipsOfferAnotherTable) {
    // 900 is below the smallest buy-in of 1,000 that tableInfo() sets, so the tap must lead to the
    // offer of another table and no sit request may go out.
    model.money = 900;
    push(tableInfo(-1, {}));
    stage.tap("FileNode_1/Image_sit");
    stage.wait(1);
    EXPECT_FALSE(shown("Text_stake"));
    stage.tap("Button_switch");
    stage.wait(0.2f);
    EXPECT_EQ(server.received(1007).size(), 1u);
    EXPECT_TRUE(server.received(1027).empty());
}

TEST_F(SeatsTest, ASitInMidHandKeepsTheOwnCardsFaceUp) {
    seatAndDeal();
    EXPECT_EQ(stage.find<engine::Sprite>("FileNode_0/Node_card/Image_card1")->picture(),
              "Common/card_31.png");
    // These records carry no hole cards, so the faces 0x31 and 0x21 dealt by seatAndDeal() must
    // survive the redraw. Player 22 is new at seat 4, which shows that the redraw did take place.
    push(sit(0, {player(kMe, 0, 2000, 1), player(20, 1, 2000, 1), player(21, 3, 2000, 1), player(22, 4)}));
    EXPECT_EQ(stage.find<engine::Sprite>("FileNode_0/Node_card/Image_card1")->picture(),
              "Common/card_31.png");
    EXPECT_EQ(stage.find<engine::Sprite>("FileNode_0/Node_card/Image_card2")->picture(),
              "Common/card_21.png");
    EXPECT_TRUE(shown("FileNode_4/Image_frame"));
}

// A redraw keeps what the table knows of the player at a seat and his new record leaves out: his stake on
// the frame, and on his card the hands that his fold counted. A newcomer at the seat keeps nothing.
TEST_F(SeatsTest, ARedrawKeepsWhatTheRecordLeavesOutOfTheSamePlayer) {
    seatAndDeal();
    // The fold brings the hand count, 12, which the player's card must still show after the
    // redraw.
    push(json::object(
        {{"cmd", 4011}, {"seatid", 1}, {"action", 2004}, {"seat_status", 1}, {"total_board", 12}}));
    // A record with neither money, stake nor betting; the uid decides whether the seat's old
    // values may be kept.
    const auto bare = [](int uid) {
        return json::object({{"uid", uid}, {"seatid", 1}, {"name", "Player" + std::to_string(uid)}});
    };
    push(sit(0, {player(kMe, 0, 2000, 1), bare(20), player(21, 3, 2000, 1), player(22, 4)}));
    // player() gave him a stake of 2000 and the blinds message took 50 from seat 1, which leaves
    // 1950. The same 50 comes off his balance below: 50000 - 50 = 49950.
    EXPECT_EQ(text("FileNode_1/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1950));
    stage.tap("FileNode_1/Image_frame");
    stage.wait(1);
    EXPECT_EQ(text("Text_hands_num"), GameModel::moneyShowAll(12, 1));
    EXPECT_EQ(text("Text_chips_num"), GameModel::moneyShowAll(49950, 1)) << "less the small blind";
    stage.pressBack();
    stage.wait(1);

    // Seat 1 is emptied before player 23 takes it with an equally bare record. His stake must read
    // 0, not the 1950 left by player 20.
    push(json::object({{"cmd", 4082}, {"uid", 20}, {"seatid", 1}}));
    push(sit(0, {player(kMe, 0, 2000, 1), bare(23), player(21, 3, 2000, 1), player(22, 4)}));
    EXPECT_EQ(text("FileNode_1/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(0));
}

TEST_F(SeatsTest, ATableStateInMidHandRestoresCardsAndCountsThePlayers) {
    Json::Value own = player(kMe, 2, 3000, 1);
    // The low hex digit is the rank: 0x0d, 0x1d and 0x2d make the three, 0x0c and 0x1c the pair of
    // the full house expected below.
    own["holes"] = json::array({0x0d, 0x1d});
    Json::Value info = tableInfo(2, {own, player(20, 0, 2000, 1), player(21, 4, 2000, 1)}, 1);
    info["round_state"] = 2;
    // The place in the list picks the picture, counted from 1: the third entry, 0x1c, goes to
    // Image_comm_card3. The 0 in fourth place hides that card without moving 0x33 out of the
    // fifth.
    info["community_cards"] = json::array({0x2d, 0x0c, 0x1c, 0, 0x33, 0x34});
    // The turn belongs to seat 0 while the player sits at seat 2, so the fold button must stay
    // hidden.
    info["cur_seat"] = 0;
    push(info, 4);
    stage.shot("texas-restored");
    EXPECT_TRUE(shown("FileNode_0/Image_frame/Node_card/Image_card1"));
    EXPECT_EQ(stage.find<engine::Sprite>("Image_comm_card3")->picture(), "Common/card_1c.png");
    EXPECT_FALSE(shown("Image_comm_card4"));
    EXPECT_TRUE(shown("Image_comm_card5"));
    // A full house against two others is the top of the meter; against "any number" it would be 5.
    EXPECT_EQ(stage.find<engine::Slider>("Slider_meter")->value(), 6);
    EXPECT_FALSE(shown("Button_fold"));
}

TEST_F(SeatsTest, AStandingPlayerNeverHasTheTurn) {
    push(tableInfo(-1, {player(20, 1, 2000, 1)}, 1));
    // A standing player has seat -1 and so does this message. Merely comparing the two numbers
    // would give him the turn.
    push(json::object({{"cmd", 4010}, {"seatid", -1}, {"min_bet", 100}, {"stake", 5000}}));
    EXPECT_FALSE(shown("Image_botton"));
}

// Without a seat number a standing player stays standing, and nobody at seat 0 pays a blind; without an
// amount the seated player keeps his chips and stake.
TEST_F(SeatsTest, ASeatOrAmountThatIsNoNumberSeatsNobodyAndPaysNothing) {
    for (const auto& bent : kNoNumbers) {
        // Reading a spoiled seat as 0 would put the player on a real seat, so the test looks at
        // both the model and the sit button of seat 0.
        push(with(tableInfo(-1, {player(20, 1)}), {"seatid"}, bent));
        EXPECT_EQ(model.seatId, -1);
        EXPECT_TRUE(shown("FileNode_0/Image_sit"));
    }
    push(sit(0, {player(kMe, 0), player(20, 1)}));
    // The 50000 comes from the seated record and replaces the fixture's 20000. The loop below
    // compares against it, so there is no point in going on without it.
    ASSERT_EQ(model.money, 50000);
    for (const auto& bent : kNoNumbers) {
        push(with(sit(0, {player(kMe, 0), player(20, 1)}), {"seatid"}, bent));
        // The player sits at seat 0 here, so a blind seat wrongly read as 0 would take a blind
        // from him.
        push(with(json::object({{"cmd", 4009}, {"dealer", 1}, {"seatids", json::array({0, 1})}}),
                  {"small_seatid", "big_seatid"}, bent));
        push(with(
            json::object({{"cmd", 4011}, {"seatid", 0}, {"action", TEXAS_ACTION_CALL}, {"call_bet", 100}}),
            {"money", "stake"}, bent));
        EXPECT_EQ(model.seatId, 0);
        EXPECT_EQ(model.money, 50000);
        EXPECT_EQ(text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(2000));
        // The call costs 300 - 100 = 200. The message brings no usable stake, so the 2000 known
        // from before has to cover it.
        push(with(
            json::object({{"cmd", 4010}, {"seatid", 0}, {"min_bet", 300}, {"min_raise", 400}, {"bet", 100}}),
            {"stake"}, bent));
        EXPECT_EQ(text("Button_call/Text_2"), GameModel::moneyAutoShowAll(200))
            << "the stake covers the call";
    }
}

// A table state that leaves the limits out keeps those the table had, for the buy-in too.
TEST_F(SeatsTest, AStateWithoutItsLimitsKeepsTheLastOnes) {
    // Sets the stored count to the dialog's default, so that the 7500 expected below does not rest
    // on an earlier choice.
    Utils::setCommonCount("buyinit", TexasBuylayer::kDefaultStart);
    // One complete state has to come first, since it supplies the limits that the spoiled ones
    // must not wipe out.
    push(tableInfo(-1, {player(20, 1)}));
    for (const auto& bent : kNoNumbers) {
        push(with(tableInfo(-1, {player(20, 1)}),
                  {"pot_limit", "small_blind", "big_blind", "small_buyin", "big_buyin"}, bent));
        stage.tap("FileNode_2/Image_sit");
        stage.wait(1);
        EXPECT_EQ(text("Text_blind"),
                  GameModel::moneyAutoShowAll(50) + "/" + GameModel::moneyAutoShowAll(100))
            << describe(bent);
        EXPECT_EQ(text("Text_stake"), GameModel::moneyAutoShowAll(7500)) << describe(bent);
        // The dialog has to go before the next round, or the labels read there could belong to the
        // old one.
        TexasBuylayer::stopBuylayer();
        stage.wait(0.2f);
    }
}

// The own record of a table state may leave out the balance and the stake: the frame, the bar and the
// blinds go on from what the player had.
TEST_F(SeatsTest, AnOwnRecordWithoutChipsKeepsThem) {
    push(tableInfo(0, {player(kMe, 0, 2500), player(20, 1)}));
    for (const auto& bent : kNoNumbers) {
        push(tableInfo(0, {with(player(kMe, 0, 2500), {"money", "stake"}, bent), player(20, 1)}));
        EXPECT_EQ(model.money, 50000) << describe(bent);
        EXPECT_EQ(text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(2500)) << describe(bent);
        EXPECT_EQ(text("FileNode_0/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(2500))
            << describe(bent);
    }
    // The blind is taken from the kept values, which shows that they are more than text on screen:
    // 50000 - 50 = 49950 and 2500 - 50 = 2450.
    push(json::object(
        {{"cmd", 4009}, {"small_seatid", 0}, {"big_seatid", 1}, {"seatids", json::array({0, 1})}}));
    EXPECT_EQ(model.money, 49950);
    EXPECT_EQ(text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(2450));
}

// Nodes are places on screen, not seat numbers. With the player at seat 3 the ring of five is
// turned so that he is at node 0, and seat 1 lands at (1 - 3 + 5) % 5 = 3. After he stands up the
// other player must still be at node 3; a table turned back would show him at node 1.
TEST_F(SeatsTest, StandingUpKeepsTheTableTurned) {
    push(tableInfo(3, {player(kMe, 3, 2500), player(20, 1)}));
    EXPECT_TRUE(shown("FileNode_3/Image_frame"));
    EXPECT_EQ(text("Image_my_money_bg/Text_money"), GameModel::moneyShowAll(2500));
    push(json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 3}, {"money", 30000}, {"stake", 0}}));
    EXPECT_EQ(model.money, 30000);
    EXPECT_EQ(model.seatId, -1);
    EXPECT_TRUE(shown("FileNode_3/Image_frame"));
    EXPECT_TRUE(shown("FileNode_0/Image_sit"));
    EXPECT_TRUE(stage.showsText(tr("sit_table_msg")));
}

TEST(BuyInTest, TheSliderStepsInBigBlindsUpToTheBalance) {
    FakeApi api;
    Stage stage;
    auto& model = gameModel();
    // Closes the dialog of the previous case and lets it go before opening the next, so the search
    // finds the new one. Pointers from earlier calls must not be used after that.
    const auto open = [&](std::int64_t money, int low, int high, int bigBlind) {
        model.money = money;
        TexasBuylayer::stopBuylayer();
        stage.wait(0.1f);
        TexasBuylayer::startBuylayer(json::object({{"seatid", 1},
                                                   {"small_blind", 50},
                                                   {"big_blind", bigBlind},
                                                   {"small_buyin", low},
                                                   {"big_buyin", high}}));
        stage.wait(1);
        return stage.find<TexasBuylayer>();
    };
    // From 1000 in steps of 100 the last stake within 5050 is 5000, as 5100 is too much. The add
    // button is still enabled there; it is the press that can't go higher that disables it.
    TexasBuylayer* dialog = open(5050, 1000, 20000, 100);
    EXPECT_EQ(dialog->stake(), 5000);
    EXPECT_TRUE(stage.find<engine::Button>("Button_add")->isEnabled());
    stage.tap("Button_add");
    EXPECT_EQ(dialog->stake(), 5000);
    EXPECT_FALSE(stage.find<engine::Button>("Button_add")->isEnabled());
    stage.tap("Button_less");
    EXPECT_EQ(dialog->stake(), 4900);

    dialog = open(1000000, 1000, 2050, 100);
    // Ten steps lead from 1000 to 2000, so twelve presses reach the top from any start. 2050 is no
    // whole step and can't be chosen.
    for (int press = 0; press < 12; ++press) stage.tap("Button_add");
    EXPECT_EQ(dialog->stake(), 2000);

    // Balance and smallest buy-in are equal, which leaves a single stake and nothing for either
    // button to do.
    dialog = open(1000, 1000, 20000, 100);
    EXPECT_EQ(dialog->stake(), 1000);
    EXPECT_FALSE(stage.find<engine::Button>("Button_add")->isEnabled());
    EXPECT_FALSE(stage.find<engine::Button>("Button_less")->isEnabled());

    // Without a big blind there is nothing to step through.
    dialog = open(9000, 1000, 20000, 0);
    EXPECT_EQ(dialog->stake(), 1000);

    // A range wider than an int still steps without overflowing.
    dialog = open(9000, -2000000000, 2000000000, 1);
    // The limits are 4,000,000,000 apart, while an int ends at 2,147,483,647. The start is left
    // open; it only has to lie between the low limit and the balance.
    EXPECT_GE(dialog->stake(), -2000000000);
    EXPECT_LE(dialog->stake(), 9000);

    // A balance at the end of the range affords the whole of such a range.
    dialog = open(std::numeric_limits<std::int64_t>::max(), -2000000000, 2000000000, 1);
    // Balance less low limit would pass the 64-bit maximum by 2,000,000,000. A wrapped result
    // could leave no room to step, so the button must be enabled before the tap counts.
    ASSERT_TRUE(stage.find<engine::Button>("Button_add")->isEnabled());
    const std::int64_t before = dialog->stake();
    stage.tap("Button_add");
    EXPECT_EQ(dialog->stake(), before + 1);
}

}  // namespace
