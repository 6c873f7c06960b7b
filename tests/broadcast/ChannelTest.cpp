/*
 * Plays the broadcast server to LabaModel and checks what the channel sends, stores and shows.
 * Commands reach the channel through the scripted connection with push(), or straight through
 * handler_cmd(). Their effects are read from the channel's message list, from the conversations
 * and balances in GameModel, and from the layers on the stage. The player is uid 7 throughout, so
 * a 7 in a command means the player himself.
 */
#include "OnAir.h"
#include "engine/core/Clock.h"
#include "engine/services/Settings.h"
#include "social/FriendNotifyLayer.h"
#include "support/Heard.h"
#include "support/NoNumbers.h"

using Channel = OnAir;
using testing::ElementsAre;

TEST_F(Channel, LogsInAgainAfterADropButNotAfterAStop) {
    EXPECT_EQ(server.last(1001),
              json::object({{"cmd", 1001}, {"uid", 7}, {"name", "Asha"}, {"skey", "key"}}));
    server.drop();
    stage.wait(2);
    EXPECT_THAT(server.commands(), ElementsAre(1001, 1001));
    // The same two seconds that were enough to log in again after the drop now pass without a
    // connection.
    channel->stopLaba();
    stage.wait(2);
    EXPECT_FALSE(server.isConnected());
}

TEST_F(Channel, SendsChatsAndInvitations) {
    channel->sendUserChatData(9, "hi");
    // The table id given as text is sent as the number 12, the unknown field "other" is left out,
    // and the missing invitation fields are sent as 0.
    channel->sendInvite(9, json::object({{"invite_game_tid", "12"}, {"other", 1}}));
    EXPECT_EQ(server.last(1006),
              *json::parse(R"({"cmd":1006,"uid":7,"buddy_uid":9,"str":"hi","chatid":0,"faceid":0,"tag":0})"));
    EXPECT_EQ(server.last(1007), *json::parse(R"({"cmd":1007,"uid":7,"invite_uid":9,"invite_game_mode":0,
        "invite_game_boot":0,"invite_game_tid":12,"invite_game_vid":0,"invite_game_number":0})"));
}

TEST_F(Channel, KeepsTheLastSeventyFiveLines) {
    // With the two pushes below, 80 lines arrive. The count keeps all 80, but the list drops the
    // oldest five, 0 to 4, so it begins with "5".
    for (int i = 0; i < 78; ++i) say(std::to_string(i));
    push(4003, json::object({{"name", "Ravi"}, {"avatar", ""}}));
    push(4006, json::object({{"name", "Host"}, {"avatar", "3"}, {"str", "last"}}));
    EXPECT_EQ(channel->messageCount, 80);
    ASSERT_EQ(channel->messages.size(), 75u);
    EXPECT_EQ(channel->messages.front().text, "5");
    // An empty avatar becomes 1. The line from command 4006 gets 10, whatever avatar it names.
    EXPECT_EQ(channel->messages[73].avatar, 1);
    EXPECT_EQ(channel->messages[74].avatar, 10);
    EXPECT_EQ(channel->messages[74].title, "Host: ");
}

TEST_F(Channel, FilesAPrivateLineUnderTheOtherPlayer) {
    // Both lines belong to the conversation with 9: in the first the other player is the receiver,
    // in the second the sender. Nothing is filed under the player's own 7.
    push(4015, json::object({{"uid", 7}, {"buddy_uid", 9}, {"str", "mine"}}));
    EXPECT_EQ(model.getMessageTipMap(9), 1);
    push(4015, json::object({{"uid", 9}, {"buddy_uid", 7}, {"str", "theirs"}}));
    EXPECT_EQ(model.getMessageByUid(9).at(0).text, "mine");
    EXPECT_EQ(model.getMessageByUid(9).at(1).text, "theirs");
    EXPECT_TRUE(model.getMessageByUid(7).empty());
}

// A line whose other player has no number belongs to no conversation.
TEST_F(Channel, FilesAPrivateLineThatNamesNobodyNowhere) {
    Heard dots(events::kRefreshRedPoint);
    for (const auto& uid : kNoNumbers) {
        SCOPED_TRACE(describe(uid));
        channel->handler_cmd(
            with(json::object({{"cmd", 4015}, {"buddy_uid", 7}, {"str", "theirs"}}), "uid", uid));
        channel->handler_cmd(
            with(json::object({{"cmd", 4015}, {"uid", 7}, {"str", "mine"}}), "buddy_uid", uid));
    }
    EXPECT_TRUE(model.messageMap.empty());
    EXPECT_TRUE(model.messageTipMap.empty());
    EXPECT_TRUE(dots.texts.empty());
}

TEST_F(Channel, TakesOnlyThePlayersOwnWellFormedBalances) {
    push(4004, json::object({{"uid", 7}, {"money", 300}}));
    push(4004, json::object({{"uid", 9}, {"money", 1}}));
    // This JSON breaks off, so its 2 is not booked and no purchase toast appears.
    server.pushBytes(frame::encode(R"({"cmd":4007,"money":2,)"));
    push(8001);
    EXPECT_EQ(model.money, 300);
    push(4007, json::object({{"money", 800}, {"rmb", 4}}));
    EXPECT_EQ(model.money, 800);
    EXPECT_EQ(model.rmb, 4);
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("You don't have enough chips", "Purchase Successful."));

    push(4004, json::object({{"uid", 7}, {"money", Json::Value(Json::arrayValue)}}));
    // Without a uid a 4004 belongs to nobody, so the 5 is not booked.
    push(4004, json::object({{"money", 5}}));
    push(4007, json::object({{"money", Json::Value(Json::arrayValue)}, {"rmb", "x"}}));
    push(4007, json::object({{"goods_id", 2}}));
    EXPECT_EQ(std::tie(model.money, model.rmb), std::tuple(800, 4)) << "a balance a push leaves out stays";
}

TEST_F(Channel, ShowsOnlyInvitationsFromOthersWhileNotMuted) {
    const auto opens = [&](int from, int to, int mutedAgo) {
        // The setting holds the time at which invitations were muted. After 900 seconds they are
        // still muted, after 901 they show.
        engine::settings::setInt("friend_ignore_invite",
                                 static_cast<int>(engine::clock::wallTime()) - mutedAgo);
        channel->handler_cmd(json::object({{"cmd", 4018}, {"uid", from}, {"invite_uid", to}}));
        return stage.find<FriendNotifyLayer>() != nullptr;
    };
    // The case that opens a layer comes last, because a layer left on the stage would also be
    // found by the checks after it.
    EXPECT_FALSE(opens(7, 7, 901));
    EXPECT_FALSE(opens(9, 8, 901));
    EXPECT_FALSE(opens(9, 7, 900));
    EXPECT_TRUE(opens(9, 7, 901));
}

TEST_F(Channel, ShowsNoInvitationFromASenderWithoutANumber) {
    for (const auto& sender : kNoNumbers) {
        SCOPED_TRACE(describe(sender));
        // The invitation is addressed to the player, so only the unreadable sender can keep it
        // from showing.
        channel->handler_cmd(with(json::object({{"cmd", 4018}, {"invite_uid", 7}}), "uid", sender));
        EXPECT_FALSE(stage.find<FriendNotifyLayer>());
    }
}
