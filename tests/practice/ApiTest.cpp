/*
 * Sends web actions to the practice world as the guest "me" and checks both the replies and the
 * account behind them. The tests call actions by name through the fixture, change the account
 * directly where a state would take long to reach, and move the world's clock to bring back timed
 * rewards. A reply whose "ret" is not 0 is a refusal, and many tests check that a refusal leaves
 * the account as it was.
 */
#include "WorldTest.h"
#include "app/GameTypes.h"
#include "app/Levels.h"

namespace practice {
namespace {

class PracticeApi : public WorldTest {
protected:
    // Does not tell one refusal from another, so a test should differ from an accepted call in
    // just the point that it means to check.
    bool isRefused(const char* action, Members members = {}) { return call(me, action, members)["ret"] != 0; }
    // Gives the order number that a reward action takes as proof of a video. The number is bound
    // to its kind: one ordered for the piggy is refused for chips.
    Json::Value orderVideo(AdKind kind) {
        return result(me, "AdvertOrder", {{"admod_type", kind}})["advert_id"];
    }

    // The action pays that much, reports the new total, and pays nothing when it is repeated.
    void expectPaysOnce(Money chips, const char* action, Members members = {}, const char* total = "money") {
        // Noted before the action but after the arguments were evaluated, so a video ordered
        // inside the argument list is already there. The repeat sends the same members, and with
        // them the same order number.
        const Money expected = me.money + chips;
        EXPECT_EQ(json::getMoney(result(me, action, members), total), expected) << action;
        EXPECT_TRUE(isRefused(action, members)) << action;
        // Catches a repeat that is refused but pays all the same.
        EXPECT_EQ(me.money, expected) << action;
    }
};

TEST(PracticeForm, DecodesOnlyAmpersandAndPercent) {
    // Decoding runs once: %2526 becomes %26 and not an ampersand. The plus sign, %41 and the lone
    // percent sign stay as they are, and the second equals sign belongs to the value. A part
    // without an equals sign is dropped, while "empty=" gives an empty value.
    EXPECT_EQ(parseForm("name=a%26b %2526+c=d%41%&stray&empty=&last=1"),
              json::object({{"name", "a&b %26+c=d%41%"}, {"empty", ""}, {"last", "1"}}));
}

// Guests who come between the bots leave each name with one built-in face.
TEST(PracticeAccounts, ABotsFaceGoesWithItsName) {
    Accounts accounts(0);
    std::map<std::string, int> faces;
    for (int bot = 0; bot < 50; ++bot) {
        // The guests shift the count of accounts against the count of bots, so a face derived from
        // the wrong count would change for the same name.
        if (bot % 3 == 0) accounts.createGuest(0);
        const Account& made = accounts.createBot();
        EXPECT_THAT(made.avatar, testing::AllOf(testing::Ge(0), testing::Lt(kLastBuiltInAvatar)));
        // try_emplace keeps the face that was seen first with a name, and each later bot of that
        // name is compared with it.
        EXPECT_EQ(faces.try_emplace(made.name, made.avatar).first->second, made.avatar) << made.name;
    }
}

TEST_F(PracticeApi, KnownGuestReturnsAndSupersedesTheOldKey) {
    // A copy, because the login below gives the account a new key and the old one is needed to
    // show that it no longer works.
    const Account before = me;
    EXPECT_EQ(result({}, "LoginVisit", {{"userId", me.user}, {"password", me.password}})["uid"], me.uid);
    EXPECT_EQ(call(before, "HeartBeat")["ret"], 505);
    EXPECT_THAT(result(me, "HeartBeat").getMemberNames(),
                testing::IsSupersetOf({"money", "exp", "rmb", "total_board", "total_win", "is_get", "msg_nt",
                                       "back_nt", "chest_remain"}));

    EXPECT_TRUE(isRefused("LoginVisit", {{"userId", me.user}, {"password", "wrong1"}}));
    // An unknown name is not refused like a wrong password but gets a new account, with a higher
    // uid.
    EXPECT_GT(result({}, "LoginVisit", {{"userId", "forgotten"}, {"password", "abcdef"}})["uid"], me.uid);
    EXPECT_EQ(call({.uid = Accounts::kFirstUid}, "HeartBeat")["ret"], 505)
        << "a bot has no key, not an empty one";
}

TEST_F(PracticeApi, TheConfigurationOpensEveryFeatureAndGroupsTheGames) {
    const Json::Value config = result(me, "SysConfig");
    for (const char* key : {"ach_open", "chest_open", "fb_open", "friend_open", "messge_open", "privacy_open",
                            "shop_open", "update_open"}) {
        EXPECT_EQ(config[key], 1) << key;
    }
    for (const char* block : {"admod_conf", "share_conf", "piggy_conf", "vipcard_conf"}) {
        EXPECT_EQ(config[block]["open"], 1) << block;
    }
    EXPECT_EQ(config["vipcard_conf"]["free_open"], 1);
    EXPECT_GT(config["level_reward"]["level_reward_base"].asInt(), 0);
    EXPECT_GT(config["facebook_bonus"].asInt(), 0);
    EXPECT_TRUE(config.isMember("chest_remain"));

    // Groups the venues by parent. Venues 101 and 103 stand under 0 and are themselves the parents
    // of others, so a wrong parent number would hide a game from its group.
    std::map<int, std::vector<int>> venuesOfGroup;
    for (const Json::Value& venue : config["venue_conf"]) {
        venuesOfGroup[venue["parent_vid"].asInt()].push_back(venue["vid"].asInt());
    }
    using testing::UnorderedElementsAre;
    // The map is sorted by its keys, so the groups can be listed in order, while the order inside
    // a group is left open.
    EXPECT_THAT(venuesOfGroup,
                testing::ElementsAre(testing::Pair(0, UnorderedElementsAre(1, 4, 5, 8, 101, 103)),
                                     testing::Pair(101, UnorderedElementsAre(2, 3, 6, 7)),
                                     testing::Pair(103, UnorderedElementsAre(9, 10))));
}

TEST_F(PracticeApi, RegisteredAccountSignsInEitherWay) {
    EXPECT_TRUE(isRefused("Register", {{"user", "demo"}, {"password", "secret1"}}));
    // Registering turns the guest into a user account and keeps its uid, as the logins below show.
    EXPECT_EQ(result(me, "Register", {{"user", "asha"}, {"password", "secret1"}})["auto_register"],
              USER_ACCOUNT);
    EXPECT_FALSE(isRefused("LoginVerify", {{"user", "asha"}, {"password", "secret1"}}));
    EXPECT_TRUE(isRefused("LoginVerify", {{"user", "asha"}, {"password", "secret2"}}));
    EXPECT_TRUE(isRefused("LoginAccount", {{"userId", ""}, {"password", ""}}));
    // Both login actions accept the registered name, so a player gets the same account whichever
    // one is used.
    for (const char* action : {"LoginAccount", "LoginVisit"}) {
        EXPECT_EQ(result({}, action, {{"userId", "asha"}, {"password", "secret1"}})["uid"], me.uid);
    }
}

TEST_F(PracticeApi, SocialCredentialBelongsToOneAccount) {
    result(me, "FacebookBind", {{"callback", "YQ=="}});
    EXPECT_EQ(me.money, kStartChips + kBindBonus);
    // The credential is already bound to the first account, so a second one cannot take it and the
    // bonus with it.
    EXPECT_NE(call(newGuest(), "FacebookBind", {{"callback", "YQ=="}})["ret"], 0);
    EXPECT_EQ(result({}, "FacebookLogin", {{"callback", "YQ=="}})["uid"], me.uid);
    // A credential that nobody has bound leads to another account instead of an error.
    EXPECT_NE(result({}, "FacebookLogin", {{"callback", "Yg=="}})["uid"], me.uid);
}

TEST_F(PracticeApi, EachRewardIsPaidOnce) {
    expectPaysOnce(kChestChips, "GetChestReward");
    // Puts the account right at a level threshold, as a new account has no level reward to claim.
    me.exp = LEVEL_EXP_TABLE[1];
    expectPaysOnce(4 * kLevelRewardBase, "GetExpReward", {}, "cur_money");
    expectPaysOnce(kMissions[0].reward, "TaskGet", {{"id", 1}});
    expectPaysOnce(10'000, "GetMessageMoney", {{"mid", 1}});
    expectPaysOnce(25'000, "GiftCodeGet", {{"gift_id", "WELCOME"}});
    expectPaysOnce(kVideoOffer.chips, "GetAdmodReward", {{"advert_id", orderVideo(AD_KIND_CHIPS)}});
    // The video doubles the login reward, and the repeat shows that the day's reward is used up
    // along with it.
    expectPaysOnce(2 * kLoginRewards[0], "LoginReward",
                   {{"admod_type", AD_KIND_DOUBLE_BONUS}, {"advert_id", orderVideo(AD_KIND_DOUBLE_BONUS)}});
    expectPaysOnce(1'500, "GetPiggyReward", {{"index", 1}, {"advert_id", orderVideo(AD_KIND_PIGGY)}});
    expectPaysOnce(3'500, "GetPiggyReward", {{"index", 2}});
    // The card has to be bought before its bonus can be claimed. Buying costs diamonds and not
    // chips, so it stands outside the helper.
    result(me, "ExchangeVip", {{"index", kGold}});
    expectPaysOnce(kCards[1].dailyChips, "GetVipBonus", {{"index", kGold}});
    // The balance also proves that the refused repeats took no diamonds.
    EXPECT_EQ(me.diamonds, kStartDiamonds + 10 - kPiggy.diamonds - kCards[1].diamonds);

    // The reply to the order is handed back as text, as the proof of the purchase. It carries the
    // order's identity, so the same text pays once.
    const Json::Value order = result(me, "PayOrder", {{"goods_id", "chips_1"}});
    expectPaysOnce(20'000, "GooglePurchaseBilling", {{"callback", order.toStyledString()}});
}

TEST_F(PracticeApi, WhatIsNotEarnedIsRefused) {
    // Too few diamonds for the gold card and for the second way to empty the piggy.
    me.diamonds = 4;
    // A valid video of the wrong kind: both uses below must be refused because of its kind, not
    // because it is unknown.
    const Json::Value piggyVideo = orderVideo(AD_KIND_PIGGY);
    EXPECT_TRUE(isRefused("GetAdmodReward", {{"advert_id", piggyVideo}}));
    EXPECT_TRUE(isRefused("ExchangeVip", {{"index", kSilver}, {"advert_id", piggyVideo}}));
    EXPECT_TRUE(isRefused("ExchangeVip", {{"index", kGold}}));
    EXPECT_TRUE(isRefused("GetPiggyReward", {{"index", 2}}));
    EXPECT_TRUE(isRefused("GetVipBonus", {{"index", kSilver}}));
    EXPECT_TRUE(isRefused("GooglePurchaseBilling", {{"callback", R"({"order_id": "1"})"}}));
    EXPECT_TRUE(isRefused("GetExpReward")) << "a new account has nothing to claim for its own level";
    // Mission 2 exists but has not been played yet, while -1, 0 and 99 check that numbers off the
    // list are refused and not used as an index.
    for (const int id : {-1, 0, 2, 99}) {
        EXPECT_TRUE(isRefused("TaskGet", {{"id", id}}));
        EXPECT_TRUE(isRefused("GetMessageMoney", {{"mid", id}}));
    }
    // Checked once at the end: none of the refusals above may have paid anything.
    EXPECT_EQ(me.money, kStartChips);
}

TEST_F(PracticeApi, TimeBringsRewardsBack) {
    result(me, "ExchangeVip", {{"index", kSilver}, {"advert_id", orderVideo(AD_KIND_VIP_TRIAL)}});
    result(me, "LoginReward");
    result(me, "GetChestReward");
    // Uses up the day's shares, so that the next one is refused until the day has changed.
    for (int i = 0; i < kShareOffer.timesADay; ++i) result(me, "GetShareReward");
    EXPECT_TRUE(isRefused("GetShareReward"));
    world.advance(100);
    // The wait counts from the moment the chest was opened, 100 seconds ago.
    EXPECT_EQ(result(me, "HeartBeat")["chest_remain"], kChestSeconds - 100);

    // The next day continues the row of login rewards with its second entry, and the card and the
    // shares pay again.
    world.advance(kSecondsPerDay);
    expectPaysOnce(kLoginRewards[1], "LoginReward");
    expectPaysOnce(kCards[0].dailyChips, "GetVipBonus", {{"index", kSilver}});
    EXPECT_FALSE(isRefused("GetShareReward"));

    // A week without a claim breaks the row, so it starts again at the first entry, and the trial
    // card has run out.
    world.advance(7 * kSecondsPerDay);
    expectPaysOnce(kLoginRewards[0], "LoginReward");
    EXPECT_TRUE(isRefused("GetVipBonus", {{"index", kSilver}}));
}

TEST_F(PracticeApi, PlayAdvancesMissionsPiggyAndLevel) {
    // Plays three rounds without a table. Together they bring 30 exp and add 300 to the piggy, 100
    // for each round.
    for (int i = 0; i < 3; ++i)
        me.record({.vid = kRegular, .bet = 300, .winnings = 1'000, .won = true, .exp = 10});

    const Json::Value missions = result(me, "TaskList")["achlist"];
    // The list sends the venue less TASK_VID_BASE, so the base is added back before comparing.
    EXPECT_EQ(missions[1]["vid"].asInt() + TASK_VID_BASE, GAME_REGULAR);
    EXPECT_EQ(missions[1]["type"], TASK_PLAY_ROUND);
    // The mission is complete and waits to be claimed; the rounds count for the regular game and
    // leave the joker mission at 0.
    EXPECT_EQ(missions[1]["is_get"], 1);
    EXPECT_EQ(missions[2]["cur_num"], 0) << "a joker mission";
    EXPECT_EQ(me.piggy, kStartPiggy + 300);
    expectPaysOnce(4 * kLevelRewardBase, "GetExpReward", {}, "cur_money");
}

TEST_F(PracticeApi, FriendshipIsMutual) {
    Account& other = newGuest();
    logIn(other, kBroadcastVid);
    EXPECT_EQ(result(me, "FriendsReferred")[0]["fuid"], other.uid);
    result(me, "FriendsAdd", {{"fuid", other.uid}});
    EXPECT_NE(result(me, "FriendsReferred")[0]["fuid"], other.uid);

    // Two friends are there from the start, so the new one is the third entry. One request was
    // enough to put it on the list of the other side too.
    const Json::Value entry = result(other, "FriendsList")[2];
    EXPECT_EQ(entry["fuid"], me.uid);
    // The player has not logged in to the broadcast here, and so counts as offline.
    EXPECT_EQ(entry["online"], 0);
    result(other, "FriendsDel", {{"fuid", me.uid}});
    // The other side ended the friendship, and it is gone from this list as well, which is back to
    // its first two entries.
    EXPECT_EQ(result(me, "FriendsList").size(), 2);
    EXPECT_TRUE(isRefused("FriendsAdd", {{"fuid", me.uid}}));
    EXPECT_TRUE(isRefused("UserInfo", {{"find_uid", 0}}));
}

TEST_F(PracticeApi, NamesAndPicturesAreChecked) {
    for (const char* name : {"ab", ""}) EXPECT_TRUE(isRefused("ModifyName", {{"name", name}})) << name;
    EXPECT_EQ(result(me, "ModifyName", {{"name", "Tom & Jerry"}})["name"], "Tom & Jerry");
    EXPECT_EQ(result(me, "UserInfo", {{"find_uid", me.uid}})["name"], "Tom & Jerry");

    // The built-in pictures end at 9, so 10 is the first number past them. The own picture is
    // refused as long as no social account is bound.
    for (const int avatar : {-1, 10, kOwnPictureAvatar})
        EXPECT_TRUE(isRefused("ModifyImage", {{"images_id", avatar}})) << avatar;
    EXPECT_TRUE(isRefused("FacebookRefreshImg"));
    // The number comes back as text, unlike in the request.
    EXPECT_EQ(result(me, "ModifyImage", {{"images_id", 9}})["images_id"], "9");

    result(me, "FacebookBind", {{"callback", "YQ=="}});
    EXPECT_EQ(result(me, "ModifyImage", {{"images_id", kOwnPictureAvatar}})["images_id"], "101");
    EXPECT_FALSE(isRefused("FacebookRefreshImg"));
    EXPECT_EQ(me.avatar, kOwnPictureAvatar);
}

TEST_F(PracticeApi, FeedbackIsAnsweredLaterAndMarkedUntilRead) {
    EXPECT_EQ(result(me, "Feedback", {{"content", "Fun"}})["status"], 0);
    EXPECT_EQ(result(me, "HeartBeat")["back_nt"], 0);
    // The answer needs time, so the mark is off before this and on after it.
    world.advance(15);
    EXPECT_EQ(result(me, "HeartBeat")["back_nt"], 1);
    // Reading the list is what clears the mark, as the next heartbeat shows.
    EXPECT_EQ(result(me, "FeedbackList")["feedback"][0]["status"], 1);
    EXPECT_EQ(result(me, "HeartBeat")["back_nt"], 0);
}

}  // namespace
}  // namespace practice
