/*
 * Checks the player card, the own one and another player's, and the avatar chooser opened from it.
 * Tests change a name or picture through the widgets, settle the request by hand and then look at
 * the card, the model or the requests sent. As an answer is held until the test gives it, pop-ups
 * can be closed in between to see whether a late answer still reaches the model. The starting
 * player is the guest that SocialTest sets up, with avatar 2 and 5000 chips.
 */
#include "SocialTest.h"
#include "social/UserInfo.h"
#include "social/UserInfoChangPhoto.h"

namespace {

class Profile : public SocialTest {
protected:
    void openOwn(bool fromRoom = false) {
        UserInfo::startUser(true, fromRoom);
        settle();
    }

    void rename(std::string_view name) {
        replaceText("Edit_name", name);
        stage.tap("Button_name");
    }

    void openChooser() {
        openOwn();
        stage.tap("Button_photo");
    }

    std::string picture(std::string_view path) const { return stage.find<engine::Sprite>(path)->picture(); }

    // The avatar id of the one choice that is marked, or -1.
    int marked() const {
        // A second mark fails the test here, so callers need not check that the former choice has
        // lost its own.
        EXPECT_LE(stage.count("Image_select_en"), 1);
        return stage.isShown("Image_select_en") ? stage.find("Image_select_en")->parent()->tag() : -1;
    }
};

TEST_F(Profile, TheOwnCardIsEditableOnlyInTheLobby) {
    // A guest in the lobby may change picture and name, the same guest in a room neither, and a
    // USER_FACEBOOK player in the lobby the picture only.
    const struct {
        int userType;
        bool fromRoom, photo, name;
    } cases[] = {{USER_GUEST, false, true, true},
                 {USER_GUEST, true, false, false},
                 {USER_FACEBOOK, false, true, false}};
    for (const auto& c : cases) {
        model.userType = c.userType;
        openOwn(c.fromRoom);
        EXPECT_EQ(stage.isShown("Button_photo"), c.photo);
        EXPECT_EQ(stage.isShown("Button_name"), c.name);
        EXPECT_EQ(stage.find<engine::EditBox>()->isEnabled(), c.name);
        EXPECT_FALSE(stage.isShown("Button_addboddy") || stage.isShown("Image_vipcard"));
        EXPECT_EQ(stage.text("Text_user_id"), tr("user_id") + ": 7");
        EXPECT_EQ(stage.text("Text_chips_num"), "5,000");
        stage.pressBack();
    }
}

TEST_F(Profile, AnotherPlayersCardShowsTheirRecordAndAsksItsOpener) {
    const Json::Value record = json::object({{"uid", 11},
                                             {"name", "Priya"},
                                             {"avatar", ""},
                                             {"money", 12345678901.0},
                                             {"total_board", 1200},
                                             {"total_win", 300},
                                             {"vip_card", 2}});
    UserInfo* card = UserInfo::startUser(false, false);
    card->setOtherCallBackFunction([](int code, const Json::Value& shown) { changeFriendship(code, shown); });
    // With true here the button's tap ends in FriendsDel: the player shown counts as a friend
    // already.
    card->setOtherInfo(record, true);
    settle();
    stage.shot("member-card");

    EXPECT_EQ(stage.text("Edit_name"), "Priya");
    // Digits are grouped the Indian way, the last three and then pairs. The amount is also too
    // large for 32 bits.
    EXPECT_EQ(stage.text("Text_chips_num"), "12,34,56,78,901");
    EXPECT_EQ(stage.text("Text_hands_num"), "1,200");
    EXPECT_EQ(stage.text("Text_hands_win_num"), "300");
    EXPECT_EQ(picture("Image_head"), "Common/Avater_1.png");
    EXPECT_EQ(picture("Image_vipcard"), "VipCard/monthbg.png");
    EXPECT_FALSE(stage.isShown("Text_user_id") || stage.isShown("Button_name") ||
                 stage.isShown("Button_photo"));

    // The card closes itself and leaves the request to its opener, through the function set above.
    stage.tap("Button_addboddy");
    EXPECT_FALSE(stage.find<UserInfo>());
    EXPECT_EQ(api.last("FriendsDel").param("fuid"), "11");
}

TEST_F(Profile, RefusesUnchangedEmptyAndShortNames) {
    openOwn();
    for (const auto& [name, tip] :
         {std::pair{"Meera", "same_name_tip"}, {"", "name_not_empty"}, {"ab", "new_name_too_short"}}) {
        rename(name);
        EXPECT_EQ(BridgeRecorder::lastToast(), tr(tip));
    }
    EXPECT_EQ(api.count("ModifyName"), 0);

    // A single Devanagari letter passes where "ab" was refused. It takes three bytes in UTF-8
    // against two, which fits a limit on bytes rather than characters.
    rename("क");
    api.refuse("ModifyName", 1, "Taken");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Taken");
    EXPECT_EQ(model.name, "Meera");
}

TEST_F(Profile, ANewNameArrivesWholeAndIsKeptEvenAfterTheCardHasClosed) {
    Heard refreshes(events::kRefreshMyInfo);
    openOwn();
    // Sent raw, the "&" would cut the name to "Tom" and add a second uid field, hence the check
    // that uid is still 7.
    rename("Tom&uid=9");
    EXPECT_EQ(api.last("ModifyName").param("name"), "Tom&uid=9");
    EXPECT_EQ(api.last("ModifyName").param("uid"), "7");

    stage.pressBack();
    // The answer differs from what was typed, which shows that the model takes the server's name.
    api.answer("ModifyName", json::object({{"name", "Tom"}}));
    EXPECT_EQ(model.name, "Tom");
    EXPECT_EQ(refreshes.texts.size(), 1U);
}

TEST_F(Profile, AChosenAvatarIsSentUnderOneSpinnerAndShownOnTheCard) {
    openChooser();
    EXPECT_EQ(marked(), 2);
    // Avatar 2 is still the marked one, and confirming an unchanged choice sends nothing.
    stage.tap("Button_ok");
    EXPECT_EQ(api.count("ModifyImage"), 0);

    stage.tap("Button_4");
    stage.tap("Button_9");
    EXPECT_EQ(marked(), 9);
    stage.tap("Button_ok");
    // The second tap falls while the first request is still held and must not add another spinner.
    stage.tap("Button_ok");
    EXPECT_EQ(api.last("ModifyImage").param("images_id"), "9");
    EXPECT_EQ(stage.count("loadingview"), 1);

    // The id comes as text here and as a number in the next test; both have to be understood.
    api.answer("ModifyImage", json::object({{"images_id", "9"}}));
    EXPECT_EQ(stage.count("loadingview"), 0);
    stage.tap("Button_close");
    EXPECT_EQ(picture("Image_head"), "Common/Avater_9.png");
}

TEST_F(Profile, AnAvatarAnsweredAfterBothHaveClosedReachesTheModel) {
    openChooser();
    stage.tap("Button_4");
    stage.tap("Button_ok");
    // The first press closes the chooser and the second the card, with the request still held.
    stage.pressBack();
    stage.pressBack();
    api.answer("ModifyImage", json::object({{"images_id", 4}}));
    EXPECT_EQ(model.avatar, 4);
}

TEST_F(Profile, TheSocialPictureSendsAGuestToTheSocialLogin) {
    model.avatar = 10;
    openChooser();
    EXPECT_EQ(marked(), -1);
    stage.tap("Button_headFb");
    EXPECT_EQ(marked(), AVATAR_SOCIAL_PICTURE);
    // Confirming the social picture and tapping the social button each ask for the login, which
    // makes two bridge calls and no API request.
    stage.tap("Button_ok");
    stage.tap("Button_fb");
    EXPECT_EQ(BridgeRecorder::sent("facebook_login").size(), 2U);
    EXPECT_TRUE(api.sent().empty());
}

TEST_F(Profile, ASocialPlayersPictureIsFetchedAgainOnlyWhileTheChooserIsOpen) {
    model.userType = USER_FACEBOOK;
    openChooser();
    // A picture request has no "action" field, so its action is the path of its URL, read here
    // from the newest request.
    const std::string download = api.sent().back().action;
    api.fail(download);

    stage.tap("Button_fb");
    api.answer("FacebookRefreshImg");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Refresh Successfully. Reboot the game.");
    // Works only if the refresh has started a second download, since failing a request that is not
    // held fails the test.
    api.fail(download);

    stage.tap("Button_fb");
    stage.pressBack();
    api.answer("FacebookRefreshImg");
    // One download came from opening and one from the first refresh; the refresh answered after
    // closing adds none.
    EXPECT_EQ(api.count(download), 2);
}

}  // namespace
