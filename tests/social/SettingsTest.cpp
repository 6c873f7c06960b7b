/*
 * Exercises the settings pop-up, the registration and sign-out reached from it, and the share
 * pop-up. A tapped switch acts on the model and the audio at once but is stored only on closing,
 * so the tests look at both separately. Signing out runs against a scripted table server, which
 * shows what the table is told and that the connection ends. The share test follows a link from
 * the model's configuration to the bridge.
 */
#include "SocialTest.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "lobby/LoginScene.h"
#include "net/CCTcpClient.h"
#include "social/SetLayer.h"
#include "social/ShareLayer.h"

using testing::ElementsAre;

namespace {

class Settings : public SocialTest {
protected:
    SetLayer* open() {
        SetLayer* settings = SetLayer::startSet();
        settle();
        return settings;
    }

    // As a restart would find them; -1 where nothing is stored.
    static std::vector<int> storedSwitches() {
        engine::settings::reload();
        std::vector<int> values;
        // The values keep this order: {0, 0, 1, 1, 0} means vibration and notifications on, the
        // other three off.
        for (const char* key : {"soundon", "musicon", "vibrate", "notificationOn", "handStrengthMeterOn"}) {
            values.push_back(engine::settings::getInt(key, -1));
        }
        return values;
    }
};

TEST_F(Settings, SwitchesActAtOnceAndAreStoredOnClosing) {
    // The model says off while music is playing; opening the pop-up settles this in favour of the
    // music.
    model.soundOn = 0;
    model.vibrate = 0;
    engine::audio::playMusic("Sound/sousou.mp3");
    open();
    EXPECT_EQ(model.soundOn, 1) << "the effects follow the music";

    for (const char* box : {"soundCheckBox", "vibrateCheckBox", "hand_strength_meterCheckBox"})
        stage.tap(box);
    EXPECT_FALSE(engine::audio::isMusicPlaying());
    EXPECT_EQ(model.vibrate, 1);
    EXPECT_THAT(storedSwitches(), testing::Each(-1));
    stage.pressBack();
    EXPECT_THAT(storedSwitches(), ElementsAre(0, 0, 1, 1, 0));
}

TEST_F(Settings, ALanguageChangeRelabelsAndLocksTheButtonsForTwoSeconds) {
    int changes = 0;
    open()->setFunction([&] { ++changes; });
    stage.tap("Button_hi");
    EXPECT_EQ(stage.text("Text_title"), "सेटिंग");
    EXPECT_EQ(model.curLanguage, LANG_HINDI);

    stage.wait(1.8f);
    // At 1.8 s both taps are still ignored: the count stays at 1 and the pop-up stays open.
    // Another 0.2 s completes the two seconds.
    stage.tap("Button_bn");
    stage.tap("Button_close");
    EXPECT_EQ(changes, 1);

    stage.wait(0.2f);
    // Choosing the current language again is no change and starts no new lock, so the next tap
    // counts at once and makes it 2.
    stage.tap("Button_hi");
    stage.tap("Button_bn");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(model.getCurLanguage(), LANG_BENGALI);
    stage.pressBack();
    EXPECT_FALSE(stage.find<SetLayer>());
}

TEST_F(Settings, AGuestWhoRegistersSeesTheNewAccount) {
    open();
    EXPECT_EQ(stage.text("Text_7"), "Guest");
    stage.tap("Button_register");
    settle();
    stage.type("Image_inputbg1", "meera1");
    stage.type("Image_inputbg2", "secret1");
    stage.type("Image_inputbg3", "secret1");
    stage.tap("Button_sure");
    api.answer("Register", json::object({{"auto_register", USER_ACCOUNT}}));

    EXPECT_EQ(stage.text("Text_7"), "meera1");
    EXPECT_FALSE(stage.isShown("Button_register"));
}

TEST_F(Settings, SigningOutAtATableLeavesItAndStoresNoSwitch) {
    ScriptedServer table;
    model.gameId = GAME_JOKER;
    model.inRoom = true;
    CCTcpClient::getInstance(GAME_JOKER)->set_host_port(ScriptedServer::kHost, table.port());
    CCTcpClient::getInstance(GAME_JOKER)->connect();
    ASSERT_TRUE(table.isConnected());

    open();
    // Leaves a changed switch behind, so there would be something to store if signing out saved
    // the switches as closing does.
    stage.tap("vibrateCheckBox");
    stage.tap("Button_logout");

    EXPECT_TRUE(stage.find<LoginScene>());
    EXPECT_EQ(table.last(1002)["uid"], kMe);
    EXPECT_FALSE(table.isConnected());
    EXPECT_FALSE(model.inRoom || model.loggedIn);
    EXPECT_EQ(model.gameId, GAME_NONE);
    EXPECT_THAT(storedSwitches(), testing::Each(-1));
}

using Share = SocialTest;

TEST_F(Share, OffersTheDaysTotalAndHandsTheLinkOver) {
    model.dailyShareCount = 1;
    // The total is the bonus times the daily count, 2,000,000,000 * 3 = 6,000,000,000 or "₹6 B",
    // which 32 bits cannot hold. The share already made does not lower it.
    model.shareConf["config"] = json::object(
        {{"share_bonus", 2'000'000'000}, {"share_total_count", 3}, {"share_url", "https://plk.test"}});
    for (const auto& [button, command] :
         {std::pair{"Button_whatsapp", "whatsapp_share"}, {"Button_facebook", "facebook_share"}}) {
        ShareLayer::startShare();
        settle();
        EXPECT_EQ(stage.text("Text_info1"), "1/3");
        EXPECT_THAT(stage.text("Text_info2"), testing::HasSubstr("₹6 B"));
        stage.tap(button);
        EXPECT_THAT(BridgeRecorder::sent(command), ElementsAre("https://plk.test"));
        EXPECT_FALSE(stage.find<ShareLayer>());
    }
}

}  // namespace
