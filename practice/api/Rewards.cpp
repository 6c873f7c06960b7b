/*
 * Pays out chips for videos, shares, levels, missions, cards and the like. Each action first
 * checks its limits and conditions, then marks the reward as taken or counts it, and most end in
 * pay(), which adds the chips and reports the new balance. Rewards for a video need an advert
 * ordered beforehand through advertOrder(), which spendAdvert() then checks against the form and
 * the kind.
 */
#include <algorithm>
#include <utility>

#include "app/GameTypes.h"
#include "app/Levels.h"
#include "practice/api/Actions.h"

namespace practice {
namespace {

constexpr char kNoVideo[] = "Watch the video to its end first.";
constexpr char kTaken[] = "You have taken this reward already.";
constexpr char kNoMoreToday[] = "That was all for today. Come back tomorrow!";
constexpr char kTooFewDiamonds[] = "You do not have enough diamonds.";

Json::Value pay(Account& me, Money chips, Json::Value result = {}) {
    me.money += chips;
    return merged(std::move(result), {{"add_money", chips}, {"money", me.money}});
}

Reply advertOrder(const Request& request, Account& me) {
    // Replaces any advert ordered before, so just the latest order can be redeemed.
    me.advert = {++me.advertsOrdered, request.integer("admod_type")};
    return json::object({{"advert_id", me.advert->id}});
}

Reply videoReward(const Request& request, Account& me) {
    // The daily limit comes before spendAdvert(), so a request over the limit does not touch the
    // ordered advert.
    if (me.today.videos >= kVideoOffer.timesADay) return Refusal(kNoMoreToday);
    if (!me.spendAdvert(request.form, AD_KIND_CHIPS)) return Refusal(kNoVideo);
    return pay(me, kVideoOffer.chips, json::object({{"daily_admod_count", ++me.today.videos}}));
}

Reply shareReward(const Request&, Account& me) {
    if (me.today.shares >= kShareOffer.timesADay) return Refusal(kNoMoreToday);
    return pay(me, kShareOffer.chips, json::object({{"daily_share_count", ++me.today.shares}}));
}

Reply chestReward(const Request& request, Account& me) {
    if (me.chestSeconds() > 0) return Refusal("The chest is still locked.");
    // The wait starts again from the moment of taking, not from when the chest became ready.
    me.chestOpensAt = request.world.now() + kChestSeconds;
    return pay(me, kChestChips,
               json::object({{"chest_remain", kChestSeconds}, {"next_reward", kChestChips}}));
}

// One level at a time.
Reply levelReward(const Request&, Account& me) {
    if (me.rewardedLevel >= levelOfExp(me.exp)) return Refusal(kTaken);
    // Each call pays the next unpaid level, so a player who rose from 2 to 4 calls twice. Below
    // the cap, the first call raises rewardedLevel to 3 and pays 9 times the base, the second pays
    // 16 times. The cap limits the amount, not rewardedLevel.
    const Money level = std::min(++me.rewardedLevel, kTopLevel - 1);
    const Money reward = level * level * kLevelRewardBase;
    me.money += reward;
    return json::object({{"reward", reward}, {"cur_money", me.money}, {"exp_reward", me.rewardedLevel}});
}

Reply loginReward(const Request& request, Account& me) {
    if (me.today.bonusTaken) return Refusal(kTaken);
    const bool doubled = request.integer("admod_type") == AD_KIND_DOUBLE_BONUS;
    if (doubled && !me.spendAdvert(request.form, AD_KIND_DOUBLE_BONUS)) return Refusal(kNoVideo);
    // Set only after the video check, so a failed attempt at the doubled bonus leaves the plain
    // one available.
    me.today.bonusTaken = true;
    // Day 1 takes entry 0, and days beyond the table keep paying its last entry. loginDays must be
    // at least 1 here, or day - 1 would wrap around.
    const size_t day = std::min<size_t>(me.loginDays, kLoginRewards.size());
    return pay(me, kLoginRewards[day - 1] * (doubled ? 2 : 1));
}

Reply taskList(const Request&, Account& me) {
    return json::object({{"achlist", me.missions()}});
}

Reply taskGet(const Request& request, Account& me) {
    const int id = request.integer("id");
    // Mission ids count from 1, the arrays from 0; this check guards every id - 1 below.
    if (id < 1 || id > std::ssize(kMissions)) return Refusal("There is no such mission.");
    const Mission& mission = kMissions[id - 1];
    if (me.today.missionProgress[id - 1] < mission.target) return Refusal("Finish the mission first.");
    // Tests and sets the flag in one step. It must follow the progress check, or an early request
    // would use up the claim.
    if (std::exchange(me.today.missionClaimed[id - 1], true)) return Refusal(kTaken);
    return pay(me, mission.reward, json::object({{"id", id}}));
}

Reply piggyReward(const Request& request, Account& me) {
    const bool isFree = request.integer("index") == 1;
    // Index 1 takes a capped share for a video; any other index takes the whole bank for diamonds.
    const Money chips = isFree ? std::min(me.piggy * kPiggy.freePercent / 100, kPiggy.freeMax) : me.piggy;
    // Checked before anything is spent, so an empty bank costs no opening, video or diamonds.
    if (chips == 0) return Refusal("The piggy bank is empty. Win some rounds to fill it.");
    if (isFree) {
        if (me.today.piggyOpenings >= kPiggy.freeTimesADay) return Refusal(kNoMoreToday);
        if (!me.spendAdvert(request.form, AD_KIND_PIGGY)) return Refusal(kNoVideo);
        ++me.today.piggyOpenings;
    } else {
        if (me.diamonds < kPiggy.diamonds) return Refusal(kTooFewDiamonds);
        me.diamonds -= kPiggy.diamonds;
    }
    me.piggy -= chips;
    return pay(me, chips,
               json::object({{"rmb", me.diamonds},
                             {"piggy_money", me.piggy},
                             {"daily_piggy_count", me.today.piggyOpenings}}));
}

MemberCard cardOf(const Request& request) {
    // Anything but gold counts as silver, so callers can index by card - 1 without a range check
    // of their own.
    return request.integer("index") == kGold ? kGold : kSilver;
}

// The silver card is a trial for a video; the gold card costs diamonds.
Reply exchangeVip(const Request& request, Account& me) {
    const MemberCard card = cardOf(request);
    const CardOffer& offer = kCards[card - 1];
    if (card == kSilver) {
        if (!me.spendAdvert(request.form, AD_KIND_VIP_TRIAL)) return Refusal(kNoVideo);
    } else {
        if (me.diamonds < offer.diamonds) return Refusal(kTooFewDiamonds);
        me.diamonds -= offer.diamonds;
    }
    Time& end = me.cardEnds[card - 1];
    // Extends a card that still runs and starts an expired one from now. With an offer of 7 days,
    // a card with 2 days left ends in 9 days, and one that ended last week in 7.
    end = std::max(end, request.world.now()) + offer.days * kSecondsPerDay;
    return merged(me.membership(), {{"rmb", me.diamonds}});
}

Reply vipBonus(const Request& request, Account& me) {
    const MemberCard card = cardOf(request);
    if (!me.holds(card)) return Refusal("You do not hold this card.");
    // Each card has its own flag, so a holder of both can collect both bonuses.
    if (std::exchange(me.today.cardBonusTaken[card - 1], true)) return Refusal(kTaken);
    return pay(me, kCards[card - 1].dailyChips, me.membership());
}

}  // namespace

Actions rewardActions() {
    return {{"AdvertOrder", advertOrder},    {"ExchangeVip", exchangeVip},
            {"GetAdmodReward", videoReward}, {"GetChestReward", chestReward},
            {"GetExpReward", levelReward},   {"GetPiggyReward", piggyReward},
            {"GetShareReward", shareReward}, {"GetVipBonus", vipBonus},
            {"LoginReward", loginReward},    {"TaskGet", taskGet},
            {"TaskList", taskList}};
}

}  // namespace practice
