/*
 * Signs in as a guest, with an account and through the social network, and follows the player into
 * the lobby and partly on to a table. The helpers tap through the login screen, reaches() waits
 * for the screen that should follow, and the tests then compare the global model with the account
 * that the practice server holds.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "broadcast/LabaModel.h"
#include "lobby/GameHall.h"
#include "lobby/LoginScene.h"
#include "rooms/classic/Room.h"
#include "support/BridgeRecorder.h"
#include "support/PracticeApp.h"

namespace {

class SignInJourney : public testing::Test {
protected:
    // Looks for a screen by its class for up to ten seconds, then gives it one more to settle
    // before it is tapped. It returns the outcome instead of asserting, so a test can also expect
    // that a screen does not come.
    template <class Screen>
    bool reaches() {
        const bool reached = app.waitUntil([&] { return app.find<Screen>() != nullptr; }, 10);
        app.wait(1);
        return reached;
    }

    void signInWithAccount(const char* user, const char* password) {
        app.tap("Button_account");
        app.waitFor("Button_sure");
        app.type("Image_inputbg1", user);
        app.type("Image_inputbg2", password);
        app.tap("Button_sure");
    }

    // The tap comes first, then the event that plays the part of the platform's reply, with the
    // credential as its content.
    void signInWithSocialNetwork(const char* credential) {
        app.tap("Button_fb");
        BridgeRecorder::sendEvent("Facebook_login", credential);
    }

    // The quickest way out of the lobby of a first visit.
    void declineTerms() {
        // Declining leads back to the login screen, from where the next sign-in can start.
        app.waitFor("Button_no");
        app.tap("Button_no");
        ASSERT_TRUE(reaches<LoginScene>());
    }

    PracticeApp app;
    GameModel& model = gameModel();
};

TEST_F(SignInJourney, FromTheFirstStartThroughTheLobbyToATable) {
    app.signInAsGuest();
    ASSERT_TRUE(reaches<GameHall>());
    EXPECT_EQ(model.money, app.account().money);
    EXPECT_TRUE(LabaModel::getInstance()->isTcpConnect());

    app.tapVenue(GAME_REGULAR - ROOM_ID_BASE);
    EXPECT_TRUE(reaches<Room>());
}

TEST_F(SignInJourney, APrivateJokerTableIsCreatedAndGivenANumber) {
    app.signInAsGuest();
    ASSERT_TRUE(reaches<GameHall>());
    app.tapVenue(103);
    app.waitFor("Button_create");
    app.tap("Button_create");
    app.waitFor("Button_new_create");
    // The checkbox makes it a joker table, which the vid checked below confirms.
    app.tap("CheckBox_mode");
    app.tap("Button_new_create");
    ASSERT_TRUE(reaches<Room>());
    const practice::Table* table = app.world().rooms.tableOf(app.account());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->setup().vid, GAME_PRIVATE_JOKER - ROOM_ID_BASE);
    EXPECT_GE(table->setup().number, 2001);
}

TEST_F(SignInJourney, AGuestWhoRegistersComesBackByEitherButton) {
    app.signInAsGuest();
    // Kept from before the registration, which must not give the player another identity.
    const int uid = model.uid;
    app.tap("Button_setting");
    app.waitFor("Button_register");
    app.tap("Button_register");
    app.waitFor("Button_sure");
    app.type("Image_inputbg1", "asha");
    app.type("Image_inputbg2", "secret1");
    app.type("Image_inputbg3", "secret1");
    app.tap("Button_sure");
    app.wait(1);
    EXPECT_EQ(app.account().user, "asha");

    // The guest button is tried first, then the account form.
    for (const bool byForm : {false, true}) {
        app.show(LoginScene::createScene());
        // The model outlives the scene, so without this the old uid would still be there and the
        // check below would pass with no sign-in at all.
        model.uid = 0;
        // Both fields are typed empty, and the registered account is still expected to come back.
        byForm ? signInWithAccount("", "") : app.tap("Button_guest");
        ASSERT_TRUE(reaches<GameHall>());
        EXPECT_EQ(model.uid, uid);
        // After registering, even the guest button signs in to an account.
        EXPECT_EQ(model.userType, USER_ACCOUNT);
    }
}

TEST_F(SignInJourney, AnAccountNeedsItsPassword) {
    app.chooseLanguage(LANG_ENGLISH);
    signInWithAccount("demo", "wrong12");
    EXPECT_FALSE(reaches<GameHall>());

    // The form is still open after the refusal and is closed before it is opened again.
    app.tap("Button_close");
    signInWithAccount("demo", "demo123");
    ASSERT_TRUE(reaches<GameHall>());
    EXPECT_EQ(app.account().user, "demo");
}

TEST_F(SignInJourney, TheSocialNetworkTellsItsPlayersApart) {
    app.chooseLanguage(LANG_ENGLISH);
    std::vector<int> uids;
    // The first and the last credential are the same, so uids[0] and uids[2] must agree while
    // uids[1] differs.
    for (const char* credential : {"asha", "ravi", "asha"}) {
        signInWithSocialNetwork(credential);
        ASSERT_TRUE(reaches<GameHall>());
        EXPECT_EQ(model.userType, USER_FACEBOOK);
        uids.push_back(model.uid);
        declineTerms();
    }
    EXPECT_NE(uids[0], uids[1]);
    EXPECT_EQ(uids[0], uids[2]);
}

}  // namespace
