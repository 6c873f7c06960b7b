/*
 * Tests the friends dialog with its two tabs, friends and recommended players, and the player card
 * that opens from a row or a search. The card's button sends FriendsAdd or FriendsDel, and the
 * answer then changes the rows, the model's friend marks and the cached list. The rows and the
 * marks follow different rules: a row goes with the player who was asked for, a mark only with a
 * player the answer names. The cached list and its time stamp decide whether an opening asks the
 * server again, so several tests clear the cache or move the clock between openings.
 */
#include "SocialTest.h"
#include "Utils/Utils.h"
#include "engine/core/Clock.h"
#include "social/ChatLayer.h"
#include "social/FriendLayer.h"
#include "social/UserInfo.h"
#include "support/NoNumbers.h"

using testing::ElementsAre;

namespace {

class Friends : public SocialTest {
protected:
    // Expects the opening to send a request, so the cache must be empty or out of date. Tests that
    // reopen on a fresh cache call startFriend() themselves.
    void openWith(const Json::Value& friends) {
        FriendLayer::startFriend();
        settle();
        api.answer("FriendsList", friends);
    }

    void openAddTab(const Json::Value& recommended) {
        stage.tap("add_buddy");
        api.answer("FriendsReferred", recommended);
    }

    // Replaces the text instead of typing, because typing would append to the previous search.
    void search(std::string_view text) {
        replaceText("input_buddise_id", text);
        stage.tap("Button_search");
    }

    // Answers the look-up that is out, and presses the friend button of the card that opens.
    void pressFriendButtonOf(int uid) {
        // Checks first that the look-up was for the expected player. The same button removes a
        // friend and adds anybody else, so the caller answers FriendsDel or FriendsAdd
        // accordingly.
        EXPECT_EQ(api.last("UserInfo").param("find_uid"), std::to_string(uid));
        api.answer("UserInfo", json::object({{"find_uid", uid}, {"uid", kMe}}));
        settle();
        stage.tap("Button_addboddy");
    }

    // The time is set from the given start, not moved on from now: 300 and then 301 with the same
    // start are one second apart. There is no settle() here, so the caller can see what comes from
    // the cache before any request is answered.
    void reopenAfter(int seconds, std::int64_t since) {
        stage.pressBack();
        engine::clock::setWallTime(since + seconds);
        FriendLayer::startFriend();
    }
};

TEST_F(Friends, ListsTheFriendsAndGreysOutThoseOffline) {
    // The unread mark is set before the dialog opens, so the red dot of the second row has to come
    // from the model and not from an arriving line.
    model.setMessageTipMap(12, 1);
    openWith(json::array({player(11), player(12, false)}));

    EXPECT_THAT(column("Text_name"), ElementsAre("P11", "P12"));
    EXPECT_THAT(column("Text_state"), ElementsAre(tr("online"), tr("offline")));
    EXPECT_EQ(column("Text_chips")[0], "₹2.50 L");
    const engine::Color grey{191, 191, 191};
    EXPECT_NE(inRow<engine::Label>(0, "Text_name")->style().color, grey);
    EXPECT_EQ(inRow<engine::Label>(1, "Text_name")->style().color, grey);
    EXPECT_FALSE(inRow<engine::Node>(0, "Image_red")->isVisible());
    EXPECT_TRUE(inRow<engine::Node>(1, "Image_red")->isVisible());
    EXPECT_TRUE(model.isFriend(11));
    EXPECT_FALSE(stage.isShown("Text_tip"));
}

// A friend or a recommended player without a readable uid names nobody, and gets no row; the other
// rows still go with their own players.
TEST_F(Friends, APlayerWithoutAReadableUidGetsNoRow) {
    for (const auto& uid : kNoNumbers) {
        SCOPED_TRACE(describe(uid));
        openWith(json::array({player(11), with(player(12), "fuid", uid), player(13)}));
        EXPECT_THAT(column("Text_name"), ElementsAre("P11", "P13"));
        // An unreadable uid must not be turned into 0 and stored as a friend.
        EXPECT_FALSE(model.isFriend(0));
        stage.pressBack();
        // Empties the cache, as the next opening would otherwise reuse the list and send no
        // request to answer.
        model.friendsList = {};
        openWith(json::array({with(player(12), "fuid", uid)}));
        EXPECT_TRUE(stage.isShown("Text_tip")) << "a list of nobody is an empty one";
        openAddTab(json::array({with(player(21), "fuid", uid), player(22), player(23), player(24)}));
        EXPECT_THAT(column("Text_name"), ElementsAre("P22", "P23", "P24"));
        stage.pressBack();
        model.friendsList = {};
    }

    openWith(players({11}));
    openAddTab(json::array({with(player(21), "fuid", std::nullopt), player(22), player(23), player(24)}));
    // Player 21 has no row, so item 1 is player 23. If the rows were matched by their place in the
    // answer, this tap would look up 22.
    stage.tap(list()->item(1));
    pressFriendButtonOf(23);
    api.answer("FriendsAdd", json::object({{"fuid", 23}}));
    EXPECT_THAT(column("Text_name"), ElementsAre("P22", "P24"));
}

// Covers an empty array, an object and a plain string: each leaves no rows and shows the tip.
TEST_F(Friends, ShowsTheTipForAnythingButAListOfFriends) {
    for (const Json::Value& answer : {json::array(), json::object({{"fuid", 1}}), Json::Value("none")}) {
        openWith(answer);
        EXPECT_TRUE(stage.isShown("Text_tip"));
        EXPECT_EQ(list()->itemCount(), 0);
        stage.pressBack();
    }
}

TEST_F(Friends, ReusesTheListForFiveMinutes) {
    openWith(players({11}));
    const auto fetchedAt = engine::clock::wallTime();

    // The limit is inclusive: at 300 seconds the row is there at once and no request goes out, at
    // 301 the list starts empty and is fetched again.
    reopenAfter(300, fetchedAt);
    EXPECT_EQ(list()->itemCount(), 1);
    settle();
    EXPECT_EQ(api.count("FriendsList"), 1);

    reopenAfter(301, fetchedAt);
    EXPECT_EQ(list()->itemCount(), 0);
    settle();
    EXPECT_EQ(api.count("FriendsList"), 2);
}

TEST_F(Friends, AnAnswerAfterClosingChangesNothingButARefusalIsTold) {
    FriendLayer::startFriend();
    settle();
    stage.pressBack();
    api.answer("FriendsList", players({11}));
    EXPECT_EQ(stage.count("loadingview"), 0);
    EXPECT_TRUE(model.friendsList.empty());
    // The fallback of -1 comes back, so the ignored answer has not stamped the cache as fresh.
    EXPECT_EQ(Utils::getCommonCount("friend_refresh_ts", -1), -1);

    openWith(players({11}));
    // Leaves a removal unanswered and closes the card, then the dialog. The toasts are cleared
    // last, so the checks that follow see only what the answer itself causes.
    const auto removeAndClose = [&] {
        stage.tap(list()->item(0));
        pressFriendButtonOf(11);
        stage.pressBack();
        stage.pressBack();
        ASSERT_FALSE(stage.find<FriendLayer>());
        BridgeRecorder::clear();
    };
    removeAndClose();
    api.answer("FriendsDel", json::object({{"fuid", 11}}));
    EXPECT_TRUE(model.isFriend(11));
    EXPECT_EQ(model.friendsList.size(), 1) << "the cache stays";
    EXPECT_TRUE(BridgeRecorder::toasts().empty());
    EXPECT_EQ(stage.count("loadingview"), 0);

    // Reopens from the cache the late answer left alone. The count of 2 comes from the opening
    // that was closed early and the one that was answered.
    FriendLayer::startFriend();
    settle();
    ASSERT_EQ(api.count("FriendsList"), 2) << "the cache is fresh";
    removeAndClose();
    api.refuse("FriendsDel", 1, "Busy");
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Busy"));
    EXPECT_TRUE(model.isFriend(11));

    FriendLayer::startFriend();
    settle();
    // The same rule for a look-up: the dialog is closed first, and the refusal still shows its
    // message.
    stage.tap(list()->item(0));
    stage.pressBack();
    api.refuse("UserInfo", 1, "No such player");
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Busy", "No such player"));
    EXPECT_FALSE(stage.find<UserInfo>()) << "no card opens";
}

// The server did what was asked even when it says nothing about whom; no player is marked then.
TEST_F(Friends, ASuccessWithoutAReadableResultIsStillASuccess) {
    openWith(players({11}));
    stage.tap(list()->item(0));
    pressFriendButtonOf(11);
    BridgeRecorder::clear();
    // An empty array names no uid. The toast appears and the cache is dropped, but 11 keeps its
    // friend mark because nothing in the answer says whose to take away.
    api.answer("FriendsDel", json::array());
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Remove friend success"));
    EXPECT_TRUE(model.friendsList.empty()) << "the next opening asks again";
    EXPECT_TRUE(model.isFriend(11));

    openAddTab(json::array());
    search("99");
    pressFriendButtonOf(99);
    BridgeRecorder::clear();
    api.answer("FriendsAdd", Json::Value());
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Add friend success"));
    EXPECT_FALSE(model.isFriend(99));
    EXPECT_FALSE(model.isFriend(0));
}

TEST_F(Friends, OnlyATapOutsideTheDialogClosesIt) {
    openWith(players({11}));
    stage.tapAt({1400, 880});
    EXPECT_TRUE(stage.find<FriendLayer>());
    stage.tapAt({50, 50});
    EXPECT_FALSE(stage.find<FriendLayer>());
}

TEST_F(Friends, MutesInvitationsForFifteenMinutes) {
    const auto isTicked = [&] { return stage.find<engine::CheckBox>()->isSelected(); };
    openWith(players({11}));
    ASSERT_FALSE(isTicked());
    // Two taps switch the muting on and off again, which must leave no mute behind.
    stage.tap("CheckBox_ignore_invite");
    stage.tap("CheckBox_ignore_invite");
    EXPECT_FALSE(LabaModel::areInvitesMuted());

    // The time is taken just before the tap that counts. The box is still ticked after 900 seconds
    // and no longer after 901.
    const auto mutedAt = engine::clock::wallTime();
    stage.tap("CheckBox_ignore_invite");
    reopenAfter(900, mutedAt);
    EXPECT_TRUE(isTicked());
    reopenAfter(901, mutedAt);
    EXPECT_FALSE(isTicked());
}

TEST_F(Friends, RemovingAFriendLeavesTheOtherRowsAndTheirDotsWorking) {
    openWith(players({11, 12, 13}));
    stage.tap(list()->item(0));
    pressFriendButtonOf(11);
    EXPECT_EQ(api.last("FriendsDel").param("fuid"), "11");
    api.answer("FriendsDel", json::object({{"fuid", 11}}));
    stage.step();

    EXPECT_EQ(BridgeRecorder::lastToast(), "Remove friend success");
    EXPECT_THAT(column("Text_name"), ElementsAre("P12", "P13"));
    EXPECT_FALSE(model.isFriend(11));
    EXPECT_TRUE(model.friendsList.empty());

    // Player 11 has no row any more, so this line shows no dot. The one from 13 must light the dot
    // of the second row, which was the third before the removal.
    receiveLine(11, kMe, "why?");
    receiveLine(13, kMe, "hello");
    EXPECT_EQ(stage.count("Image_red"), 1);
    stage.tap(inRow(1, "Button_chat"));
    EXPECT_TRUE(stage.showsText("hello"));
    EXPECT_EQ(stage.count("Image_red"), 0);
    // The single look-up is the one from the removal above.
    EXPECT_EQ(api.count("UserInfo"), 1) << "the chat button is no tap on its row";
}

TEST_F(Friends, TheRowThatGoesIsTheAnsweredPlayersNotTheOneLastTapped) {
    openWith(players({11, 12}));
    // The failed look-ups leave row 0 as the last one tapped on both tabs, without any card having
    // opened.
    stage.tap(list()->item(0));
    api.fail("UserInfo");
    openAddTab(players({21, 22, 23, 24}));
    stage.tap(list()->item(0));
    api.fail("UserInfo");

    search("99");
    pressFriendButtonOf(99);
    api.answer("FriendsAdd", json::object({{"fuid", 99}}));
    // Player 99 was found by search and has no row here, so adding 99 must not take away the row
    // tapped last.
    EXPECT_EQ(list()->itemCount(), 4);

    search("12");
    pressFriendButtonOf(12);
    api.answer("FriendsDel", json::object({{"fuid", 12}}));
    stage.tap("all_buddy");
    // P12 goes although P11 was the last row tapped. The removal also emptied the cache, so going
    // back to this tab has sent a new request while the remaining row is still shown.
    EXPECT_THAT(column("Text_name"), ElementsAre("P11"));
    EXPECT_TRUE(api.isHeld("FriendsList"));
}

// A success that names nobody marks nobody, but the rows that go are those of the player asked for.
TEST_F(Friends, TheAskedPlayersRowGoesEvenWhenTheAnswerNamesNobody) {
    openWith(players({11, 12}));
    stage.tap(list()->item(0));
    pressFriendButtonOf(11);
    api.answer("FriendsDel", json::object({{"fuid", "x"}}));
    stage.tap("all_buddy");
    EXPECT_THAT(column("Text_name"), ElementsAre("P12"));
    // The row is gone but the mark stays, since "x" is no uid.
    EXPECT_TRUE(model.isFriend(11));

    openAddTab(players({21, 22, 23}));
    stage.tap(list()->item(0));
    pressFriendButtonOf(21);
    api.answer("FriendsAdd", json::array());
    EXPECT_FALSE(model.isFriend(21));
    // Adding 21 leaves two recommended players, few enough for the dialog to ask for more. The
    // empty answer must leave those two rows in place.
    api.answer("FriendsReferred", json::array());
    EXPECT_THAT(column("Text_name"), ElementsAre("P22", "P23"));
}

TEST_F(Friends, AddingTakesThePlayerFromTheRecommendedAndAsksForMoreWhenFewAreLeft) {
    openWith(players({11}));
    openAddTab(players({21, 22, 23, 24}));
    const auto add = [&](int position, int uid) {
        stage.tap(list()->item(position));
        pressFriendButtonOf(uid);
        api.answer("FriendsAdd", json::object({{"fuid", uid}}));
    };

    // Four rows become three, and no request follows. The second add leaves two, which does ask
    // for more. Position 1 is player 23 by then, as 22 has gone.
    add(1, 22);
    EXPECT_EQ(BridgeRecorder::lastToast(), "Add friend success");
    EXPECT_TRUE(model.isFriend(22));
    EXPECT_FALSE(api.isHeld("FriendsReferred"));

    add(1, 23);
    api.answer("FriendsReferred", json::array());
    EXPECT_THAT(column("Text_name"), ElementsAre("P21", "P24"));
}

TEST_F(Friends, SearchesByIdAndNeverWrapsAround) {
    openWith(players({11}));
    openAddTab(json::array());
    search("");
    EXPECT_EQ(api.count("UserInfo"), 0);

    // The first number is the largest that fits in a signed 32-bit integer and is sent as typed.
    // The second is 2^32 + 11, which would wrap around to friend 11, so 0 must be sent instead.
    for (const auto& [typed, sought] : {std::pair{"2147483647", "2147483647"}, {"4294967307", "0"}}) {
        search(typed);
        EXPECT_EQ(api.last("UserInfo").param("find_uid"), sought);
        api.refuse("UserInfo", 1, "No such player");
        EXPECT_EQ(BridgeRecorder::lastToast(), "No such player");
    }

    // No third look-up goes out for 7, yet a card opens with a name on it.
    search("7");
    EXPECT_EQ(api.count("UserInfo"), 2);
    EXPECT_EQ(stage.text("Edit_name"), "Meera");
}

TEST_F(Friends, APlayersCardIsNotFramedByTheDialogsTitleAndCloseButton) {
    // True if either part of the dialog's frame shows, so a false result means that both are
    // hidden.
    const auto dialogShows = [&] {
        return stage.showsText(tr("friends_title")) || stage.isShown("Button_close");
    };
    openWith(players({11}));
    stage.tap(list()->item(0));
    api.answer("UserInfo", json::object({{"find_uid", 11}}));
    settle();
    stage.shot("friend-card");
    EXPECT_TRUE(stage.isShown("Button_addboddy"));
    EXPECT_FALSE(dialogShows());
    stage.tap("Button_1");
    EXPECT_TRUE(dialogShows());

    openAddTab(json::array());
    search("7");
    settle();
    EXPECT_EQ(stage.text("Edit_name"), "Meera");
    EXPECT_FALSE(dialogShows());
    // The back key closes only the card. The dialog returns on the tab it was on, with the search
    // button still there.
    stage.pressBack();
    EXPECT_TRUE(dialogShows());
    EXPECT_TRUE(stage.isShown("Button_search"));
}

TEST_F(Friends, AtATableOnlyTheChatButtonsWork) {
    // Has to be set before the dialog opens. A game in progress hides the tab for adding and makes
    // row taps do nothing, while chatting still works.
    model.gameId = GAME_REGULAR;
    openWith(players({11}));
    EXPECT_FALSE(stage.isShown("add_buddy"));
    stage.tap(list()->item(0));
    EXPECT_EQ(api.count("UserInfo"), 0);
    stage.tap("Button_chat");
    EXPECT_TRUE(stage.find<ChatLayer>());
}

TEST_F(Friends, TheNextAccountSeesNothingOfTheLastOnesFriendsOrChats) {
    openWith(players({11}));
    // Arrives unread, so both the stored line and its red dot exist when the account changes.
    receiveLine(11, kMe, "a secret");
    stage.pressBack();
    model.switchUser(8);

    FriendLayer::startFriend();
    EXPECT_EQ(list()->itemCount(), 0);
    EXPECT_FALSE(model.isFriend(11));
    settle();
    // The new account has the same player as a friend, so anything kept under uid 11 alone would
    // show up again here.
    api.answer("FriendsList", players({11}));
    EXPECT_EQ(stage.count("Image_red"), 0);
    stage.tap("Button_chat");
    EXPECT_FALSE(stage.showsText("a secret"));
}

}  // namespace
