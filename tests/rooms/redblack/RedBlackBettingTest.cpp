/*
 * Drives the betting phase of the Red/Black room from both ends: server messages are pushed in,
 * chips and areas are tapped, and the test then reads the requests sent, the texts and the number
 * of chips on the table. Most tests enter with a table snapshot, may open betting, and then push
 * confirmations or live totals. A tap by itself changes neither the balance nor the table; both
 * follow the server's messages. Much of the code checks amounts that are missing, unreadable or at
 * the ends of the 64-bit range.
 */
#include <limits>

#include "RedBlackTest.h"
#include "support/NoNumbers.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The helpers number the chips from 0, while the button names count from 1, so tapping
// "Button_bet_5" makes chosenChip() return 4.
class RedBlackBetting : public RedBlackTest {
protected:
    std::vector<std::string> chipTitles() const {
        std::vector<std::string> titles;
        titles.reserve(5);
        for (int index = 0; index < 5; ++index) titles.push_back(chip(index)->title());
        return titles;
    }
    // The chosen chip, or -1; the others that can be chosen are enabled.
    int chosenChip() const {
        for (int index = 0; index < 5; ++index) {
            if (chip(index)->isHighlighted()) return index;
        }
        return -1;
    }
    // Lists the areas in the order in which the bets were sent. The recorded requests pile up
    // until server.clear(), so a test that counts one tap has to clear them first.
    std::vector<int> sentAreas() {
        std::vector<int> areas;
        for (const Json::Value& bet : server.received(RB_CLIENT_BET_REQ))
            areas.push_back(bet["seatid"].asInt());
        return areas;
    }
};

TEST_F(RedBlackBetting, TheChipsOnOfferFollowTheBalance) {
    struct Case {
        std::int64_t money;
        std::vector<std::string> titles;
        int chosen;
    };
    // The rows sit on the edges of the ladder: 99'999 still gets the lowest set, and 100'000 (1L)
    // moves it up by one chip. From 1'000'000'000 on the set stays the same. With 50 even the 100
    // chip costs too much, so nothing is chosen.
    const std::vector<Case> cases = {
        {50, {"100", "500", "1K", "5K", "10K"}, -1},
        {99'999, {"100", "500", "1K", "5K", "10K"}, 0},
        {100'000, {"500", "1K", "5K", "10K", "1L"}, 0},
        {7'000'000, {"5K", "10K", "1L", "1M", "5M"}, 0},
        {1'000'000'000, {"1M", "5M", "1Cr", "10Cr", "1B"}, 0},
        {5'000'000'000, {"1M", "5M", "1Cr", "10Cr", "1B"}, 0},
    };
    for (const Case& each : cases) {
        // The balance has to be set before entering, because the set of chips is picked on entry
        // and later changes of the balance leave it alone.
        model.money = each.money;
        enter(tableInfo(RB_PHASE_BETTING));
        EXPECT_THAT(chipTitles(), ElementsAreArray(each.titles)) << each.money;
        EXPECT_EQ(chosenChip(), each.chosen) << each.money;
        // The first chip is enabled exactly when it is the chosen one; in the row with 50 both are
        // off.
        EXPECT_EQ(chip(0)->isEnabled(), each.chosen == 0) << each.money;
    }

    model.money = 50;
    enter(tableInfo(RB_PHASE_BETTING));
    stage.tap(areaTarget(RB_AREA_RED));
    EXPECT_TRUE(server.received(RB_CLIENT_BET_REQ).empty()) << "no chip can be chosen";
}

TEST_F(RedBlackBetting, AnUnaffordableChipGivesWayToTheLargestAffordableOneButAGainWidensNothing) {
    enter(tableInfo(RB_PHASE_BETTING));
    stage.tap("Button_bet_5");
    EXPECT_EQ(chosenChip(), 4);

    // The last argument is the new balance. 7'000 no longer pays for the 10K chip, so the choice
    // drops to the largest one that fits, 5K at index 3.
    push(confirmation(RB_AREA_RED, 100, 100, 100, 7'000));
    EXPECT_THAT(chipTitles(), ElementsAre("100", "500", "1K", "5K", "10K"));
    EXPECT_EQ(chosenChip(), 3) << "5K";
    EXPECT_FALSE(chip(4)->isEnabled());

    // Entering with 2'000'000 would offer larger chips, yet the titles stay as they were. The 10K
    // chip can be chosen again, but the choice does not jump back to it by itself.
    push(json::object(
        {{"cmd", RB_SERVER_NOTIFY_UC}, {"uid", kMe}, {"money", 2'000'000}, {"prize", 1'993'000}}));
    EXPECT_THAT(chipTitles(), ElementsAre("100", "500", "1K", "5K", "10K"));
    EXPECT_EQ(chosenChip(), 3);
    EXPECT_TRUE(chip(4)->isEnabled());
}

TEST_F(RedBlackBetting, AreasTakeBetsOnlyWhileBettingAndShowOnlyWhatTheServerConfirms) {
    enter(tableInfo(RB_PHASE_WAITING));
    // The chip is picked while the table is still waiting, and the choice carries over into
    // betting: the requests below carry 500.
    stage.tap("Button_bet_2");
    stage.tap(areaTarget(RB_AREA_RED));
    EXPECT_TRUE(server.received(RB_CLIENT_BET_REQ).empty());

    openBetting();
    for (int area = 0; area < 3; ++area) stage.tap(areaTarget(area, area + 1));
    EXPECT_THAT(sentAreas(), ElementsAre(0, 1, 2));
    EXPECT_EQ(server.last(RB_CLIENT_BET_REQ), json::object({{"cmd", RB_CLIENT_BET_REQ},
                                                            {"uid", kMe},
                                                            {"action", 2001},
                                                            {"seatid", 2},
                                                            {"my_money", 500.0}}));
    // The requests have gone out but nothing has confirmed them, so after a second there is still
    // no chip on the table and the balance is unchanged.
    stage.wait(1);
    EXPECT_EQ(chipsOnTable(), 0);
    EXPECT_EQ(ownMoney(), "₹50,000");

    // The arguments are the area, the amount of this bet, the player's own total there, the total
    // of the whole table and the new balance. Only the 1'600 of this bet flies; the 9'000 is just
    // shown as text.
    push(confirmation(RB_AREA_BONUS, 1'600, 1'600, 9'000, 48'400));
    EXPECT_EQ(ownMoney(), "₹48,400");
    EXPECT_EQ(model.money, 48'400);
    EXPECT_EQ(areaText(RB_AREA_BONUS, "Image_my_money_bg"), "₹1,600");
    EXPECT_EQ(areaText(RB_AREA_BONUS, "Image_total_money_bg"), "₹9,000");
    EXPECT_EQ(chipsOnTable(), 3) << "1K, 500 and 100";
    EXPECT_EQ(stage.find("Panel_bet")->children().front()->name(), "7");

    // The smallest chip is 100, so 99 cannot be made up of chips. The text still has to show it,
    // since it comes from the totals and not from the chips.
    push(confirmation(RB_AREA_RED, 99, 99, 99, 48'301));
    EXPECT_EQ(chipsOnTable(), 3) << "less than a chip flies nothing";
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_my_money_bg"), "₹99");
}

TEST_F(RedBlackBetting, ARefusalToastsItsReason) {
    enter(tableInfo(RB_PHASE_BETTING));
    // Code 7 has no message of its own but still produces a toast, so four refusals give four
    // toasts, in the order of arrival.
    for (const int code : {101, 103, 105, 7})
        push(json::object({{"cmd", SERVER_BET_ERR_UC}, {"code", code}}));
    EXPECT_THAT(BridgeRecorder::toasts(),
                ElementsAre(tr("rb_tip_message_1"), tr("rb_tip_message_2"), tr("rb_tip_message_3"), ""));
    EXPECT_EQ(chipsOnTable(), 0);
}

TEST_F(RedBlackBetting, TheRepeatBetResendsTheLastRoundOnceAndOnlyIfAffordable) {
    enter(tableInfo(RB_PHASE_WAITING));
    openBetting();
    EXPECT_FALSE(stage.find<engine::Button>("Button_bet_6")->isEnabled()) << "nothing to repeat yet";
    // Two bets on red add up to 1'000. The repeat has to send that total as one request, not the
    // two bets of 500, and takes the 100 on black as a second request.
    push(confirmation(RB_AREA_RED, 500, 500, 500, 49'500));
    push(confirmation(RB_AREA_RED, 500, 1'000, 1'000, 49'000));
    push(confirmation(RB_AREA_BLACK, 100, 100, 100, 48'900));

    push(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    EXPECT_EQ(chipsOnTable(), 0);
    // Drops the requests recorded so far, so that the count below covers the repeat alone.
    server.clear();
    openBetting();
    ASSERT_TRUE(stage.find<engine::Button>("Button_bet_6")->isEnabled());
    stage.tap("Button_bet_6");
    // The second tap must add nothing. Two requests are expected, one for each area that had a
    // bet; four would mean that the stakes went out twice.
    stage.tap("Button_bet_6");
    const auto sent = server.received(RB_CLIENT_BET_REQ);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0]["seatid"], 0);
    EXPECT_EQ(sent[0]["my_money"], 1'000.0);
    EXPECT_EQ(sent[1]["seatid"], 2);
    EXPECT_EQ(sent[1]["my_money"], 100.0);

    push(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    // The new balance arrives before betting opens, so the button is judged against 900 and not
    // against the balance of the round before.
    push(json::object({{"cmd", RB_SERVER_NOTIFY_UC}, {"uid", kMe}, {"money", 900}, {"prize", 0}}));
    server.clear();
    openBetting();
    EXPECT_FALSE(stage.find<engine::Button>("Button_bet_6")->isEnabled()) << "900 does not cover 1,100";
}

// Last bets that together pass the end of the range cost more than any balance.
TEST_F(RedBlackBetting, LastBetsBeyondTheRangeAreNotOfferedAgain) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    enter(tableInfo(RB_PHASE_WAITING));
    openBetting();
    // With plain 64-bit wrapping, the two largest values add up to -2, and the 3 on the bonus
    // brings that to 1, which a balance of 49'700 would cover. The third bet is there to make such
    // a wrapped sum look affordable.
    push(confirmation(RB_AREA_RED, 100, kLargest, kLargest, 49'900));
    push(confirmation(RB_AREA_BLACK, 100, kLargest, kLargest, 49'800));
    push(confirmation(RB_AREA_BONUS, 100, 3, 3, 49'700));

    push(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    openBetting();
    EXPECT_FALSE(stage.find<engine::Button>("Button_bet_6")->isEnabled());
}

TEST_F(RedBlackBetting, LiveTotalsFlyWhatEachSeatAddedAndTheRestFromThoseWithoutASeat) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(1, kOther)})));
    // The first argument is the seat's own total on red, the second the total of the whole table
    // on red. Both are running totals, so what flies is their growth since the last update.
    const auto update = [&](std::int64_t seatRed, std::int64_t red) {
        push(json::object(
            {{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
             {"sides", json::array({json::object({{"side_id", 1},
                                                  {"uid", kOther},
                                                  {"money", 150'000},
                                                  {"bet_money", json::array({seatRed, 0, 0})}})})},
             {"bets", json::array({json::object({{"seatid", 0}, {"bet_money", red}})})}}));
    };
    // The seat grew by 1'000 and the table by 1'500, which leaves 500 for players without a seat:
    // one 1K chip and one 500 chip.
    update(1'000, 1'500);
    EXPECT_EQ(chipsOnTable(), 2) << "the seat's 1K and somebody else's 500";
    EXPECT_EQ(stage.text("FileNode_1/Text_money"), GameModel::moneyAutoShowAll(150'000));
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"), "₹1,500");
    update(1'000, 1'500);
    EXPECT_EQ(chipsOnTable(), 2) << "nothing grew";

    // The closing message raises the total from 1'500 to 2'000. The text follows, but the 500 of
    // growth flies no chip.
    push(json::object({{"cmd", RB_SERVER_STOP_BET_BC},
                       {"bets", json::array({json::object({{"seatid", 0}, {"bet_money", 2'000}})})}}));
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"), "₹2,000");
    EXPECT_EQ(chipsOnTable(), 2);
}

// A seat's amount that is no number keeps the one the seat had, so that its stake does not fly again.
TEST_F(RedBlackBetting, ASeatsAmountThatIsNoNumberKeepsTheKnownOne) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(1, kOther)})));
    const auto update = [&](const Json::Value& seatRed) {
        push(json::object(
            {{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
             {"sides",
              json::array({json::object(
                  {{"side_id", 1}, {"uid", kOther}, {"bet_money", json::array({seatRed, 0, 0})}})})}}));
    };
    update(1'000);
    ASSERT_EQ(chipsOnTable(), 1);
    for (const auto& bent : kNoNumbers) {
        if (!bent) continue;  // an element cannot be left out
        // If the unreadable amount were taken as 0, the following 1'000 would look like fresh
        // growth and put a second chip on the table.
        update(*bent);
        update(1'000);
        EXPECT_EQ(chipsOnTable(), 1) << describe(bent);
    }
}

// A total, time or state that a message leaves out keeps what the table showed, and flies no chips.
TEST_F(RedBlackBetting, WhatAMessageLeavesOutOfTheTableStays) {
    // An empty optional leaves "bet_money" out altogether, so the same helper covers both the
    // missing key and the value of a wrong type.
    const auto redBets = [](std::optional<Json::Value> amount) {
        return json::array({with(json::object({{"seatid", RB_AREA_RED}}), "bet_money", amount)});
    };
    Json::Value info = tableInfo(RB_PHASE_BETTING);
    info["bets"] = redBets(Json::Value(2'000));
    enter(info);
    push(confirmation(RB_AREA_RED, 500, 500, 2'500, 49'500));
    // The 2'000 of the snapshot lies there as two 1K chips, and the confirmed 500 adds one more.
    ASSERT_EQ(chipsOnTable(), 2 + 1);
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        // Both totals are spoiled but the amount of the bet, 100, is intact. So one chip flies
        // while the texts keep 500 and 2'500.
        push(with(confirmation(RB_AREA_RED, 100, 600, 2'600, 49'400), {"buy_total_bet", "bet_money"}, bent));
        push(json::object({{"cmd", RB_SERVER_ACTIVE_UPDATE_BC}, {"bets", redBets(bent)}}));
        EXPECT_EQ(areaText(RB_AREA_RED, "Image_my_money_bg"), "₹500");
        EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"), "₹2,500");
        EXPECT_EQ(chipsOnTable(), 3 + 1) << "only the confirmed 100 flew";

        Json::Value again = with(tableInfo(RB_PHASE_BETTING),
                                 {"state", "remain_timer_stamp", "betting_timer_stamp", "win_exp"}, bent);
        again["bets"] = redBets(bent);
        push(again);
        EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"), "₹2,500");
        // A snapshot clears the table and lays the known total again: 2'500 is 1K, 1K and 500, so
        // the chip that flew for the 100 is gone.
        EXPECT_EQ(chipsOnTable(), 3) << "the total laid anew";
        server.clear();
        stage.tap(areaTarget(RB_AREA_BLACK));
        EXPECT_EQ(server.received(RB_CLIENT_BET_REQ).size(), 1U) << "still betting";
        openBetting();
        EXPECT_EQ(stage.text("Image_clock/Text_1"), "15");
        push(json::object({{"cmd", RB_SERVER_STOP_BET_BC}, {"bets", redBets(bent)}}));
        EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"), "₹2,500");
        // The gain of 10 shows that the winning experience known from the first snapshot survived
        // one with an unreadable "win_exp".
        push(json::object({{"cmd", RB_SERVER_NOTIFY_UC}, {"uid", kMe}, {"prize", 600}, {"exp", 1}}));
        EXPECT_TRUE(stage.showsText("+10 EXP"));

        // Puts the table back to a total of 2'500 in three chips, so that the next spoiled value
        // starts from the same state.
        push(info);
        push(confirmation(RB_AREA_RED, 500, 500, 2'500, 49'500));
    }
}

TEST_F(RedBlackBetting, LiveTotalsFromOneEndOfTheRangeToTheOtherDoNotOverflow) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(1, kOther)})));
    const auto update = [&](std::int64_t amount) {
        push(json::object(
            {{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
             {"sides", json::array({json::object(
                           {{"side_id", 1}, {"uid", kOther}, {"bet_money", json::array({amount, 0, 0})}})})},
             {"bets", json::array({json::object({{"seatid", 0}, {"bet_money", amount}})})}}));
    };
    // From the smallest to the largest value the growth is 2^64 - 1, which does not fit in 64
    // bits. It has to stop at the largest value. The table's growth is held the same way, so
    // nothing remains once the seat's share is taken off.
    update(std::numeric_limits<std::int64_t>::min());
    update(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(chipsOnTable(), 100) << "the seat's growth, saturated; none is left for those without a seat";
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_total_money_bg"),
              GameModel::moneyAutoShowAll(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(RedBlackBetting, AHugeAmountFliesAsAtMostAHundredChipsWithItsTextExact) {
    model.money = 9'000'000'000;
    enter(tableInfo(RB_PHASE_BETTING));
    push(confirmation(RB_AREA_RED, 8'000'000'000, 8'000'000'000, 8'000'000'000, 1'000'000'000));
    push(confirmation(RB_AREA_BLACK, 150'000'000'000, 150'000'000'000, 150'000'000'000, 1'000'000'000));
    // At this balance the largest chip is 1B. 8'000'000'000 makes eight chips; 150'000'000'000
    // would make 150 and is cut to 100. The limit counts for each flight, not for the table, and
    // the texts keep the full amounts.
    EXPECT_EQ(chipsOnTable(), 8 + 100);
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_my_money_bg"), GameModel::moneyAutoShowAll(8'000'000'000));
    EXPECT_EQ(areaText(RB_AREA_BLACK, "Image_total_money_bg"), GameModel::moneyAutoShowAll(150'000'000'000));
}

TEST_F(RedBlackBetting, TheClockCountsDownAndTheBannerStaysOneTickLonger) {
    enter(tableInfo(RB_PHASE_WAITING));
    openBetting();
    EXPECT_EQ(stage.text("Image_clock/Text_1"), "15");
    EXPECT_FALSE(stage.isShown("Button_tip"));
    EXPECT_EQ(stage.text("Image_tip_bg/Text_1"), tr("rb_start_bet"));
    // Fifteen ticks bring the clock to 0 with the banner still in sight. The tick after that hides
    // both and brings the tip button back.
    stage.wait(15);
    EXPECT_EQ(stage.text("Image_clock/Text_1"), "0");
    EXPECT_TRUE(stage.isShown("Image_tip_bg"));
    stage.wait(1);
    EXPECT_FALSE(stage.isShown("Image_clock"));
    EXPECT_FALSE(stage.isShown("Image_tip_bg"));
    EXPECT_TRUE(stage.isShown("Button_tip"));
}

}  // namespace
