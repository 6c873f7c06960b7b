/*
 * Tests the lobby scene: its venue tiles, top bar, red dots, chest, level reward, videos, back key
 * and first visit. The tests set fields of the shared model, show the lobby and then act on it by
 * taps, by engine events or by answers to the requests it made. They read the result from the
 * stage, the model, the recorded toasts and the requests. Changes to the model made while the
 * lobby is up need an event or a new lobby before they show.
 */
#include "LobbyTest.h"
#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"
#include "lobby/PrivacyLayer.h"
#include "lobby/PrivateLayer.h"
#include "lobby/SecondLayer.h"
#include "support/NoNumbers.h"

namespace {

using testing::ElementsAre;

class GameHallTest : public LobbyTest {
protected:
    bool isDotShown(const std::string& button) const { return stage.isShown(button + "/Image_red"); }

    // The kind travels as text, so the lobby has to read the number out of it itself.
    static void postRedPoint(const char* kind) { engine::notify("RefreshRedPoint", kind); }
};

// The third argument of venue is the status: 1 can be entered, 2 is announced as coming soon and 3
// isn't listed. Venues 2 and 9 belong to the variants and the private tables, so they have no tile
// of their own here, while 101 and 103 are the tiles that open those groups.
TEST_F(GameHallTest, TheListHoldsTheLobbysVenuesAndAdmitsByStatusAndChips) {
    for (const Json::Value& entry :
         {venue(1, 0, 1, 50'000), venue(4, 0, 2), venue(5, 0, 3), venue(2, VENUE_VARIANTS), venue(101),
          venue(103), venue(9, VENUE_PRIVATE), venue(150)}) {
        model.venueConf.append(entry);
    }
    showLobby();
    EXPECT_THAT(tiles(), ElementsAre(1, 4, 101, 103, 150));
    EXPECT_EQ(stage.count("three_point"), 1);
    EXPECT_EQ(model.gameId, GAME_NONE);

    tapVenue(4);
    EXPECT_EQ(BridgeRecorder::lastToast(), "Coming soon...");
    // The game is noted in the model even though the table can't be entered yet.
    EXPECT_EQ(model.gameId, GAME_RED_BLACK);
    tapVenue(150);
    tapVenue(101);
    EXPECT_TRUE(stage.find<SecondLayer>());
    stage.pressBack();
    tapVenue(103);
    EXPECT_TRUE(stage.find<PrivateLayer>());
    stage.tap("Button_back");

    // What is offered for want of chips is the shop's business: a new lobby leaves it behind.
    model.money = 49'999;
    tapVenue(1);
    // 49'999 is one chip below the venue's 50'000. The game is chosen but no entering starts,
    // while exactly 50'000 is enough further down.
    EXPECT_EQ(model.gameId, GAME_REGULAR);
    EXPECT_FALSE(isEntering());
    model.money = 50'000;
    showLobby();
    // A mode left over from creating a private table must not carry over; an ordinary tile puts it
    // back to normal.
    model.roomEnterMode = ROOM_ENTER_CREATE;
    tapVenue(1);
    EXPECT_TRUE(isEntering());
    EXPECT_EQ(model.roomEnterMode, ROOM_ENTER_NORMAL);
}

TEST_F(GameHallTest, TheTopBarAndItsTextsFollowTheModelAndTheLanguage) {
    model.venueConf.append(venue(1));
    model.name = "Asha";
    model.exp = 0;
    model.expReward = 0;
    model.admodConf =
        *json::parse(R"({"open": 1, "config": {"admod_bonus": 1000000000, "admod_total_count": 5}})");
    showLobby();
    const std::string englishTip = stage.text("Text_lv_tip");
    const std::string englishReward = stage.text("Text_lv_rerard");
    // The bonus is multiplied by the videos of a day: 1'000'000'000 times 5 is 5'000'000'000,
    // which no longer fits into 32 bits.
    EXPECT_EQ(stage.text("Text_binfo"), formatText(tr("get_upto_number"), GameModel::moneyAutoShowAll(5e9)));
    EXPECT_EQ(stage.text("Text_bnum"), "0/5");

    model.money = 123'456;
    engine::notify("RefreshMyInfo");
    // Runs a frame between the event and the reading of the text.
    stage.step();
    EXPECT_EQ(stage.text("Image_chips_bg/Text_chips"), GameModel::moneyAutoShowAll(123'456));

    // The language is changed in the model and in the settings, and the texts are reset, before
    // the hall is told; its handler can then redraw everything in Hindi.
    model.setCurLanguage(LANG_HINDI);
    engine::settings::setInt("cur_language", LANG_HINDI);
    MultiLanguage::getInstance()->reset();
    stage.find<GameHall>()->onLanguageChangse();
    EXPECT_NE(stage.text("Text_lv_tip"), englishTip);
    EXPECT_NE(stage.text("Text_lv_rerard"), englishReward);
    // The picture's name carries the number of the language, 19 for Hindi.
    EXPECT_EQ(stage.find<engine::Sprite>("title_image")->picture(), "GameHall/regular_19.png");

    // With the last level's reward already taken there is nothing left to promise, so the text
    // goes away.
    model.expReward = GameModel::levelCount;
    model.exp += 1;
    engine::notify("RefreshMyInfo");
    stage.step();
    EXPECT_FALSE(stage.isShown("Text_lv_rerard"));
}

TEST_F(GameHallTest, EachRedPointKindLightsOnlyItsOwnDot) {
    model.friendOpen = 1;
    model.achOpen = 1;
    // Here 2 means no new mail, and 1 further down lights the dot.
    model.msgNt = 2;
    model.vipcardConf = json::object({{"open", 1}, {"free_open", 1}});
    showLobby();
    EXPECT_FALSE(isDotShown("Button_email"));
    EXPECT_FALSE(isDotShown("Button_bonus"));

    // All conditions are fulfilled before the first event, so a dot that lights too early can only
    // come from an event of the wrong kind.
    model.msgNt = 1;
    model.isGet = 0;
    model.backNt = 1;
    model.goldMemberGet = 1;
    model.messageTipMap[9] = 1;
    // The first mission stands at 2 of 3 and wouldn't light the dot; the second, at 3 of 3 and
    // unclaimed, does.
    model.achConf =
        *json::parse(R"([{"is_get": 0, "cur_num": 2, "num": 3}, {"is_get": 0, "cur_num": 3, "num": 3}])");
    postRedPoint("0");
    EXPECT_TRUE(isDotShown("Button_email"));
    EXPECT_FALSE(isDotShown("Button_feedback"));
    EXPECT_FALSE(isDotShown("Button_friend"));

    for (const char* kind : {"2", "3", "4", "5", "6"}) postRedPoint(kind);
    EXPECT_TRUE(isDotShown("Button_bonus"));
    EXPECT_TRUE(isDotShown("Button_mission"));
    EXPECT_TRUE(isDotShown("Button_friend"));
    EXPECT_TRUE(isDotShown("Button_feedback"));
    EXPECT_TRUE(isDotShown("Button_vip"));
    EXPECT_FALSE(stage.isShown("Image_free"));

    // The event must also put a dot out again, not only light it.
    model.goldMemberGet = 2;
    postRedPoint("6");
    EXPECT_FALSE(isDotShown("Button_vip"));
    // An event without a kind and one with unreadable text have nothing to check afterwards; the
    // test only asks that the lobby gets over them.
    engine::notify("RefreshRedPoint");
    postRedPoint("not a number");
}

// Only a mission known to be finished, or open with its progress at its target, waits to be claimed.
TEST_F(GameHallTest, TheMissionDotWaitsForAMissionKnownToBeDone) {
    model.achOpen = 1;
    showLobby();
    // This mission would light the dot as it stands. Each of its three fields is then spoiled in
    // turn with each value that isn't a number, and one spoiled field must be enough to keep the
    // dot dark.
    const Json::Value done = json::object({{"is_get", 0}, {"cur_num", 3}, {"num", 3}});
    for (const char* key : {"is_get", "cur_num", "num"}) {
        for (const auto& value : kNoNumbers) {
            // Names the field and the value in a failure, which the loops would otherwise hide.
            SCOPED_TRACE(std::string(key) + " " + describe(value));
            model.achConf = json::array({with(done, key, value)});
            postRedPoint("3");
            EXPECT_FALSE(isDotShown("Button_mission"));
        }
    }
    // A mission marked with 1 needs no progress fields at all.
    model.achConf = json::array({json::object({{"is_get", 1}})});
    postRedPoint("3");
    EXPECT_TRUE(isDotShown("Button_mission"));
}

TEST_F(GameHallTest, TheChestCountsDownThenPaysAndStaysReadyOnABadCount) {
    model.chestOpen = 1;
    // Some of the three seconds pass while the lobby is shown and tapped, so the first text read
    // below is already "00:01".
    model.chestRemain = 3;
    showLobby();
    stage.tap("Button_online");
    // Tapping too early only brings a toast; the countdown goes on.
    EXPECT_EQ(BridgeRecorder::lastToast(), tr("not_time_enough"));
    EXPECT_EQ(stage.text("Button_online/Text_time"), "00:01");
    stage.wait(1);
    EXPECT_EQ(stage.text("Button_online/Text_time"), "00:00");
    // "00:00" stays for a second of its own before the chest is ready.
    stage.wait(1);
    EXPECT_EQ(stage.text("Button_online/Text_time"), tr("bonus"));
    EXPECT_EQ(model.chestRemain, 0);

    stage.tap("Button_online");
    EXPECT_EQ(
        api.last("GetChestReward").form,
        (std::map<std::string, std::string>{{"action", "GetChestReward"}, {"uid", "7"}, {"ver", model.ver}}));
    // The answer's remaining time of -5 must count as 0, which leaves the chest ready instead of
    // counting on below zero.
    api.answer(
        "GetChestReward",
        json::object({{"add_money", 3000}, {"money", 53'000}, {"chest_remain", -5}, {"next_reward", 100}}));
    // The money becomes the total from the answer; the 3000 isn't added on top of it.
    EXPECT_EQ(model.money, 53'000);
    EXPECT_EQ(model.chestRemain, 0);
    stage.wait(3);
    EXPECT_EQ(stage.text("Button_online/Text_time"), tr("bonus"));
    EXPECT_TRUE(stage.showsText(formatText(tr("next_time_get_chips"), GameModel::moneyAutoShowAll(100))));
}

TEST_F(GameHallTest, TheLevelRewardIsAskedForOnlyWhileOneWaits) {
    model.exp = 0;
    // Starts with the reward of the current level already taken. For a level L, expReward is L at
    // first, then L + 1, and finally L - 1, the only one of the three that leaves a reward to ask
    // for.
    model.expReward = GameModel::getLevel(0);
    showLobby();
    stage.tap("Text_lv_rerard");
    EXPECT_EQ(BridgeRecorder::lastToast(), "had get level reward");
    model.expReward += 1;
    stage.tap("Image_lv_chips");
    EXPECT_EQ(BridgeRecorder::lastToast(), "it is not time to get level reward");
    // Both refusals are decided in the lobby, without a request.
    EXPECT_EQ(api.count("GetExpReward"), 0);

    model.expReward -= 2;
    stage.tap("Image_lv_chips");
    // A spinner covers the time until the answer and must be gone after it.
    EXPECT_EQ(stage.count("loadingview"), 1);
    api.answer("GetExpReward", json::object({{"reward", 500}, {"cur_money", 50'500}, {"exp_reward", 3}}));
    EXPECT_EQ(std::tie(model.money, model.expReward), std::tuple(50'500, 3));
    EXPECT_EQ(stage.count("loadingview"), 0);
}

TEST_F(GameHallTest, EventsWithoutDataAndFromBeforeTheStageAreIgnored) {
    // This lobby is replaced at once by an empty scene, so the events that follow come when no
    // lobby is properly on the stage.
    engine::director().replaceScene(GameHall::createScene());
    stage.show(engine::make<engine::Scene>());
    for (const char* name : {"Facebook_share", "Facebook_login", "Google_admod_show", "RefreshRedPoint"})
        engine::notify(name, "1");
    engine::notify("RefreshMyInfo");

    showLobby();
    const int heartbeats = api.count("HeartBeat");
    for (const char* name : {"Facebook_share", "Facebook_login", "Google_admod_show"}) engine::notify(name);
    stage.wait(1);
    // The total equals the heartbeats counted before the events, so the lobby has sent nothing
    // else, neither when it opened nor because of the events.
    EXPECT_EQ(api.sent().size(), static_cast<size_t>(heartbeats));
    EXPECT_TRUE(BridgeRecorder::toasts().empty());
}

TEST_F(GameHallTest, AWatchedVideoGoesToWhoAskedForIt) {
    model.admodConf = *json::parse(R"({"open": 1, "config": {"admod_total_count": 2}})");
    showLobby();
    std::vector<std::string> heard;
    // Listens on the running scene in place of the membership screen, so it has to be set up after
    // the lobby is shown.
    engine::runningScene()->observe("ad_vip_callback", [&](const engine::Notification& event) {
        heard.push_back(event.text.value_or(""));
    });
    // The kind in the model decides who hears of the video. With this one the lobby passes the
    // news on and asks for no chips itself.
    model.admodType = AD_KIND_VIP_TRIAL;
    // "0" tells of a video that wasn't watched through; only the "1" after it may be heard.
    BridgeRecorder::sendEvent("Google_admod_show", "0");
    BridgeRecorder::sendEvent("Google_admod_show", "1");
    stage.wait(1);
    EXPECT_THAT(heard, ElementsAre("1"));
    EXPECT_EQ(api.count("GetAdmodReward"), 0);

    ASSERT_TRUE(stage.isShown("Button_admod"));
    stage.tap("Button_admod");
    EXPECT_EQ(model.admodType, AD_KIND_CHIPS);
    // The id from this answer has to come back in the reward request, which ties the reward to the
    // video ordered.
    api.answer("AdvertOrder", json::object({{"advert_id", 42}}));
    BridgeRecorder::sendEvent("Google_admod_show", "1");
    stage.wait(1);
    EXPECT_EQ(api.last("GetAdmodReward").param("advert_id"), "42");
    // Two of two videos are used up with this answer, so the button disappears.
    api.answer("GetAdmodReward", json::object({{"daily_admod_count", 2}, {"money", 55'000}}));
    EXPECT_EQ(model.money, 55'000);
    EXPECT_FALSE(stage.isShown("Button_admod"));
}

TEST_F(GameHallTest, TheBackKeyWarnsThenAsks) {
    showLobby();
    stage.pressBack();
    // Two seconds are too long for the presses to count as a pair, so the next one warns again
    // instead of asking.
    stage.wait(2);
    stage.pressBack();
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Press again to unblock", "Press again to unblock"));
    EXPECT_FALSE(stage.isShown("Button_cancel"));

    // Follows the second warning directly, and so brings up the question.
    stage.pressBack();
    stage.wait(1);
    EXPECT_TRUE(stage.showsText(tr("leave_game_confirm_text")));
    stage.tap("Button_cancel");
    stage.wait(1);
    EXPECT_TRUE(stage.find<GameHall>());
    EXPECT_FALSE(engine::director().hasEnded());

    stage.wait(2);
    // The first press warns, the second opens the question and the third, made while it's open,
    // ends the game.
    for (int press = 0; press < 3; ++press) stage.pressBack();
    EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(GameHallTest, AFirstVisitAsksForConsentBeforeItPlays) {
    model.hallVisited = 0;
    model.privacyOpen = 1;
    showLobby();
    EXPECT_TRUE(stage.find<PrivacyLayer>());
    // The visit doesn't count as long as the consent is outstanding, so the next lobby still takes
    // it for the first.
    EXPECT_EQ(model.hallVisited, 0);

    // With the consent stored, the new lobby skips that layer, goes on to the offer of an update
    // and marks the visit.
    engine::settings::setInt(PrivacyLayer::kConsentKey, 1);
    model.updateOpen = 2;
    stage.show(GameHall::createScene());
    stage.wait(1.5f);
    EXPECT_FALSE(stage.find<PrivacyLayer>());
    EXPECT_TRUE(stage.isShown("Button_update"));
    // The question mark is the full-width one; an ASCII mark wouldn't match the text on screen.
    EXPECT_TRUE(stage.showsText("Upgrade the game？"));
    EXPECT_EQ(model.hallVisited, 1);
}

}  // namespace
