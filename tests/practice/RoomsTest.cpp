/*
 * Checks who gets a place at a practice table, how long a place outlives its connection, and which
 * login may speak for a player. The tests play clients against the fixture's world: they log in
 * for a kind of table, send commands and read the replies from the outboxes. Reading a reply drops
 * those before it, so the expectations have to follow the order in which the messages arrive.
 */
#include "WorldTest.h"

namespace practice {
namespace {

class PracticeRooms : public WorldTest {
protected:
    // 0 when the login is accepted.
    int refusalOf(const Account& player, int vid, Members more = {}) {
        // A failed search for 4000 leaves the outbox untouched, so the 4002 of a refusal can still
        // be read after it. A login that brings neither gives -1.
        Connection& connection = logIn(player, vid, more);
        return take(connection, 4000) ? 0 : json::getInt(take(connection, 4002), "code", -1);
    }
    const Table* tableOf(const Account& player) { return world.rooms.tableOf(player); }
};

TEST_F(PracticeRooms, RefusesWrongKeyMissingTableAndEmptyPurse) {
    EXPECT_EQ(refusalOf(me, kRegular, {{"skey", "guess"}}), 505);
    EXPECT_EQ(refusalOf(me, kRegular, {{"invite_tid", 77}}), 504);
    EXPECT_EQ(refusalOf(me, kPrivateRegular, {{"invite_number", 1234}}), 504);
    EXPECT_EQ(refusalOf(me, kPrivateRegular, {{"invite_create", 14}}), 504);
    EXPECT_EQ(refusalOf(me, kPrivateRegular, {{"invite_create", 13}}), 503);
    me.money = kEntryChips - 1;
    EXPECT_EQ(refusalOf(me, kTexas), 503);
    EXPECT_FALSE(tableOf(me));
}

TEST_F(PracticeRooms, HoldsThePlaceOfALostConnectionForAWhile) {
    world.onClosed(logIn(me, kJoker));
    const Table* table = tableOf(me);
    // One second short of the grace period the place still stands, so a login for another kind of
    // table is sent back to the one held.
    world.advance(Rooms::kGraceSeconds - 1);
    const Json::Value redirect = take(logIn(me, kTexas), 4002);
    EXPECT_EQ(redirect["code"], 506);
    EXPECT_EQ(redirect["vid"], kJoker);

    Connection& again = logIn(me, kJoker);
    // Twice the grace period passes with the new connection open: coming back has to stop the
    // countdown, or the table would be gone here.
    world.advance(2 * Rooms::kGraceSeconds);
    EXPECT_EQ(tableOf(me), table);

    world.onClosed(again);
    world.advance(Rooms::kGraceSeconds + 1);
    EXPECT_EQ(refusalOf(me, kTexas), 0);
}

TEST_F(PracticeRooms, LeavingIsToldToTheTableAndFreesThePlayer) {
    Connection& mine = logIn(me, kRegular);
    Account& other = newGuest();
    Connection& theirs = logIn(other, kRegular, {{"invite_tid", tableOf(me)->setup().tid}});
    send(theirs, {{"cmd", 1015}});
    EXPECT_EQ(take(theirs, 4004)["type"], 4);
    EXPECT_EQ(take(mine, 4004)["uid"], other.uid);
    send(mine, {{"cmd", 1002}});
    EXPECT_EQ(take(mine, 4004)["type"], 0);
    EXPECT_EQ(refusalOf(me, kRedBlack), 0);
}

TEST_F(PracticeRooms, OnlyTheNewestLoginSpeaksForAPlayer) {
    Connection& first = logIn(me, kRegular);
    Connection& second = logIn(me, kRegular);
    send(first, {{"cmd", 1002}});
    world.onClosed(first);
    ASSERT_TRUE(tableOf(me));
    send(second, {{"cmd", 1002}});
    EXPECT_TRUE(take(second, 4004));
}

TEST_F(PracticeRooms, PrivateTablesAreNumberedByGameAndFillUp) {
    Account& host = newGuest();
    logIn(host, kPrivateJoker, {{"invite_create", 1}});
    EXPECT_EQ(tableOf(host)->setup().number, 2001);
    logIn(me, kPrivateRegular, {{"invite_create", 2}});
    const TableSetup setup = tableOf(me)->setup();
    EXPECT_EQ(setup.boot, 350);
    EXPECT_LE(setup.number, 2000);

    EXPECT_EQ(refusalOf(newGuest(), kPrivateJoker, {{"invite_number", setup.number}}), 504);
    // The player who opened the table has one of five seats, so four guests get in and the fifth
    // is refused.
    for (const int expected : {0, 0, 0, 0, 504}) {
        EXPECT_EQ(refusalOf(newGuest(), kPrivateRegular, {{"invite_number", setup.number}}), expected);
    }
}

}  // namespace
}  // namespace practice
