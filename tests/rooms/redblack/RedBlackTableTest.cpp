/*
 * Plays at the practice world's own Red/Black table through a player's connection and checks the
 * messages that come back and the money that moves. The fixture logs the player in; a case steps
 * the world's clock to the phase it needs, sends requests as JSON and takes the answers out of the
 * connection's outbox. That outbox also collects what the bots cause, so cases clear it at the
 * start of a phase or filter it before they compare.
 */
#include "practice/WorldTest.h"
#include "practice/tables/RedBlackTable.h"
#include "rooms/common/RoomCommand.h"

namespace practice {
namespace {

using testing::ElementsAre;

class RedBlackTableTest : public WorldTest {
protected:
    // The player comes from the base class, which is built first, so he exists by the time he is
    // logged in here.
    RedBlackTableTest() : connection(logIn(me, kRedBlack)) {}

    // Needs the player to be at a table, since the pointer is dereferenced unchecked; a table of
    // another kind makes the cast throw std::bad_cast.
    RedBlackTable& table() { return dynamic_cast<RedBlackTable&>(*world.rooms.tableOf(me)); }
    // Steps until the table is in that phase.
    void reach(int phase) {
        // Stops after 200 steps of a quarter second, 50 seconds of the world's time, so a phase
        // that does not come fails instead of hanging. It returns at once when the table is
        // already in that phase.
        for (int step = 0; step < 200 && table().phase() != phase; ++step) world.advance(0.25);
        ASSERT_EQ(table().phase(), phase);
    }
    // The area travels as seatid and the stake as my_money, despite its name. The amount is sent
    // as a double, which holds whole numbers exactly up to 2 to the power of 53.
    void bet(int area, Money amount) {
        send(connection, {{"cmd", RB_CLIENT_BET_REQ},
                          {"uid", me.uid},
                          {"action", RB_ACTION_BET},
                          {"seatid", area},
                          {"my_money", static_cast<double>(amount)}});
    }
    // Joins runs of the same command into one, so two chat lines and a bet read as chat, bet.
    // Equal commands with another one between them stay apart.
    std::vector<int> commands() const {
        std::vector<int> seen;
        for (const Json::Value& message : connection.outbox) {
            const int cmd = message["cmd"].asInt();
            if (seen.empty() || seen.back() != cmd) seen.push_back(cmd);
        }
        return seen;
    }

    // A reference to the world's own connection, so clearing the outbox here clears the one the
    // table writes to.
    Connection& connection;
};

// Stakes 1,500 on red in two bets and 100 on the bonus, then works out from the announced hands
// what the table should have paid. The cards are not fixed, so the expected amounts follow
// whatever came.
TEST_F(RedBlackTableTest, ARoundGoesFromBetsToTheShowdownToThePayout) {
    const Json::Value info = take(connection, SERVER_TABLE_INFO_UC);
    EXPECT_EQ(info["player"]["side_id"], -1);
    EXPECT_EQ(info["sides"].size(), 4U) << "bots in four seats";
    reach(RB_PHASE_BETTING);
    connection.outbox.clear();

    const Money before = me.money;
    bet(RB_AREA_RED, 1'000);
    bet(RB_AREA_RED, 500);
    bet(RB_AREA_BONUS, 100);
    const Json::Value confirmed = take(connection, SERVER_BET_SUCC_UC);
    EXPECT_EQ(confirmed["buy_bet"], 1'000);
    EXPECT_EQ(confirmed["side_id"], -1);
    EXPECT_EQ(confirmed["money"], before - 1'000);
    // Taking a message removes it, so this one is the confirmation of the second bet:
    // buy_total_bet adds up to 1,000 + 500 for the area, while the bonus is left out.
    EXPECT_EQ(take(connection, SERVER_BET_SUCC_UC)["buy_total_bet"], 1'500);
    EXPECT_EQ(me.money, before - 1'600);

    reach(RB_PHASE_SHOWDOWN);
    const Json::Value hands = take(connection, RB_SERVER_GAME_START_BC);
    EXPECT_EQ(hands["red_cards"].size(), 3U);
    EXPECT_EQ(hands["black_cards"].size(), 3U);
    reach(RB_PHASE_END);
    const Json::Value end = take(connection, RB_SERVER_GAME_END_BC);
    const Json::Value mine = take(connection, RB_SERVER_NOTIFY_UC);
    // The winning colour comes first in seatid_win and the bonus area, if it won, second; two
    // entries therefore mean a bonus win, and all three areas are in one list or the other.
    const bool redWon = end["seatid_win"][0] == RB_AREA_RED;
    const bool bonusWon = end["seatid_win"].size() == 2;
    EXPECT_EQ(end["seatid_win"].size() + end["seatid_lose"].size(), 3U);
    // A winning colour pays the stake back and as much again: 2 times 1,500.
    Money paid = redWon ? 3'000 : 0;
    if (bonusWon) {
        // A lower type is the better hand, so the bonus goes by the smaller of the two. Type 1
        // pays 100 * (1 + 10) = 1,100 and type 5 pays 200, stake included.
        const int better = std::min(hands["red_card_type"].asInt(), hands["black_card_type"].asInt());
        paid += 100 * (1 + std::array{10, 5, 3, 2, 1}[better - 1]);
    }
    // The prize is the gain after all stakes and stops at 0. With red won and no bonus it is 3,000
    // - 1,600 = 1,400; with a bonus of 200 alone it is 0, though the 200 still reaches the
    // balance.
    EXPECT_EQ(mine["prize"], std::max<Money>(paid - 1'600, 0));
    EXPECT_EQ(mine["money"], me.money);
    EXPECT_EQ(me.money, before - 1'600 + paid);
}

TEST_F(RedBlackTableTest, TheOrderOfARoundAndTheHistoryInTheSnapshot) {
    reach(RB_PHASE_BETTING);
    connection.outbox.clear();
    bet(RB_AREA_BLACK, 100);
    reach(RB_PHASE_WAITING);
    std::vector<int> order = commands();
    // Updates, chat, faces and bet confirmations may fall anywhere between the phases, so they are
    // taken out before the fixed order is compared.
    std::erase_if(order, [](int cmd) {
        return cmd == RB_SERVER_ACTIVE_UPDATE_BC || cmd == SERVER_CHAT_BC || cmd == SERVER_FACE_BC ||
               cmd == SERVER_BET_SUCC_UC;
    });
    EXPECT_THAT(order, ElementsAre(RB_SERVER_STOP_BET_BC, RB_SERVER_GAME_START_BC, RB_SERVER_GAME_END_BC,
                                   RB_SERVER_NOTIFY_UC, SERVER_GAME_PREREADY_BC));
    // Counts in a fresh list, since the updates were just erased from the other one.
    EXPECT_TRUE(std::ranges::count(commands(), RB_SERVER_ACTIVE_UPDATE_BC) >= 1);

    // The same player logs in again to get a new snapshot, which must hold the one round just
    // finished; its first number is the colour that won.
    Connection& again = logIn(me, kRedBlack);
    const Json::Value info = take(again, SERVER_TABLE_INFO_UC);
    EXPECT_EQ(info["state"], RB_PHASE_WAITING);
    ASSERT_EQ(info["history"].size(), 1U);
    EXPECT_TRUE(info["history"][0][0] == RB_AREA_RED || info["history"][0][0] == RB_AREA_BLACK);
}

TEST_F(RedBlackTableTest, BetsAreRefusedOutsideBettingBeyondTheBalanceAndOffTheTable) {
    // Takes one refusal and returns its code, so each refused bet has to be followed by one call
    // or the next check would read an older code.
    const auto refusal = [&] { return take(connection, SERVER_BET_ERR_UC)["code"].asInt(); };
    reach(RB_PHASE_WAITING);
    bet(RB_AREA_RED, 100);
    EXPECT_EQ(refusal(), RedBlackTable::kBettingClosed);
    reach(RB_PHASE_BETTING);
    bet(RB_AREA_RED, me.money + 1);
    EXPECT_EQ(refusal(), RedBlackTable::kTooFewChips);
    // Areas end at 2. A bet on area 3 and a bet of 0 both get the same code as a full area.
    bet(3, 100);
    EXPECT_EQ(refusal(), RedBlackTable::kAreaFull);
    bet(RB_AREA_RED, 0);
    EXPECT_EQ(refusal(), RedBlackTable::kAreaFull);
    // None of the four refused bets may have left a stake behind.
    EXPECT_EQ(table().stakesOf(me), (std::array<Money, 3>{}));
}

TEST_F(RedBlackTableTest, SeatsGiftsAndTips) {
    const Json::Value info = take(connection, SERVER_TABLE_INFO_UC);
    // Any seat the snapshot lists is occupied, so the first one serves both as the seat that is
    // refused and as the target of the gift.
    const int taken = info["sides"][0]["side_id"].asInt();
    send(connection, {{"cmd", CLIENT_SIT_REQ}, {"side_id", taken}});
    EXPECT_EQ(table().sideOf(me), -1) << "the seat is taken";

    // Needs side 2 to be one of the seats the bots leave free. The request names no uid; the table
    // knows the player by his connection.
    send(connection, {{"cmd", CLIENT_SIT_REQ}, {"side_id", 2}});
    const Json::Value sat = take(connection, RB_SERVER_SIT_SUCC_BC);
    EXPECT_EQ(sat["side_id"], 2);
    EXPECT_EQ(sat["uid"], me.uid);
    EXPECT_EQ(sat["name"], me.name);

    const Money before = me.money;
    send(connection, {{"cmd", RB_CLIENT_GIFT_REQ}, {"target_seatid", taken}, {"gift_id", 3}, {"all", 0}});
    const Json::Value gift = take(connection, RB_SERVER_GIFTS_BC);
    EXPECT_EQ(gift["side_id"], 2);
    EXPECT_THAT(json::getInts(gift, "target_seatid"), ElementsAre(taken));
    // Gift ids count from 1 and the prices from 0, so gift 3 costs kGiftPrices[2].
    EXPECT_EQ(me.money, before - kGiftPrices[2]);
    // The request names no amount; the table takes 100 for a tip.
    send(connection, {{"cmd", CLIENT_TIP_REQ}});
    EXPECT_EQ(take(connection, RB_SERVER_TIP_BC)["money"], me.money);
    EXPECT_EQ(me.money, before - kGiftPrices[2] - 100);

    send(connection, {{"cmd", CLIENT_STANDUP_REQ}});
    EXPECT_EQ(take(connection, RB_SERVER_STAND_SUCC_BC)["side_id"], 2);
    EXPECT_EQ(table().sideOf(me), -1);
    // Chat is open to a standing player too, and his line then carries side -1.
    send(connection, {{"cmd", CLIENT_CHAT_REQ}, {"text", "hi"}});
    const Json::Value line = take(connection, SERVER_CHAT_BC);
    EXPECT_EQ(line["side_id"], -1);
    EXPECT_EQ(line["text"], "hi");
}

}  // namespace
}  // namespace practice
