/*
 * Walks the login scene from a tap or platform event to the lobby, with a fake API whose requests
 * stay held until the test answers, fails or refuses them. Signing in takes two steps: the answer
 * to a login request fills the shared model and triggers SysConfig, and the answer to that sets up
 * the game, starts the heartbeat and opens the lobby. Many tests leave SysConfig held to inspect
 * the state in between, or fail it so that the scene accepts another sign-in. The language and
 * privacy pop-ups are tested here too, along with what they save in the settings.
 */
#include "SignInTest.h"
#include "broadcast/LabaModel.h"
#include "lobby/AccountLoginLayer.h"
#include "lobby/GameHall.h"
#include "lobby/LanguageChooseLayer.h"
#include "lobby/PrivacyLayer.h"
#include "net/Network.h"
#include "social/SetLayer.h"
#include "support/ScriptedServer.h"

namespace {

using testing::ElementsAre;
using Utils::kAccountSlot;
using Utils::kGuestSlot;

class LoginSceneTest : public SignInTest {
protected:
    // Leaves SysConfig held if the player is accepted. The default answer is the least that signs
    // somebody in: a uid and nothing else.
    void signInAsGuest(const Json::Value& player = json::object({{"uid", 7}})) {
        stage.tap("Button_guest");
        server.answer("LoginVisit", player);
    }

    // The account form takes two requests, LoginVerify and then LoginAccount, and the second is
    // sent once the first is answered. The wait gives the form time to open before it is filled
    // in.
    void signInWithAccount(const Json::Value& player) {
        stage.tap("Button_account");
        stage.wait(1);
        submit({"asha", "secret1"});
        server.answer("LoginVerify");
        server.answer("LoginAccount", player);
    }

    // Plays the platform's side of the bridge; the short wait lets the scene handle the event.
    void receiveEvent(const char* name, const char* data) {
        BridgeRecorder::sendEvent(name, data);
        stage.wait(0.2f);
    }

    // Reduces a table to one field per row, so that its order can be compared at a glance.
    static std::vector<int> column(const Json::Value& table, const char* key) {
        std::vector<int> values;
        for (const Json::Value& row : table) values.push_back(json::getInt(row, key));
        return values;
    }
};

TEST_F(LoginSceneTest, AGuestIsGivenCredentialsAndSignsInWithThemNextTime) {
    model.loggedIn = false;
    showLoginScene();
    stage.wait(5);
    // Five seconds without a request show that the scene does not sign in by itself when loggedIn
    // is false.
    EXPECT_TRUE(server.sent().empty());
    EXPECT_FALSE(stage.isShown("Button_apple"));
    // With the Apple button hidden, the guest button takes its height.
    EXPECT_EQ(stage.find("Button_guest")->position().y, stage.find("Button_apple")->position().y);

    stage.tap("Button_guest");
    EXPECT_EQ(spinners(), 1);
    // Compares the whole form, so an extra or missing parameter fails as well. User and password
    // are empty because nothing has been stored yet.
    EXPECT_EQ(server.last("LoginVisit").form, (Form{{"action", "LoginVisit"},
                                                    {"channel_id", model.channelId},
                                                    {"devicemode", "1"},
                                                    {"password", ""},
                                                    {"userId", ""},
                                                    {"ver", model.ver}}));
    server.answer("LoginVisit", credentials("guest7", "pw7"));
    EXPECT_TRUE(model.loggedIn);
    // A bare colon means that both halves of the slot are empty: a guest's credentials stay out of
    // the account slot.
    EXPECT_EQ(stored(kAccountSlot), ":");

    // Ends the first sign-in, so that the guest button can be used again.
    server.fail("SysConfig");
    // This answer has an empty password. The pair stored before must outlive it, as the check of
    // the guest slot shows.
    signInAsGuest(credentials("guest7", ""));
    EXPECT_EQ(server.last("LoginVisit").param("userId"), "guest7");
    EXPECT_EQ(server.last("LoginVisit").param("password"), "pw7");
    EXPECT_EQ(stored(kGuestSlot), "guest7:pw7");
    EXPECT_TRUE(server.isHeld("SysConfig"));
}

// An answer that names no player signs nobody in: it reads as one that does not parse.
TEST_F(LoginSceneTest, AnAnswerWithoutAUsablePlayerSignsNobodyIn) {
    model.uid = 5;
    model.skey = "old";
    model.money = 9000;
    // Pasted into the JSON as they stand, so the cases cover text, containers, null, zero and a
    // boolean. The other fields of the answer are valid and must still reach neither the model nor
    // the slot.
    for (const char* uid : {R"("x")", "[]", "{}", "null", "0", "true"}) {
        SCOPED_TRACE(uid);
        // Each pass then sees its own toast alone.
        BridgeRecorder::clear();
        showLoginScene();
        signInAsGuest(*json::parse(std::string(R"({"user": "guest7", "password": "pw7", "skey": "key",
            "money": 1, "uid": )") +
                                   uid + "}"));
        EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Network not reachable."));
        EXPECT_EQ(std::tie(model.uid, model.skey, model.money), std::tuple(5, "old", 9000));
        EXPECT_EQ(stored(kGuestSlot), ":");
        EXPECT_FALSE(server.isHeld("SysConfig"));
        EXPECT_TRUE(stage.isShown("Button_guest"));
    }
    // A uid given as text is accepted if it is a number. It is also the uid already in the model,
    // so this counts as the same player and the old key and money stay.
    signInAsGuest(json::object({{"uid", "5"}}));
    EXPECT_EQ(std::tie(model.uid, model.skey, model.money), std::tuple(5, "old", 9000))
        << "what the answer leaves out is kept";
    EXPECT_EQ(server.last("SysConfig").param("uid"), "5");
}

// The same player keeps what the answer leaves out; another starts where a new game does, and is not
// sent on with the last one's key.
TEST_F(LoginSceneTest, AnotherPlayerKeepsNothingOfTheLast) {
    showLoginScene();
    signInAsGuest(*json::parse(R"({"uid": 7, "skey": "key7", "money": 900, "rmb": 30, "vip_card": 2,
        "is_get": 0, "exp_reward": 4})"));
    model.insertMessage(11, {.text = "a secret"});
    // Returns references, so each call reads the model as it is at that moment.
    const auto player = [this] {
        return std::tie(model.skey, model.money, model.rmb, model.vipCard, model.isGet, model.expReward);
    };
    server.fail("SysConfig");
    // Same uid: rmb goes from 30 to 4 because the answer has it, and the other five values stay as
    // they were.
    signInAsGuest(json::object({{"uid", 7}, {"rmb", 4}}));
    EXPECT_EQ(player(), std::tuple("key7", 900, 4, 2, 0, 4));
    EXPECT_EQ(model.getMessageByUid(11).size(), 1u);

    server.fail("SysConfig");
    signInAsGuest(json::object({{"uid", 8}, {"rmb", 4}}));
    // For uid 8 the omitted fields go back to their starting values, which is 1 for isGet and not
    // 0; rmb is 4 because the answer says so.
    EXPECT_EQ(player(), std::tuple("", 0, 4, 0, 1, 0));
    EXPECT_TRUE(model.getMessageByUid(11).empty());
    EXPECT_EQ(server.last("SysConfig").header("UserKey"), "");
}

TEST_F(LoginSceneTest, ThePlayersRecordReachesTheModel) {
    showLoginScene();
    // Set to the uid of the coming answer, so that the sign-in is not a change of player, which
    // would reset vipCard.
    model.uid = 7;
    model.vipCard = 2;
    signInAsGuest(*json::parse(R"({"uid": 7, "skey": "key", "auto_register": 1, "name": "Asha", "avatar": "",
        "money": 5000000250.75, "rmb": 30, "piggy_money": "12", "ipv6": 1})"));

    EXPECT_EQ(std::tie(model.skey, model.userKey, model.name), std::tuple("key", "key", "Asha"));
    // The fraction is cut off, and the amount is beyond the 32-bit range, which ends at
    // 2147483647.
    EXPECT_EQ(model.money, 5000000250);
    // An empty avatar becomes 1, and the number sent as text, "12", is read as 12.
    EXPECT_EQ(std::tie(model.avatar, model.rmb, model.piggyMoney), std::tuple(1, 30, 12));
    EXPECT_EQ(model.vipCard, 2) << "a counter the answer leaves out is kept";
    EXPECT_EQ(engine::settings::getInt("user_type"), USER_GUEST);
    EXPECT_TRUE(Network::isIpv6Enabled());
    EXPECT_EQ(server.last("SysConfig").form,
              (Form{{"action", "SysConfig"}, {"devicemode", "1"}, {"uid", "7"}, {"ver", model.ver}}));
    EXPECT_EQ(server.last("SysConfig").header("UserKey"), "key");
    // The spinner stays up through the second request.
    EXPECT_EQ(spinners(), 1);
}

TEST_F(LoginSceneTest, TheAvatarIsTheNumberItsTextBeginsWith) {
    showLoginScene();
    // Leading space is skipped and reading stops at the first character that does not fit, so "
    // 12.5" gives 12. Text without a number gives 0, while empty text gives 1.
    const std::pair<Json::Value, int> cases[] = {{"", 1},       {"7", 7}, {"7x", 7},
                                                 {" 12.5", 12}, {5, 5},   {"x", 0}};
    for (const auto& [avatar, shown] : cases) {
        signInAsGuest(json::object({{"uid", 7}, {"avatar", avatar}}));
        EXPECT_EQ(model.avatar, shown) << avatar.toStyledString();
        server.fail("SysConfig");
    }
}

TEST_F(LoginSceneTest, TheConfigurationStartsTheHeartbeatAndOpensTheLobby) {
    showLoginScene();
    signInAsGuest();
    // The keys must keep this spelling, messge_open and gplay_upgarde_url included, because the
    // expectations on messageOpen and gplayUpgradeUrl rest on them.
    server.answer("SysConfig", *json::parse(R"({
        "bigHorn": {"port": 9, "content": "Welcome!", "money": 500}, "heartBeat": 3, "messge_open": 1,
        "piggy_conf": {"open": 1}, "chest_remain": -5, "gplay_upgarde_url": "market:",
        "gifts_conf": [{"id": 2, "sort": 1}, {"id": 1, "sort": 2}], "flop_conf": [{"id": 4}, {"id": 3}],
        "venue_conf": [{"vid": 1, "sort": 2, "parent_vid": 101}, {"vid": 5, "sort": 1, "parent_vid": 101}],
        "achconf": {"config": [{"id": 1, "sort": 9}, {"id": 2, "sort": 8}]}})"));

    EXPECT_EQ(LabaModel::getInstance()->systemMsg.text, "Welcome!");
    EXPECT_EQ(LabaModel::getInstance()->port, 9);
    EXPECT_EQ(std::tie(model.bigHornMoney, model.messageOpen, model.piggyOpen), std::tuple(500, 1, 1));
    // A negative chest_remain is raised to 0, and the level reward values, absent from the answer,
    // are 0.
    EXPECT_EQ(std::tie(model.chestRemain, model.levelRewardBase, model.levelRewardRatio),
              std::tuple(0, 0, 0));
    EXPECT_EQ(model.gplayUpgradeUrl, "market:");
    // The tables arrive out of order. Venues and achievements come out by ascending sort: vid 5
    // with sort 1 precedes vid 1 with sort 2. Gifts and flop entries come out with the lower id
    // first.
    EXPECT_THAT(column(model.giftsConf, "id"), ElementsAre(1, 2));
    EXPECT_THAT(column(model.flopConf, "id"), ElementsAre(3, 4));
    EXPECT_THAT(column(model.venueConf, "vid"), ElementsAre(5, 1));
    EXPECT_THAT(column(model.achConf, "id"), ElementsAre(2, 1));

    // From here on each beat is answered at once, so the heartbeat can carry on.
    server.always("HeartBeat");
    stage.wait(1);
    EXPECT_TRUE(stage.find<GameHall>());
    const int beats = server.count("HeartBeat");
    // One interval, as heartBeat is 3 in the configuration, hence exactly one more beat.
    stage.wait(3);
    EXPECT_EQ(server.count("HeartBeat"), beats + 1);

    showLoginScene();
    // Returning to the login scene must stop the heartbeat; if it still ran, ten seconds would add
    // three beats.
    stage.wait(10);
    EXPECT_EQ(server.count("HeartBeat"), beats + 1);
}

TEST_F(LoginSceneTest, AFailureAtEitherRequestLeavesThePlayerHere) {
    showLoginScene();
    stage.tap("Button_guest");
    server.fail("LoginVisit");
    // Doubles as a check that the failure before it left the button usable.
    stage.tap("Button_guest");
    server.answerStatus("LoginVisit", 500, "Busy");
    signInAsGuest();
    server.refuse("SysConfig", 3, "Closed");
    stage.wait(20);
    // Twenty seconds after the refused configuration no heartbeat has started, so the model alone
    // does not set it going.
    EXPECT_EQ(server.count("HeartBeat"), 0);
    EXPECT_FALSE(stage.find<AccountLoginLayer>());

    stage.tap("Button_guest");
    // A refused login opens the account form and shows a fixed text instead of "Banned", whereas a
    // refused SysConfig shows the server's own words.
    server.refuse("LoginVisit", 1, "Banned");
    EXPECT_TRUE(stage.find<AccountLoginLayer>());
    EXPECT_THAT(BridgeRecorder::toasts(),
                ElementsAre("Network is unreachable", "Busy", "Closed", "Account error"));
    EXPECT_EQ(spinners(), 0);
}

// The first sign-in of a launch switches from no player at all, which must not lose the account's name.
TEST_F(LoginSceneTest, TheFirstSignInKeepsTheAccountsName) {
    // Makes the move to uid 7 a change of player, with the reset that goes with it.
    model.uid = 0;
    showLoginScene();
    Json::Value player = credentials("asha", "secret1");
    player["auto_register"] = USER_ACCOUNT;
    signInWithAccount(player);
    EXPECT_EQ(std::tie(model.uid, model.user), std::tuple(7, "asha"));

    server.answer("SysConfig");
    stage.wait(0.1f);
    SetLayer::startSet();
    stage.wait(1);
    // The settings layer shows the name to the player, so it must have survived the arrival in the
    // lobby too.
    EXPECT_EQ(stage.text("Text_7"), "asha");
}

TEST_F(LoginSceneTest, AnAccountFillsBothSlotsButHalfAPairFillsNone) {
    showLoginScene();
    signInWithAccount(credentials("asha", "secret1"));
    EXPECT_EQ(
        server.last("LoginAccount").form,
        (Form{{"action", "LoginAccount"}, {"password", "secret1"}, {"userId", "asha"}, {"ver", model.ver}}));

    // One answer lacks the user, the other the password. Neither may overwrite half of a stored
    // pair, which would leave a user with someone else's password.
    for (const Json::Value& halfAPair : {credentials("", "other1"), credentials("other", "")}) {
        server.fail("SysConfig");
        signInWithAccount(halfAPair);
    }
    EXPECT_EQ(stored(kAccountSlot), "asha:secret1");
    EXPECT_EQ(stored(kGuestSlot), "asha:secret1");
    // The sign-in itself still goes ahead with half a pair; just the storing is skipped.
    EXPECT_TRUE(server.isHeld("SysConfig"));
}

TEST_F(LoginSceneTest, TheSocialNetworkIsHeardOncePerAsking) {
    showLoginScene();
    // Comes before any tap and must be ignored; otherwise the last count of FacebookLogin would be
    // 2.
    receiveEvent("Facebook_login", "unasked");
    stage.tap("Button_fb");
    stage.tap("Button_fb");
    // Both taps reach the bridge, yet the one event that follows leads to a single request.
    EXPECT_EQ(BridgeRecorder::sent("facebook_login").size(), 2u);
    receiveEvent("Facebook_login", "token");
    // The callback parameter carries the event's data in encoded form.
    EXPECT_EQ(server.last("FacebookLogin").form, (Form{{"action", "FacebookLogin"},
                                                       {"callback", "dG9rZW4="},
                                                       {"channel_id", model.channelId},
                                                       {"devicemode", "1"},
                                                       {"ver", model.ver}}));
    EXPECT_EQ(spinners(), 1);

    server.answer(
        "FacebookLogin",
        json::object({{"uid", 7}, {"auto_register", USER_FACEBOOK}, {"user", "u"}, {"password", "p"}}));
    EXPECT_EQ(Utils::getLoginType(), USER_FACEBOOK);
    // The answer has a complete user and password, but a Facebook player's pair must not fill the
    // guest slot.
    EXPECT_EQ(stored(kGuestSlot), ":");
    EXPECT_TRUE(server.isHeld("SysConfig"));
    receiveEvent("Facebook_login", "again");
    EXPECT_EQ(server.count("FacebookLogin"), 1);
}

TEST_F(LoginSceneTest, ApplesAnswerSignsInWithoutASpinner) {
    showLoginScene();
    // Unlike the Facebook event, this one needs no tap on a button beforehand.
    receiveEvent("sign_in_with_apple", "token");
    EXPECT_EQ(server.last("AppleLogin").param("callback"), "dG9rZW4=");
    EXPECT_EQ(spinners(), 0);
    server.answer("AppleLogin", json::object({{"uid", 8}}));
    EXPECT_EQ(server.last("SysConfig").param("uid"), "8");
}

TEST_F(LoginSceneTest, ASceneThatWasNeverShownHearsNothingAfterwards) {
    // The next line replaces this scene before it has been on screen. If it listened from its
    // creation on, the event below would still trigger a request.
    engine::director().replaceScene(LoginScene::createScene());
    stage.show(engine::make<engine::Scene>());
    receiveEvent("sign_in_with_apple", "token");
    EXPECT_TRUE(server.sent().empty());
}

TEST_F(LoginSceneTest, TheFirstStartAsksForALanguageOnce) {
    // Bypasses showLoginScene(), which stores a language and would keep the chooser from opening.
    stage.show(LoginScene::createScene());
    const std::string english = stage.text("Button_guest/Text_1");
    // Stays just short of the 25 seconds after which the chooser settles by itself.
    stage.wait(24);
    stage.pressBack();
    // Lands on the guest button beneath the chooser, which must swallow the touch; a request would
    // show that it came through.
    stage.tapAt(stage.find("Button_guest")->toScreen({10, 50}));
    EXPECT_TRUE(server.sent().empty());

    stage.tap("Button_hindi");
    stage.wait(5);
    EXPECT_EQ(model.curLanguage, LANG_HINDI);
    // The scene below changes its texts in place, without being opened anew.
    EXPECT_NE(stage.text("Button_guest/Text_1"), english);

    // Makes the second start depend on what was saved, not on what is still in memory.
    engine::settings::reload();
    stage.show(LoginScene::createScene());
    stage.wait(2);
    EXPECT_FALSE(stage.find<LanguageChooseLayer>());
    EXPECT_EQ(model.getCurLanguage(), LANG_HINDI);
}

TEST_F(LoginSceneTest, TheLanguageChoiceSettlesOnEnglishAfter25Seconds) {
    // Declared outside the callback, which holds it by reference and runs during the waits below.
    // A list, unlike a single value, also reveals a second call.
    std::vector<int> codes;
    LanguageChooseLayer::startSet()->setFunction([&](int code) { codes.push_back(code); });
    stage.wait(24.5f);
    EXPECT_TRUE(codes.empty());
    stage.wait(1);
    EXPECT_THAT(codes, ElementsAre(1));
    // The default of -1 tells a language that was never saved from one that was.
    EXPECT_EQ(engine::settings::getInt("cur_language", -1), LANG_ENGLISH);
    EXPECT_FALSE(stage.find<LanguageChooseLayer>());
}

class PrivacyTest : public SignInTest {
protected:
    // Sets privacyOpen first, so that its return to 0 after consent can be seen. The layer goes
    // onto whatever scene is running.
    void ask() {
        model.privacyOpen = 1;
        engine::runningScene()->addChild(PrivacyLayer::startPrivacy());
        stage.wait(1);
    }
};

TEST_F(PrivacyTest, ConsentCannotBeTappedAroundAndIsKept) {
    showLoginScene();
    ask();
    stage.pressBack();
    // Aims at the guest button under the layer, so a touch that gets through would send a login
    // request.
    stage.tapAt(stage.find("Button_guest")->toScreen({10, 50}));
    EXPECT_TRUE(server.sent().empty());

    stage.tap("Button_yes");
    engine::settings::reload();
    EXPECT_EQ(engine::settings::getInt("privacy_agree"), 1);
    EXPECT_EQ(model.privacyOpen, 0);
    EXPECT_FALSE(stage.find<PrivacyLayer>());
}

TEST_F(PrivacyTest, DecliningSignsOutAndLeavesNoTrace) {
    // Signing out has to end two things that outlive a scene, the broadcast connection and the
    // heartbeat, so both are started before the question is asked.
    ScriptedServer broadcast;
    LabaModel* channel = LabaModel::getInstance();
    channel->host = ScriptedServer::kHost;
    channel->port = broadcast.port();
    channel->start();
    model.startHeartBeat();
    ask();
    // Without a connection at this point, the later check that it is closed would prove nothing.
    ASSERT_TRUE(broadcast.isConnected());

    stage.tap("Button_no");
    // Long enough for a heartbeat or a reconnection to show up if either were still active.
    stage.wait(20);
    // The test has not opened a login scene itself, so this one comes from declining.
    EXPECT_TRUE(stage.find<LoginScene>());
    EXPECT_FALSE(model.loggedIn);
    EXPECT_FALSE(broadcast.isConnected());
    EXPECT_EQ(server.count("HeartBeat"), 0);
    EXPECT_EQ(engine::settings::getInt("privacy_agree"), 0);
}

}  // namespace
