#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "support/PracticeApp.h"

namespace {

TEST(FriendJourney, AddsAFriendChatsAndFollowsTheirInvitation) {
    PracticeApp app;
    app.signInAsGuest();
    const auto list = [&] { return app.find<engine::ListView>(); };

    app.tap("Button_friend");
    app.waitFor("Button_chat");
    const int friendsBefore = list()->itemCount();
    app.tap("add_buddy");
    app.waitFor("Panel_add/Text_name");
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
    app.tap(list()->item(friendsBefore)->descendant("Button_chat"));
    app.waitFor("Button_send");
    app.type("Panel_inputbg", "Fish & chips, then play?");
    app.tap("Button_send");

    app.waitFor("Button_decline");
    EXPECT_TRUE(app.showsText("Fish & chips, then play?"));
    EXPECT_TRUE(app.showsText("Come and join me!"));
    EXPECT_EQ(app.text("FriendNotifyLayer/Text_name"), stranger->name);

    app.tap("Button_join");
    ASSERT_TRUE(app.waitUntil([&] { return app.world().rooms.tableOf(app.account()) != nullptr; }));
    EXPECT_EQ(app.world().rooms.tableOf(app.account()), app.world().rooms.tableOf(*stranger));
}

}  // namespace
