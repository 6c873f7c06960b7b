/*
 * Plays an Andar Bahar table through one logged-in connection, in a world whose clock moves when a
 * test advances it. The helpers build on each other: a wait steps the clock until a command
 * arrives, sitting down uses it to follow the table into a betting round, and the report helper
 * picks the own seat's bets out of those of the table. Balances are checked on the player's
 * account as well as in the messages, since both have to agree.
 */
#include "practice/WorldTest.h"
#include "practice/tables/AndarBaharTable.h"

namespace practice {
namespace {

class AndarBaharTableTest : public WorldTest {
protected:
    AndarBaharTableTest() : mine(logIn(me, kAndarBahar)) {}

    // Runs the table's clock until the command comes, for at most a minute.
    Json::Value await(int command) {
        for (int tick = 0; tick < 600; ++tick) {
            if (Json::Value message = take(mine, command); !message.isNull()) return message;
            world.advance(0.1);
        }
        ADD_FAILURE() << "no " << command;
        return {};
    }
    // Gives the lowest of seats 0 to 4 that the table state does not list: with 0, 1 and 3 taken
    // it is 2, and with five players seated it is -1.
    int freeSeat(const Json::Value& info) {
        std::set<int> taken;
        for (const Json::Value& player : info["players"]) taken.insert(player["seatid"].asInt());
        for (int seat = 0; seat < 5; ++seat) {
            if (!taken.contains(seat)) return seat;
        }
        return -1;
    }
    // Sits down and waits for the first betting round that lists the player.
    int sitAndStart() {
        const int seat = freeSeat(await(4006));
        send(mine, {{"cmd", 1027}, {"seatid", seat}});
        EXPECT_EQ(await(4080)["seatid"], seat);
        // A player who sits down during a round may be listed from a later start on, so up to
        // three starts are looked through.
        for (int round = 0; round < 3; ++round) {
            const Json::Value start = await(4009);
            for (const Json::Value& listed : start["seatids"]) {
                if (listed.asInt() != seat) continue;
                world.advance(2.6);
                return seat;
            }
        }
        ADD_FAILURE() << "never dealt in";
        return seat;
    }
    Json::Value ownReport(int seat) {
        // Other seats' bets come under the same command and are passed over; a wait that ran out
        // returns null and ends the loop.
        for (Json::Value report = await(4011); !report.isNull(); report = await(4011)) {
            if (report["seatid"] == seat) return report;
        }
        return {};
    }

    Connection& mine;
};

TEST_F(AndarBaharTableTest, APlayerComesInStandingAndSitsOnAFreeSeat) {
    const Json::Value info = await(4006);
    EXPECT_EQ(info["seatid"], -1);
    EXPECT_EQ(info["minimum_bet"], 100);
    EXPECT_EQ(info["players"].size(), 4u);
    send(mine, {{"cmd", 1027}, {"seatid", info["players"][0]["seatid"]}});
    EXPECT_FALSE(take(mine, 4081).isNull()) << "a taken seat";

    me.money = 999;
    send(mine, {{"cmd", 1027}, {"seatid", freeSeat(info)}});
    EXPECT_FALSE(take(mine, 4081).isNull()) << "too few chips";
    // The same request now succeeds, so the balance counts as it is when the request comes.
    me.money = 5000;
    send(mine, {{"cmd", 1027}, {"seatid", freeSeat(info)}});
    EXPECT_EQ(take(mine, 4080)["players"].size(), 5u);
}

TEST_F(AndarBaharTableTest, BetsAreCheckedChargedAndPaidOnce) {
    const Money before = me.money;
    const int seat = sitAndStart();
    send(mine, {{"cmd", 1004}, {"action", 2003}});
    EXPECT_FALSE(await(4013).isNull()) << "no skip in the first round";
    send(mine, {{"cmd", 1004}, {"action", 2002}, {"bet_type", 2}, {"bet_value", 100'000}});
    EXPECT_FALSE(await(4013).isNull()) << "above the maximum";
    send(mine, {{"cmd", 1004}, {"action", 2002}, {"bet_type", 2}, {"bet_value", 300}});
    const Json::Value bet = ownReport(seat);
    EXPECT_EQ(bet["andar_bet"], 300);
    EXPECT_EQ(bet["money"].asInt64(), before - 300);
    send(mine, {{"cmd", 1028}});
    EXPECT_FALSE(take(mine, 4083).isNull()) << "a stake holds the seat until the round is settled";

    const Json::Value second = await(4088);
    // The round may end before a second betting; if it goes on, the skip refused in the first one
    // is accepted.
    if (second["test_game_end"] == 0) {
        EXPECT_EQ(second["hole_cards"].size() % 2, 0u);
        send(mine, {{"cmd", 1004}, {"action", 2003}});
        EXPECT_EQ(ownReport(seat)["action"], 2003);
    }
    const Json::Value end = await(4014);
    const int cards = static_cast<int>(end["hole_cards"].size());
    EXPECT_EQ(end["card_type"], cards % 2 == 1 ? 1 : 2) << "the last card matches, on its own side";
    // A won stake of 300 pays 600, stake included, while andar_win_bet names the 300 won; a lost
    // one pays nothing.
    const Money paid = end["card_type"] == 2 ? 600 : 0;
    EXPECT_EQ(me.money, before - 300 + paid);
    for (const Json::Value& player : end["players"]) {
        if (player["uid"] != me.uid) continue;
        EXPECT_EQ(player["money"].asInt64(), me.money);
        EXPECT_EQ(player["andar_win_bet"], paid / 2);
    }
    send(mine, {{"cmd", 1028}});
    EXPECT_EQ(take(mine, 4082)["money"].asInt64(), me.money);
}

TEST_F(AndarBaharTableTest, APlayerWhoDoesNotAnswerPacks) {
    const int seat = sitAndStart();
    world.advance(AndarBaharTable::kBetSeconds + 3);
    const Json::Value report = ownReport(seat);
    EXPECT_EQ(report["action"], 2004);
    const Json::Value second = await(4088);
    for (const Json::Value& listed : second["seatids"]) EXPECT_NE(listed.asInt(), seat);
}

}  // namespace
}  // namespace practice
