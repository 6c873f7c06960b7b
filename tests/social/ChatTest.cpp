/*
 * Tests a private chat, both as a view of stored lines and as a sender over the channel. Incoming
 * lines are kept per friend and counted as unread unless that friend's chat is open.
 */
#include "SocialTest.h"
#include "social/ChatLayer.h"

namespace {

using PrivateChat = SocialTest;

TEST_F(PrivateChat, ShowsEachLineOfThatFriendOnceAndMarksThemRead) {
    receiveLine(11, kMe, "first");
    Heard dots(events::kRefreshRedPoint);
    ChatLayer::startChat(11);
    EXPECT_EQ(model.getMessageTipMap(11), 0);
    EXPECT_THAT(dots.texts, testing::ElementsAre("4"));
    EXPECT_FALSE(stage.isShown("Text_3"));

    // A line of one's own and one from another player arrive while chat 11 is open. Only the other
    // player's counts as unread, and the list holds first, second and third.
    receiveLine(kMe, 11, "second");
    receiveLine(12, kMe, "someone else");
    receiveLine(11, kMe, "third");
    EXPECT_EQ(list()->itemCount(), 3);
    EXPECT_FALSE(stage.showsText("someone else"));
    EXPECT_EQ(model.getMessageTipMap(11), 0);
    EXPECT_EQ(model.getMessageTipMap(12), 1);

    stage.pressBack();
    receiveLine(11, kMe, "fourth");
    EXPECT_EQ(model.getMessageTipMap(11), 1);
    ChatLayer::startChat(11);
    EXPECT_EQ(list()->itemCount(), 4);
}

TEST_F(PrivateChat, KeepsTheTextUntilTheChannelIsUpAndShowsOnlyTheEcho) {
    ScriptedServer server;
    pointChannelAt(server);
    ChatLayer::startChat(11);
    settle();
    stage.type("Panel_inputbg", "hello");
    stage.tap("Button_send");
    // The first tap only brings the channel up, with nothing sent or queued. The second sends the
    // text, which the list shows only once the server returns it.
    ASSERT_TRUE(server.isConnected());
    EXPECT_TRUE(server.received(LABA_CLIENT_USER_CHAT_REQ).empty());

    stage.tap("Button_send");
    const Json::Value sent = server.last(LABA_CLIENT_USER_CHAT_REQ);
    EXPECT_EQ(sent["buddy_uid"], 11);
    EXPECT_EQ(sent["str"], "hello");
    EXPECT_FALSE(stage.showsText("hello"));
}

}  // namespace
