/*
 * Checks the player's model and the services around it: money texts, levels, rewards, chats,
 * missions, update prompts, language and the search for sounds. Many tests write to the one shared
 * model and read back what its methods make of those fields. Stored settings and platform answers
 * have to be in place before the model or the language table loads them, so the order of the first
 * lines in such tests matters. The update test goes through a faked server and a clock that can be
 * moved.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "engine/core/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "net/CCHttpAgent.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"

TEST(MoneyText, GroupsSmallAmountsAndAbbreviatesLargeOnes) {
    // From 100,000 up an amount gets the largest unit that it reaches, with two decimals unless it
    // divides evenly. The unit is chosen before rounding, so 999,999 is "10.00 L" and not "1 M".
    // Negative amounts are never shortened but grouped the Indian way, three digits and then
    // pairs. LLONG_MIN has no positive counterpart, so its digits cannot come from plain negation.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "₹0"},
        {-123, "₹-123"},
        {1234, "₹1,234"},
        {99'999, "₹99,999"},
        {100'000, "₹1 L"},
        {150'000, "₹1.50 L"},
        {999'999, "₹10.00 L"},
        {1'000'000, "₹1 M"},
        {10'000'000, "₹1 Cr"},
        {999'999'999, "₹100.00 Cr"},
        {1'234'567'890, "₹1.23 B"},
        {-5'000'000, "₹-50,00,000"},
        {LLONG_MIN, "₹-92,23,37,20,36,85,47,75,808"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(GameModel::moneyAutoShowAll(amount), text);
    // The second argument of 1 leaves out the ₹ sign, here and on the next line.
    EXPECT_EQ(GameModel::moneyShowAll(12'345'678, 1), "1,23,45,678");
    EXPECT_EQ(GameModel::moneyAutoShowAll(123'456, 1), "1.23 L");
    // The two results are joined: 0 adds no text, and 25,000 holds two full units of 万, ten
    // thousand, with the rest dropped.
    EXPECT_EQ(GameModel::goldCovertStr2(0) + GameModel::goldCovertStr2(25'000), "2万金币");
}

TEST(Levels, FollowTheExperienceTable) {
    // 24 is the last experience of level 1 and 25 the first of level 2. Values below the table
    // give level 1.
    for (const auto& [exp, level] : {std::pair{-1, 1}, {24, 1}, {25, 2}, {92'081, 23}, {48'110'310, 100}}) {
        EXPECT_EQ(GameModel::getLevel(exp), level) << exp;
    }
    // getLvExp tells where a level ends, so level 2 ends at 61. A level beyond the table gets its
    // last entry.
    for (const auto& [level, exp] : {std::pair{-1, 0}, {2, 61}, {150, 48'110'310}}) {
        EXPECT_EQ(GameModel::getLvExp(level), exp) << level;
    }
    // Level 2 runs from 25 to 61, and 43 is 18 of those 36 points, hence 50 percent.
    gameModel().exp = 43;
    EXPECT_FLOAT_EQ(gameModel().getMyExpPercent(), 50);
    gameModel().exp = INT_MAX;
    EXPECT_FLOAT_EQ(gameModel().getMyExpPercent(), 100);
}

TEST(Levels, RewardScalesWithoutOverflow) {
    GameModel& model = gameModel();
    // The figures here fit base * level² * ratio with the level held at 99: 99 * 99 is 9801. Level
    // 5 at ratio 1.5 gives 37.5, which is cut to 37.
    EXPECT_EQ(model.getNextLvReward(150), 9801);
    model.levelRewardRatio = 1.5f;
    EXPECT_EQ(model.getNextLvReward(5), 37);
    model.levelRewardBase = 1 << 30;
    // 64 * 1.5 is 96, and 96 times 2^30 no longer fits an int, so the product has to be formed in
    // a wider type.
    EXPECT_EQ(model.getNextLvReward(8), 96LL << 30);
    model.levelRewardRatio = 1e20f;
    // A product beyond the 64-bit range stops at the maximum, since converting such a float
    // directly is undefined.
    EXPECT_EQ(model.getNextLvReward(8), LLONG_MAX);
}

TEST(GameModel, StartsFromTheStoreAndTheDevice) {
    engine::settings::setInt("musicon", 0);
    engine::settings::setInt("cur_language", LANG_HINDI);
    BridgeRecorder::answer("phoneimei", "device-1");
    // The stored values and the device's answer must be set before this call, because the model
    // reads them when it starts.
    GameModel& model = gameModel();
    // Sound was never stored and so defaults to on, unlike the music that was stored as 0.
    EXPECT_EQ(model.soundOn, 1);
    EXPECT_EQ(model.musicOn, 0);
    EXPECT_EQ(model.phoneImei, "device-1");
    EXPECT_EQ(model.channelId, "");
    EXPECT_EQ(model.getBuildVersion(), "Build 1.0.9.101");
    model.setCurLanguage(LANG_BENGALI);
    // The setter does not change the language that this running model reports.
    EXPECT_EQ(model.getCurLanguage(), LANG_HINDI);
}

TEST(GameModel, KeepsChatsAndFriendsUntilAnotherPlayerSignsIn) {
    GameModel& model = gameModel();
    model.switchUser(7);
    for (const char* text : {"one", "two"}) model.insertMessage(42, {.text = text});
    model.setMessageTipMap(42, 1);
    model.setIsFriend(42, 1);
    model.goodsList = json::array({1});

    // Signing in again with the same id must lose nothing; only a different id clears the data.
    model.switchUser(7);
    EXPECT_EQ(model.getMessageByUid(42).at(1).text, "two");
    EXPECT_TRUE(model.isFriend(42));

    model.switchUser(8);
    EXPECT_TRUE(model.getMessageByUid(42).empty());
    EXPECT_EQ(model.getMessageTipMap(42), 0);
    EXPECT_FALSE(model.isFriend(42));
    EXPECT_TRUE(model.goodsList.isNull());
    // Checked after the lookups above, so a lookup that added an empty entry for 42 would show
    // here.
    EXPECT_TRUE(model.messageMap.empty());
}

TEST(GameModel, CountsOnlyTheOpenMissionsOfTheCurrentGame) {
    const auto mission = [](int vid, int claimed, int progress, int target) {
        return json::object({{"vid", vid},
                             {"type", TASK_BET_CHIPS},
                             {"is_get", claimed},
                             {"cur_num", progress},
                             {"num", target}});
    };
    GameModel& model = gameModel();
    model.gameId = GAME_REGULAR;
    // Only the first two missions count. The others belong to another game, are claimed, are
    // already complete, or are no mission at all.
    model.achConf =
        json::array({mission(2, 0, 900, 1000), mission(2, 0, 0, 100'000), mission(1, 0, 0, 10),
                     mission(2, 1, 0, 10), mission(2, 0, 10, 10), mission(INT_MAX, 0, 0, 10), "junk"});
    // No mission has this type, so nothing moves.
    EXPECT_FALSE(model.onTaskStatis(TASK_WIN_CHIPS, 5000));
    // True means that this call completed a mission. The first one gains at most its target, 900 +
    // 1000 = 1900, and is done; the second rises to 5000.
    EXPECT_TRUE(model.onTaskStatis(TASK_BET_CHIPS, 5000));
    // The completed mission is skipped now, and the second only reaches 5001 of 100,000, so no
    // mission completes.
    EXPECT_FALSE(model.onTaskStatis(TASK_BET_CHIPS, 1));

    std::vector<int> progress;
    for (const Json::Value& each : model.achConf) progress.push_back(json::getInt(each, "cur_num"));
    EXPECT_THAT(progress, testing::ElementsAre(1900, 5001, 0, 0, 10, 0, 0));
}

// A mission whose state, progress or target cannot be read may be claimed already, or be done: it is
// left for the next list to tell.
TEST(GameModel, CountsNoMissionWhoseStateOrProgressCannotBeRead) {
    GameModel& model = gameModel();
    model.gameId = GAME_REGULAR;
    const Json::Value open =
        json::object({{"vid", 2}, {"type", TASK_PLAY_ROUND}, {"is_get", 0}, {"cur_num", 0}, {"num", 1}});
    // One field at a time is made unreadable while the others stay valid, so each must block the
    // count by itself.
    for (const char* key : {"is_get", "cur_num", "num"}) {
        for (const auto& value : kNoNumbers) {
            SCOPED_TRACE(std::string(key) + " " + describe(value));
            model.achConf = json::array({with(open, key, value)});
            const Json::Value before = model.achConf;
            EXPECT_FALSE(model.onTaskStatis(TASK_PLAY_ROUND, 1));
            EXPECT_EQ(model.achConf, before);
        }
    }
    // The same mission with its fields intact does count, 0 + 1 reaching its target of 1, so the
    // refusals above come from the replaced value.
    model.achConf = json::array({open});
    EXPECT_TRUE(model.onTaskStatis(TASK_PLAY_ROUND, 1));
}

TEST(GameModel, PromptsForAnOptionalUpdateOnceADay) {
    FakeApi server;
    // Runs one update check and tells whether it called the platform. The record is cleared after
    // the request and before the answer, so only calls made while handling the answer count.
    const auto prompts = [&](const char* versionCode, int optional) {
        CCHttpAgent::getInstance()->sendHttpPost([](const std::string&) { gameModel().dealAppUpdate(); },
                                                 "Check", R"({"action":"Check"})", "check_update");
        BridgeRecorder::clear();
        const auto offer = json::object({{"versionCode", versionCode}, {"updateInstall", optional}});
        server.answer("Check", json::object({{"version", offer}}));
        return !BridgeRecorder::calls().empty();
    };
    EXPECT_FALSE(prompts("10000", 0));
    EXPECT_TRUE(prompts("10001", 1));
    EXPECT_FALSE(prompts("10001", 1));
    // With updateInstall 0 the prompt comes again on the same day; the daily limit holds only for
    // optional updates.
    EXPECT_TRUE(prompts("10001", 0));
    // One second more than a full day, so the limit has surely passed.
    engine::clock::advance(24 * 60 * 60 + 1);
    EXPECT_TRUE(prompts("10001", 1));
}

TEST(MultiLanguage, FollowsTheStoredLanguageAfterAReset) {
    EXPECT_EQ(tr("send"), "Send");
    // The order matters: each text must differ from the one before it, because the check before
    // the reset expects the previous language still to be in use. Language 5 yields the English
    // text.
    for (const auto& [language, text] : {std::pair{19, "भेजें"}, {20, "পাঠান"}, {5, "Send"}}) {
        engine::settings::setInt("cur_language", language);
        EXPECT_NE(tr("send"), text);
        MultiLanguage::getInstance()->reset();
        EXPECT_EQ(tr("send"), text);
    }
}

TEST(Sound, FindsEffectsInFoldersThatAreNotHidden) {
    const std::string folder = engine::files::writablePath() + "effects";
    for (const char* name : {"/a.mp3", "/notes.txt", "/b/c.mp3", "/.hidden/d.mp3"}) {
        // Takes the path of the file and creates the folders leading to it, without which the
        // write would fail.
        CCHttpAgent::_makeMultiDir(folder + name);
        ASSERT_TRUE(engine::files::write(folder + name, ""));
    }
    std::vector<std::string> found;
    filesearch(folder, found);
    // The text file drops out by its ending and d.mp3 by its folder's leading dot. The order in
    // which a folder lists its entries is not fixed, so it is not compared.
    EXPECT_THAT(found, testing::UnorderedElementsAre(folder + "/a.mp3", folder + "/b/c.mp3"));
}
