/*
 * Keeps one player's daily counters, totals and missions, and describes them as JSON. A visit
 * stores the current time and starts a new day when needed; record then adds rounds to that day.
 * Card validity and the chest countdown are measured against the stored visit, not a clock, so
 * visit has to run before they are read.
 */
#include "practice/Account.h"

#include <algorithm>

#include "Utils/Json.h"
#include "app/GameTypes.h"

namespace practice {
namespace {

enum ClaimState { kNotDue, kWaiting, kTaken };

// Taken counts only while the thing is due: an expired card reports kNotDue even if its bonus was
// taken today.
ClaimState claimState(bool due, bool taken) {
    if (!due) return kNotDue;
    return taken ? kTaken : kWaiting;
}

Money progressOf(const Round& round, Goal goal) {
    switch (goal) {
        case Goal::kPlayRounds: return 1;
        case Goal::kWinRounds: return round.won;
        case Goal::kBetChips: return round.bet;
        case Goal::kWinChips: return round.winnings;
        default: return 0;
    }
}

}  // namespace

void Account::visit(Time now) {
    // Stored before the early return, so that later visits on the same day also move the time on.
    lastVisit = now;
    const Time number = now / kSecondsPerDay;
    // Zero login days marks an account that has never been visited, whose day number means nothing
    // yet.
    if (loginDays > 0 && number == today.number) return;
    // Coming back on day 101 after day 100 extends the streak; coming back on day 103 starts it
    // again at 1.
    loginDays = number == today.number + 1 ? loginDays + 1 : 1;
    // Replacing the whole Day also clears bonuses, claims and counts.
    today = {.number = number};
    for (size_t i = 0; i < kMissions.size(); ++i) {
        // The visit itself completes a sign-in step; other missions start at 0.
        today.missionProgress[i] = kMissions[i].goal == Goal::kSignIn;
    }
}

void Account::record(const Round& round) {
    ++rounds;
    wins += round.won;
    exp += round.exp;
    piggy = std::min(piggy + round.winnings * kPiggy.savedPercent / 100, kPiggy.paidMax);
    for (size_t i = 0; i < kMissions.size(); ++i) {
        const Mission& mission = kMissions[i];
        if (mission.vid != round.vid) continue;
        Money& progress = today.missionProgress[i];
        // Progress stops at the target, so it is never shown as 12 of 10.
        progress = std::min(progress + progressOf(round, mission.goal), mission.target);
    }
}

bool Account::spend(Money chips) {
    // A negative amount would otherwise add chips.
    if (chips < 0 || chips > money) return false;
    money -= chips;
    return true;
}

bool Account::spendAdvert(const Json::Value& request, int kind) {
    if (!advert || advert->kind != kind || advert->id != json::getInt(request, "advert_id")) return false;
    // Cleared on success, so that one video cannot be used twice.
    advert.reset();
    return true;
}

int Account::chestSeconds() const {
    // A chest that is already due gives 0 rather than a negative time.
    return static_cast<int>(std::max<Time>(chestOpensAt - lastVisit, 0));
}

Json::Value Account::profile() const {
    // Gold outranks silver when both cards are held.
    return json::object({{"uid", uid},
                         {"name", name},
                         {"sex", 0},
                         {"avatar", std::to_string(avatar)},
                         {"vip_card", holds(kGold) ? kGold : (holds(kSilver) ? kSilver : kNoCard)},
                         {"money", money},
                         {"exp", exp},
                         {"total_board", rounds},
                         {"total_win", wins}});
}

Json::Value Account::missions() const {
    Json::Value list;
    for (size_t i = 0; i < kMissions.size(); ++i) {
        const Mission& mission = kMissions[i];
        const Money progress = today.missionProgress[i];
        // Missions number their venues from another base than the game list does.
        const int vid = mission.vid == kNoVenue ? -1 : mission.vid + ROOM_ID_BASE - TASK_VID_BASE;
        list.append(
            json::object({{"id", i + 1},
                          {"sort", i + 1},
                          {"vid", vid},
                          {"type", static_cast<int>(mission.goal)},
                          {"desc", mission.description},
                          {"cur_num", progress},
                          {"num", mission.target},
                          {"reward", mission.reward},
                          {"is_get", claimState(progress >= mission.target, today.missionClaimed[i])}}));
    }
    return list;
}

Json::Value Account::membership() const {
    const auto bonus = [this](MemberCard card) {
        // Cards are numbered from 1, array places from 0.
        return claimState(holds(card), today.cardBonusTaken[card - 1]);
    };
    return json::object({{"vip_card", profile()["vip_card"]},
                         {"silver_member_ts", cardEnds[kSilver - 1]},
                         {"gold_member_ts", cardEnds[kGold - 1]},
                         {"silver_member_get", bonus(kSilver)},
                         {"gold_member_get", bonus(kGold)}});
}

}  // namespace practice
