/*
 * Plays the three-card game at practice tables by stepping the world's clock and reading the
 * messages that arrive at one player's connection. Some tests measure the pace of the deal, the
 * turns and the end of a round, while others let an hour of play pass to see everything the bots
 * do or to fill the pot. The last test needs no table and checks how hands are valued, with wild
 * cards and without.
 */
#include <set>

#include "WorldTest.h"
#include "practice/tables/ThreeCards.h"
#include "rooms/classic/ClassicRules.h"
#include "rooms/common/Card.h"

namespace practice {
namespace {

// Waiting times are measured in whole steps, so the tolerances of 0.25 seconds leave room for two
// of them.
constexpr double kStep = 0.1;

class PracticeClassicTable : public WorldTest {
protected:
    // Steps until a message with that command comes, and gives it with the seconds it took; null after
    // `limit` seconds.
    std::pair<Json::Value, double> awaitCmd(Connection& connection, int command, double limit = 120) {
        // Looks before it steps, so a message that is already waiting counts as 0 seconds, and the
        // time runs from this call.
        for (double waited = 0; waited <= limit; waited += kStep) {
            if (Json::Value found = take(connection, command)) return {found, waited};
            world.advance(kStep);
        }
        return {};
    }
    // Steps until it is the seat's turn.
    Json::Value awaitTurnOf(Connection& connection, int seat) {
        // Passes over the turns of the others. The result is null when no turn comes in time or
        // when 50 belonged to other seats, so callers have to check it.
        for (int turns = 0; turns < 50; ++turns) {
            const Json::Value next = awaitCmd(connection, 4010).first;
            if (!next || next["seatid"] == seat) return next;
        }
        return {};
    }
    // Acts for "me" on whichever connection is given. The extra members are written last and
    // replace a member of the same name.
    void bet(Connection& connection, int action, Members more = {}) {
        Json::Value request = json::object({{"cmd", 1004}, {"uid", me.uid}, {"action", action}});
        for (const auto& [key, value] : more) request[key] = value;
        world.onMessage(connection, request);
    }
};

TEST_F(PracticeClassicTable, KeepsASeatFreeAndDealsAtTheGivenPace) {
    Connection& mine = logIn(me, kRegular);
    const Json::Value info = take(mine, 4006);
    ASSERT_TRUE(info);
    const int seat = info["seatid"].asInt();

    const Json::Value start = awaitCmd(mine, 4009).first;
    ASSERT_TRUE(start);
    const auto dealt = start["seatids"].size();
    EXPECT_LE(dealt, 4U) << "one seat stays free for a friend";
    const double toFirstTurn = awaitCmd(mine, 4010).second;
    // The pace is 1.7 seconds and 0.6 more for each hand: with four hands the first turn comes
    // after 1.7 + 2.4 = 4.1 seconds.
    EXPECT_NEAR(toFirstTurn, 1.7 + 0.6 * static_cast<double>(dealt), 0.25);

    // After a see on the own turn the turn is offered again, at the seen price.
    const Json::Value turn = awaitTurnOf(mine, seat);
    ASSERT_TRUE(turn);
    bet(mine, CLASSIC_ACTION_SEE);
    const Json::Value cards = take(mine, 4012);
    EXPECT_EQ(cards["holes"].size(), 3U);
    // Taken without a step of the clock, so the new offer must come at once.
    const Json::Value again = take(mine, 4010);
    EXPECT_EQ(again["seatid"], seat);
    // A player who has seen the cards pays double: a lowest bet of 500 becomes 1000.
    EXPECT_EQ(again["en_bet_min"].asInt64(), 2 * turn["en_bet_min"].asInt64());

    bet(mine, CLASSIC_ACTION_PACK);
    ASSERT_TRUE(awaitCmd(mine, 4014).first);
    // The result stays up for five seconds before the next message of the round.
    EXPECT_NEAR(awaitCmd(mine, 4015).second, 5, 0.25);
}

TEST_F(PracticeClassicTable, ATurnLeftAloneIsPacked) {
    Connection& mine = logIn(me, kRegular);
    const int seat = take(mine, 4006)["seatid"].asInt();
    ASSERT_TRUE(awaitTurnOf(mine, seat));
    // Actions of the bots from before the turn may still be waiting. They are skipped without a
    // step of the clock, so the time measured for the player's own pack still runs from the start
    // of the turn.
    for (;;) {
        const auto [packed, waited] = awaitCmd(mine, 4011, 30);
        ASSERT_TRUE(packed);
        if (packed["seatid"] != seat) continue;
        EXPECT_EQ(packed["action"], CLASSIC_ACTION_PACK);
        EXPECT_NEAR(waited, 20, 0.25);
        return;
    }
}

// An hour at a table where the player packs at once shows everything that bots do.
TEST_F(PracticeClassicTable, BotsDoAllThatPlayersDo) {
    Connection& mine = logIn(me, kRegular);
    const int seat = take(mine, 4006)["seatid"].asInt();
    std::set<std::string> seen;
    for (double clock = 0; clock < 3600; clock += kStep) {
        world.advance(kStep);
        // Takes the whole outbox and leaves an empty one. A bet made inside the loop may add
        // messages, which go to the new list and do not disturb the one being read.
        for (const Json::Value& message : std::exchange(mine.outbox, {})) {
            const int cmd = message["cmd"].asInt();
            if (cmd == 4010 && message["seatid"] == seat) bet(mine, CLASSIC_ACTION_PACK);
            if (cmd == 4016) seen.insert("chat");
            if (cmd == 4017) seen.insert("face");
            if (cmd == 4021) seen.insert("gift");
            if (cmd != 4011) continue;
            switch (message["action"].asInt()) {
                // Seen and blind bets share one action and differ in the "see" member.
                case CLASSIC_ACTION_CHAAL: seen.insert(message["see"] == 1 ? "chaal" : "blind"); break;
                case CLASSIC_ACTION_SEE: seen.insert("see"); break;
                case CLASSIC_ACTION_PACK: seen.insert("pack"); break;
                case CLASSIC_ACTION_SHOW: seen.insert("show"); break;
                case CLASSIC_ACTION_SIDE_SHOW: seen.insert("ask side show"); break;
                // A refusal is told by "accept" being 0. An acceptance counts only if it has the
                // key "status " with its trailing blank and no plain "status", so the exact
                // spelling of the key is part of what is checked.
                case CLASSIC_ACTION_SIDE_SHOW_REPLY:
                    if (message["accept"] == 0) {
                        seen.insert("refuse side show");
                    } else if (message.isMember("status ") && !message.isMember("status")) {
                        seen.insert("accept side show");
                    }
                    break;
                default: break;
            }
        }
    }
    // The sets must be equal, so a kind that never came fails the test, and the comparison prints
    // which one it was.
    EXPECT_EQ(seen, (std::set<std::string>{"accept side show", "ask side show", "blind", "chaal", "chat",
                                           "face", "gift", "pack", "refuse side show", "see", "show"}));
}

// A rich player who raises at every turn soon fills the pot to its limit, which ends the round in a show.
TEST_F(PracticeClassicTable, ThePotLimitShowsTheHands) {
    me.money = 100'000'000;
    Connection& mine = logIn(me, kRegular);
    const Json::Value info = take(mine, 4006);
    const int seat = info["seatid"].asInt();
    // Kept outside the loops, because the message about the chaal limit comes after the turn that
    // gave the price.
    Json::Value price;
    bool limitReached = false;
    for (double clock = 0; clock < 3600; clock += kStep) {
        world.advance(kStep);
        for (const Json::Value& message : std::exchange(mine.outbox, {})) {
            const int cmd = message["cmd"].asInt();
            if (cmd == 4010 && message["seatid"] == seat) {
                price = message["en_bet_min"];
                // Bets twice the lowest price, so a price of 500 puts 1000 into the pot.
                bet(mine, CLASSIC_ACTION_CHAAL, {{"call_bet", 2 * price.asInt64()}});
            }
            // Past the chaal limit only the plain price is taken.
            if (cmd == 4013) bet(mine, CLASSIC_ACTION_CHAAL, {{"call_bet", price}});
            // Rounds that end before the limit was reached are passed over, and play goes on.
            if (cmd == 4014 && limitReached) return;
            if (cmd != 4011 || message["action"] != CLASSIC_ACTION_POT_LIMIT) continue;
            // The last bet may carry the pot past its limit, so the total can be higher.
            EXPECT_GE(message["total_bet"].asInt64(), info["pot_limit"].asInt64());
            ASSERT_GE(message["seats"].size(), 2U);
            for (const Json::Value& hand : message["seats"]) EXPECT_EQ(hand["holes"].size(), 3U);
            limitReached = true;
        }
    }
    // Reached only when the hour has run out; the text tells which of the two events was missing.
    FAIL() << (limitReached ? "the round did not end at the limit" : "the pot never reached its limit");
}

TEST_F(PracticeClassicTable, SwitchingTableReloadsAtAnother) {
    Connection& mine = logIn(me, kJoker);
    const int table = take(mine, 4006)["tid"].asInt();
    send(mine, {{"cmd", 1007}, {"uid", me.uid}});
    // The logout and the new table arrive on the same connection, without another login.
    const Json::Value logout = take(mine, 4004);
    EXPECT_EQ(logout["uid"], me.uid);
    EXPECT_EQ(logout["type"], 2);
    const Json::Value info = take(mine, 4006);
    ASSERT_TRUE(info);
    EXPECT_NE(info["tid"].asInt(), table);
    EXPECT_EQ(info["vid"], kJoker);
}

// The wild cards become the best hand that they can make; in the joker games the first card is wild.
TEST(PracticeThreeCards, WildCardsMakeTheBestHand) {
    struct Case {
        ThreeCards cards;
        // Marks the wild cards by their place in the hand, not by their value.
        std::array<bool, 3> wild;
        int type;
    };
    // The low hex digit is the rank and the high one the suit. Without wild cards 0x05 and 0x15
    // are a pair. One wild card beside two fives makes a trail, and beside 0x1c and 0x1d,
    // neighbours of one suit, a pure sequence. Two wild cards join any third in a trail. Beside 4
    // and 9 of different suits, too far apart for a sequence, one wild card can make no more than
    // a pair.
    const Case cases[] = {
        {{0x05, 0x15, 0x29}, {false, false, false}, HAND_PAIR},
        {{0x09, 0x15, 0x25}, {true, false, false}, HAND_TRAIL},
        {{0x02, 0x1c, 0x1d}, {true, false, false}, HAND_PURE_SEQUENCE},
        {{0x01, 0x0d, 0x27}, {true, true, false}, HAND_TRAIL},
        {{0x02, 0x14, 0x29}, {true, false, false}, HAND_PAIR},
    };
    for (const Case& each : cases)
        EXPECT_EQ(typeOf(bestWith(each.cards, each.wild)), each.type) << each.cards[0];
    // Three of a rank beat a sequence in one suit, and that beats the same ranks in mixed suits.
    EXPECT_GT(scoreOf({0x01, 0x11, 0x21}), scoreOf({0x02, 0x03, 0x04}));
    EXPECT_GT(scoreOf({0x02, 0x03, 0x04}), scoreOf({0x02, 0x13, 0x24}));
}

}  // namespace
}  // namespace practice
