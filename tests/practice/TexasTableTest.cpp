/*
 * Plays Texas hands through the world without sockets and with a clock that the tests move
 * themselves. The fixture logs the player in, sits him down with the least buy-in and answers each
 * of his turns with an all-in, so that stakes of different sizes meet and side pots arise. The
 * messages that come back are then held against the rules: buy-in limits, the order of a hand, the
 * sums paid out, and what a login in mid-hand is told.
 */
#include <set>

#include "WorldTest.h"
#include "practice/tables/TexasTable.h"

namespace practice {
namespace {

class TexasTableTest : public WorldTest {
protected:
    TexasTableTest() : mine(logIn(me, kTexas)) {}

    const TexasTable& table() { return dynamic_cast<const TexasTable&>(*world.rooms.tableOf(me)); }

    // Every message the player gets in that much time, in order.
    std::vector<Json::Value> play(double seconds,
                                  const std::function<void(const Json::Value&)>& onMessage = {}) {
        std::vector<Json::Value> seen;
        // The clock moves in tenths of a second, so an answer given in the callback reaches the
        // table before much more time has passed and the turn has run out.
        for (double spent = 0; spent < seconds; spent += 0.1) {
            world.advance(0.1);
            // The messages are moved out before the loop because the callback may send, and the
            // replies go into the same outbox; growing it while it is being walked would break the
            // iteration. Such replies are seen in the next step.
            const std::vector<Json::Value> arrived = std::exchange(mine.outbox, {});
            for (const Json::Value& message : arrived) {
                seen.push_back(message);
                if (onMessage) onMessage(message);
            }
        }
        return seen;
    }

    // Gives the lowest free seat of the five, or -1 at a full table.
    static int freeSeat(const Json::Value& info) {
        std::set<int> taken;
        for (const Json::Value& player : info["players"]) taken.insert(player["seatid"].asInt());
        for (int seat = 0; seat < 5; ++seat) {
            if (!taken.contains(seat)) return seat;
        }
        return -1;
    }

    // Sits with the least buy-in, and then always goes all in.
    void sitAndShove() {
        const int seat = freeSeat(table().tableInfoFor(me));
        send(mine, {{"cmd", 1027}, {"seatid", seat}, {"stake", 1000.0}, {"vcode", 1}});
        mySeat = seat;
    }

    std::function<void(const Json::Value&)> shove() {
        // The lambda reads mySeat through this when a message arrives, so it follows the player to
        // another seat after a new buy-in.
        return [this](const Json::Value& message) {
            if (message["cmd"].asInt() != 4010 || message["seatid"].asInt() != mySeat) return;
            // The raise is far more than the stake; the table is expected to cut it down to what
            // the player has.
            send(mine, {{"cmd", 1004}, {"action", 2001}, {"raise_bet", 1e12}});
        };
    }

    Connection& mine;
    int mySeat = -1;
};

TEST_F(TexasTableTest, APlayerArrivesStandingAndBuysIn) {
    const Json::Value info = take(mine, 4006);
    EXPECT_EQ(info["seatid"], -1);
    EXPECT_EQ(info["small_buyin"], 1000);
    const Money before = me.money;
    const int seat = freeSeat(info);
    ASSERT_GE(seat, 0);

    // 500 is below the least buy-in of 1000 and is refused, and 1500 is then taken from the
    // balance. Standing up before a hand has cost anything brings the whole 1500 back.
    send(mine, {{"cmd", 1027}, {"seatid", seat}, {"stake", 500.0}});
    EXPECT_TRUE(take(mine, 4081));
    send(mine, {{"cmd", 1027}, {"seatid", seat}, {"stake", 1500.0}});
    EXPECT_EQ(take(mine, 4080)["seatid"], seat);
    EXPECT_EQ(me.money, before - 1500);
    EXPECT_EQ(table().stakeOf(me), 1500);

    send(mine, {{"cmd", 1028}});
    const Json::Value stood = take(mine, 4082);
    EXPECT_EQ(stood["seatid"], seat);
    EXPECT_EQ(stood["money"].asInt64(), before);
    EXPECT_EQ(me.money, before);
    send(mine, {{"cmd", 1028}});
    EXPECT_TRUE(take(mine, 4083));
}

TEST_F(TexasTableTest, HandsFollowTheRulesAndPayOutEveryPot) {
    sitAndShove();
    int hands = 0;
    int sidePots = 0;
    bool readyBeforeEachHand = true;
    int lastCommand = 0;
    const auto each = [&](const Json::Value& message) {
        shove()(message);
        const int cmd = message["cmd"].asInt();
        // Only 4015 and 4009 are remembered, so other messages between them do not matter. Two
        // 4009 without a 4015 between them turn the flag false for the rest of the run.
        if (cmd == 4009) readyBeforeEachHand = readyBeforeEachHand && lastCommand == 4015;
        if (cmd == 4015 || cmd == 4009) lastCommand = cmd;
        if (cmd != 4014) return;
        ++hands;
        Money paid = 0;
        for (const Json::Value& pot : message["pots"])
            for (const Json::Value& entry : pot) paid += entry["pot_bonus"].asInt64();
        // What the winners get from the main pot and the side pots together must be exactly what
        // was bet, with no chip lost in a split.
        EXPECT_EQ(paid, message["total_bet"].asInt64());
        if (message["pots"].size() > 1) ++sidePots;
        // A player who lost his stake buys in again.
        if (table().stakeOf(me) == 0) sitAndShove();
    };
    mine.outbox.clear();
    play(600, each);
    EXPECT_GT(hands, 10);
    EXPECT_GT(sidePots, 0);
    EXPECT_TRUE(readyBeforeEachHand);
}

TEST_F(TexasTableTest, ARaiseIsHeldToTheStakeAndALoginInMidHandGetsTheWholeTable) {
    sitAndShove();
    Json::Value shoved;
    play(60, [&](const Json::Value& message) {
        shove()(message);
        if (shoved.isNull() && message["cmd"].asInt() == 4011 && message["seatid"].asInt() == mySeat &&
            message["action"].asInt() == 2001)
            shoved = message;
    });
    ASSERT_FALSE(shoved.isNull());
    EXPECT_EQ(shoved["seat_status"], 7);
    EXPECT_EQ(shoved["stake"], 0);
    // He sat down with 1000 and asked for 1e12, so the report may name 1000 at most.
    EXPECT_LE(shoved["raise_bet"].asInt64(), 1000);

    play(200, [&](const Json::Value& message) {
        if (message["cmd"].asInt() == 4084) {
            // This login opens a second connection in mid-hand; its table state has to show the
            // running hand and the player's own two cards.
            Connection& again = logIn(me, kTexas);
            const Json::Value info = take(again, 4006);
            EXPECT_EQ(info["state"], 1);
            bool hasHoles = false;
            for (const Json::Value& player : info["players"])
                hasHoles = hasHoles || (player["uid"] == me.uid && player["holes"].size() == 2);
            EXPECT_TRUE(hasHoles);
        }
    });
}

}  // namespace
}  // namespace practice
