/*
 * Checks the broadcast connection, over which players send loudspeaker lines, chat and invitations
 * to play. Two guests stay logged in to it, and the tests look at what lands in the outbox of
 * each. Bots answer after a delay on the world's clock, and an invitation is followed through to
 * the table it names.
 */
#include "WorldTest.h"

namespace practice {
namespace {

class PracticeBroadcast : public WorldTest {
protected:
    // The members are initialised from top to bottom, so the accounts must stay above the
    // connections that log them in.
    Account& other = newGuest();
    Account& bot = *world.accounts.find(Accounts::kFirstUid);
    Connection& mine = logIn(me, kBroadcastVid);
    Connection& theirs = logIn(other, kBroadcastVid);
};

TEST_F(PracticeBroadcast, LoudspeakerCostsChipsAndReachesThoseLoggedIn) {
    // With a wrong key the connection exists but is not logged in: its message reaches nobody, and
    // it hears none of the others' lines.
    Connection& intruder = logIn(other, kBroadcastVid, {{"skey", "guess"}});
    send(intruder, {{"cmd", 1002}, {"uid", other.uid}, {"str", "Forged"}});
    // Exactly one line's price, so the first leaves 0 and the second is refused.
    me.money = kLoudspeakerPrice;
    // The message names the other player as its sender, but the line must carry the uid of the
    // account behind the connection.
    send(mine, {{"cmd", 1002}, {"uid", other.uid}, {"str", "Hello"}});
    const Json::Value line = take(theirs, 4003);
    EXPECT_EQ(line["str"], "Hello");
    EXPECT_EQ(line["uid"], me.uid);
    EXPECT_EQ(take(mine, 4003), line);
    EXPECT_EQ(take(mine, 4004)["money"], 0);

    send(mine, {{"cmd", 1002}, {"str", "Again"}});
    EXPECT_TRUE(take(mine, 8001));
    EXPECT_THAT(theirs.outbox, testing::IsEmpty());
    EXPECT_THAT(intruder.outbox, testing::IsEmpty());
}

TEST_F(PracticeBroadcast, ChatAndInvitationReachTheOtherPlayer) {
    send(mine, {{"cmd", 1006}, {"buddy_uid", other.uid}, {"str", "Hi"}});
    const Json::Value line = take(theirs, 4015);
    EXPECT_EQ(line["buddy_uid"], other.uid);
    EXPECT_EQ(take(mine, 4015), line);

    logIn(me, kPrivateJoker, {{"invite_create", 3}});
    send(mine, {{"cmd", 1007}, {"invite_uid", other.uid}});
    const Json::Value invitation = take(theirs, 4018);
    EXPECT_EQ(invitation["uid"], me.uid);
    EXPECT_EQ(invitation["invite_uid"], other.uid);
    EXPECT_EQ(invitation["invite_game_mode"], 1110);
    EXPECT_EQ(invitation["invite_game_boot"], 750);
    // The table number from the invitation is all the guest needs to reach the host's table.
    logIn(other, kPrivateJoker, {{"invite_tid", invitation["invite_game_tid"]}});
    EXPECT_EQ(world.rooms.tableOf(other), world.rooms.tableOf(me));
}

TEST_F(PracticeBroadcast, BotAnswersAndInvitesWhenAskedToPlay) {
    for (const bool asks : {false, true}) {
        send(mine, {{"cmd", 1006}, {"buddy_uid", bot.uid}, {"str", asks ? "Shall we play?" : "Hi"}});
        // Removes the sender's own copy of the chat, so the next 4015 can only be the bot's
        // answer.
        mine.outbox.clear();
        world.advance(Broadcast::kBotDelay);
        EXPECT_EQ(take(mine, 4015)["uid"], bot.uid);
        // What is left after the answer is the invitation, which comes just when the text asked to
        // play.
        EXPECT_EQ(mine.outbox.empty(), !asks);
    }
    const Json::Value invitation = take(mine, 4018);
    logIn(me, invitation["invite_game_vid"].asInt(), {{"invite_tid", invitation["invite_game_tid"]}});
    ASSERT_TRUE(world.rooms.tableOf(me));
    // The bot must already sit at the table it has invited to.
    EXPECT_TRUE(world.rooms.tableOf(me)->has(bot));
}

TEST_F(PracticeBroadcast, BotFollowsAnInvitation) {
    logIn(me, kPrivateRegular, {{"invite_create", 1}});
    send(mine, {{"cmd", 1007}, {"invite_uid", bot.uid}});
    // The bot does not follow at once but after the same delay as its answers.
    world.advance(Broadcast::kBotDelay);
    EXPECT_TRUE(world.rooms.tableOf(me)->has(bot));
}

}  // namespace
}  // namespace practice
