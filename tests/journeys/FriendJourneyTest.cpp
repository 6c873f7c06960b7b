/*
 * Follows friends through the lobby and the tables by taps, and checks what the screens show
 * against the practice world behind them. In the first journey a stranger is added, written to and
 * joined through the invitation that comes back; in the second a friend is called to the player's
 * table and later followed to another one. Each step waits for the control that the next one taps,
 * so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "support/PracticeApp.h"

namespace {

TEST(FriendJourney, AddsAFriendChatsAndFollowsTheirInvitation) {
    PracticeApp app;
    app.signInAsGuest();
    // Looked up afresh at each use, because the pages put up lists of their own.
    const auto list = [&] { return app.find<engine::ListView>(); };

    app.tap("Button_friend");
    app.waitFor("Button_chat");
    const int friendsBefore = list()->itemCount();
    app.tap("add_buddy");
    app.waitFor("Panel_add/Text_name");
    // A row's tag is the uid of the player it shows, which leads to the server's account.
    const practice::Account* stranger = app.world().accounts.find(list()->item(0)->tag());
    ASSERT_TRUE(stranger);
    app.tap(list()->item(0));
    app.waitFor("Button_addboddy");
    app.tap("Button_addboddy");
    ASSERT_TRUE(app.waitUntil([&] { return gameModel().isFriend(stranger->uid); }));
    EXPECT_TRUE(app.account().friends.contains(stranger->uid));

    app.wait(1);
    app.tap("all_buddy");
    ASSERT_TRUE(app.waitUntil([&] { return list()->itemCount() == friendsBefore + 1; }));
    // The new friend is last in the list: with three friends before, this is item 3, counted from
    // 0.
    app.tap(list()->item(friendsBefore)->descendant("Button_chat"));
    app.waitFor("Button_send");
    // The ampersand has a meaning of its own in form-encoded text; the whole line is expected back
    // on screen below.
    app.type("Panel_inputbg", "Fish & chips, then play?");
    app.tap("Button_send");

    app.waitFor("Button_decline");
    EXPECT_TRUE(app.showsText("Fish & chips, then play?"));
    EXPECT_TRUE(app.showsText("Come and join me!"));
    EXPECT_EQ(app.text("FriendNotifyLayer/Text_name"), stranger->name);

    app.tap("Button_join");
    // Waiting for a table first matters, as two missing tables would compare equal in the next
    // check.
    ASSERT_TRUE(app.waitUntil([&] { return app.world().rooms.tableOf(app.account()) != nullptr; }));
    EXPECT_EQ(app.world().rooms.tableOf(app.account()), app.world().rooms.tableOf(*stranger));
}

// The friends a guest starts with are listed first.
TEST(FriendJourney, AtATableInvitesAFriendAndThenMovesToTheirTable) {
    PracticeApp app;
    app.signInAsGuest();
    const practice::Account& buddy = *app.world().accounts.find(*app.account().friends.begin());
    const auto tableOf = [&](const practice::Account& player) { return app.world().rooms.tableOf(player); };

    app.tapVenue(GAME_REGULAR - ROOM_ID_BASE);
    app.waitFor("Text_value_1");
    app.tap("Button_ok");
    app.waitFor("Image_null");
    const practice::Table* first = tableOf(app.account());
    ASSERT_TRUE(first);
    // An empty seat opens the friends list for inviting, where Button_chat calls the friend to
    // this table. The list behind Panel_btn/Button_friend uses the same button name to open a
    // chat.
    app.tap("Image_null");
    app.waitFor("ListView_1/Button_chat");
    engine::Node* row = app.find<engine::ListView>()->item(0);
    EXPECT_EQ(row->descendant<engine::Label>("Text_name")->string(), buddy.name);
    app.tap(row->descendant("Button_chat"));
    // The server seats the friend first; the screen follows and gets a wait of its own.
    ASSERT_TRUE(app.waitUntil([&] { return tableOf(buddy) == first; }));
    app.tap("Button_close");
    EXPECT_TRUE(app.waitUntil([&] { return app.showsText(buddy.name); })) << "the friend takes a seat";

    app.tap("Panel_btn/Button_friend");
    app.waitFor("ListView_1/Button_chat");
    app.tap(app.find<engine::ListView>()->item(0)->descendant("Button_chat"));
    app.waitFor("Button_send");
    app.type("Panel_inputbg", "Let us play at yours");
    app.tap("Button_send");
    app.waitFor("Button_join");
    app.tap("Button_join");
    // Between two tables the player may have none, and null also differs from first, so both
    // conditions are needed.
    ASSERT_TRUE(app.waitUntil([&] { return tableOf(app.account()) != first && tableOf(app.account()); }));
    EXPECT_EQ(tableOf(app.account()), tableOf(buddy));
    EXPECT_TRUE(gameModel().inRoom);
}

}  // namespace
