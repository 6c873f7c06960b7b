#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Levels.h"
#include "practice/Config.h"

namespace practice {

// Seconds since 1970.
using Time = std::int64_t;

// One player's round, as a table reports it.
struct Round {
    int vid;
    Money bet = 0;
    Money winnings = 0;
    bool won = false;
    int exp = 0;
};

struct Mail {
    std::string title;
    std::string content;
    Money chips = 0;
    bool claimed = false;
};

struct Feedback {
    std::string content;
    Time sentAt;
};

struct Order {
    Money chips;
    int diamonds;
    bool credited = false;
};

struct Advert {
    int id;
    int kind;
};

// What starts afresh every day.
struct Day {
    Time number = 0;
    bool bonusTaken = false;
    int videos = 0;
    int shares = 0;
    int piggyOpenings = 0;
    std::array<bool, kCards.size()> cardBonusTaken{};
    std::array<Money, kMissions.size()> missionProgress{};
    std::array<bool, kMissions.size()> missionClaimed{};
};

struct Account {
    // Turns the daily counters over when a new day has begun.
    void visit(Time now);
    // Counts a round towards the totals, the missions and the piggy bank. The table moves the chips.
    void record(const Round& round);
    // False, and nothing taken, when the chips do not suffice.
    [[nodiscard]] bool spend(Money chips);
    // Uses up the pending video. False when the request does not name it, or it is of another kind.
    [[nodiscard]] bool spendAdvert(const Json::Value& request, int kind);

    bool hasSession(const std::string& key) const { return !skey.empty() && key == skey; }
    bool holds(MemberCard card) const { return cardEnds[card - 1] > lastVisit; }
    int chestSeconds() const;

    // What any other player may see.
    Json::Value profile() const;
    Json::Value missions() const;
    Json::Value membership() const;

    int uid = 0;
    bool isBot = false;
    int userType = 0;
    std::string user;
    std::string password;
    std::string socialCredential;
    std::string skey;

    std::string name;
    int avatar = 1;
    Money money = kStartChips;
    int diamonds = kStartDiamonds;
    Money piggy = kStartPiggy;
    int exp = 0;
    // The highest level whose reward was claimed. The level an account starts at has nothing to claim, so
    // each claim pays the level that was reached.
    int rewardedLevel = levelOfExp(exp);
    int rounds = 0;
    int wins = 0;

    Time createdAt = 0;
    Time lastVisit = 0;
    int loginDays = 0;
    Day today;
    Time chestOpensAt = 0;
    std::array<Time, kCards.size()> cardEnds{};
    bool giftCodeUsed = false;
    int advertsOrdered = 0;
    std::optional<Advert> advert;
    std::map<std::string, Order> orders;

    std::set<int> friends;
    std::vector<Mail> mail;
    bool mailRead = false;
    std::vector<Feedback> feedback;
    Time feedbackReadAt = 0;
};

}  // namespace practice
