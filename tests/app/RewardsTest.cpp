/*
 * Checks how GameModel shows a reward on the running scene and how it books a level reward. The
 * first tests watch the shown text appear and remove itself as stage time passes; the later ones
 * answer GetExpReward and look at the balance and the RefreshInfoRoom notification.
 */
#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/NoNumbers.h"
#include "support/Stage.h"

struct Rewards : testing::Test {
    Stage stage;
    FakeApi server;
    GameModel& model = gameModel();
    engine::Node* scene = engine::runningScene();
};

TEST_F(Rewards, TheCardNamesTheAmountAndLeavesByItself) {
    // An amount of 0 or a missing parent node shows nothing.
    GameModel::showMoneyAdd(0, scene);
    GameModel::showMoneyAdd(5, nullptr);
    EXPECT_TRUE(scene->children().empty());

    GameModel::showMoneyAdd(150'000, scene);
    // The card is still up after 2.5 seconds and gone after 3. Its 150,000 chips read as 1.50 L
    // because a lakh is 100,000.
    stage.wait(2.5f);
    EXPECT_EQ(stage.text("Text_addmoney"), "You get ₹1.50 L chips");
    stage.shot("reward-chips");
    stage.wait(0.5f);
    EXPECT_TRUE(scene->children().empty());

    engine::settings::setInt("cur_language", LANG_HINDI);
    // The language setting alone is not enough; the texts are reset so that the card comes out in
    // Hindi.
    MultiLanguage::getInstance()->reset();
    GameModel::showMoneyAdd(20, scene, REWARD_DIAMONDS);
    stage.wait(1);
    EXPECT_EQ(stage.text("Text_addmoney"), "₹20 हीरे");
    stage.shot("reward-diamonds");
}

TEST_F(Rewards, TheRisingTextLeavesByItself) {
    GameModel::showSomeAdd(1234, scene, REWARD_FLOP);
    stage.wait(2.9f);
    EXPECT_TRUE(stage.showsText("Flop +1,234"));
    stage.wait(0.2f);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(Rewards, ALevelUpShowsWhatComesNextAndClaimsItsReward) {
    int told = 0;
    scene->observe("RefreshInfoRoom", [&] { ++told; });
    model.exp = 200;
    model.showLevelup(5, scene);
    stage.wait(1);
    EXPECT_EQ(stage.text("Text_reward"), "₹25");
    EXPECT_EQ(stage.text("Text_next_tips"), "Only 91 EXP for next level-up and get");
    EXPECT_EQ(stage.text("Text_next_reward"), "₹36");
    stage.shot("reward-level");

    const auto reward = json::object({{"reward", 25}, {"cur_money", 125}, {"exp_reward", 5}});
    // showLevelup() has sent this claim itself. The player holds 0 chips, so the answer books
    // nothing and told stays at 0 until the second claim.
    server.answer("GetExpReward", reward);
    EXPECT_EQ(model.money, 0) << "a player without chips gets nothing";

    model.money = 100;
    model.getLevelReward();
    server.answer("GetExpReward", reward);
    EXPECT_EQ(model.money, 125);
    EXPECT_EQ(model.expReward, 5);
    EXPECT_EQ(told, 1);
}

// A result that names no reward pays nothing, and there is nothing to tell the player.
TEST_F(Rewards, ALevelRewardWithoutAReadableResultSaysNothing) {
    int told = 0;
    scene->observe("RefreshInfoRoom", [&] { ++told; });
    model.money = 100;
    // The server accepts every one of these with ret 0, so only the unreadable result keeps the
    // 100 chips unchanged.
    for (const auto& result : kNoNumbers) {
        SCOPED_TRACE(describe(result));
        model.getLevelReward();
        server.answerRaw(
            "GetExpReward",
            with(json::object({{"ret", 0}, {"status", 200}}), "resultMap", result).toStyledString());
    }
    EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty());
    EXPECT_EQ(std::tie(model.money, model.expReward), std::tuple(100, 0));
    EXPECT_EQ(told, 0);
}
