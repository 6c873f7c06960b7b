#pragma once

#include <json/value.h>

#include <array>
#include <cstdint>
#include <map>

// The house rules: what the configuration tells the client, and the actions and tables then apply.
namespace practice {

using Money = std::int64_t;

inline constexpr char kHost[] = "127.0.0.1";
inline constexpr int kSecondsPerDay = 86400;

// A game's server is known by the venue id; the broadcast server by this one.
inline constexpr int kBroadcastVid = 0;
using Ports = std::map<int, int>;

enum Vid {
    kRegular = 1,
    kJoker,
    kMuflis,
    kRedBlack,
    kTexas,
    kHukam,
    kAk47,
    kAndarBahar,
    kPrivateRegular,
    kPrivateJoker,
};

constexpr bool isPrivate(int vid) {
    return vid == kPrivateRegular || vid == kPrivateJoker;
}

inline constexpr Money kStartChips = 50'000;
inline constexpr int kStartDiamonds = 30;
inline constexpr Money kStartPiggy = 5'000;
inline constexpr Money kEntryChips = 2'000;
inline constexpr Money kPublicBoot = 100;
inline constexpr std::array<Money, 13> kPrivateBoots = {
    100, 350, 750, 1'500, 3'500, 7'500, 12'500, 25'000, 75'000, 125'000, 350'000, 750'000, 1'000'000};

inline constexpr Money kLoudspeakerPrice = 1'000;
inline constexpr Money kBindBonus = 20'000;
inline constexpr Money kChestChips = 3'000;
inline constexpr int kChestSeconds = 300;
inline constexpr int kLevelRewardBase = 500;
inline constexpr std::array<Money, 7> kLoginRewards = {2'000, 3'000, 5'000, 8'000, 12'000, 20'000, 50'000};

struct DailyOffer {
    Money chips;
    int timesADay;
};
inline constexpr DailyOffer kVideoOffer = {5'000, 5};
inline constexpr DailyOffer kShareOffer = {2'500, 3};

struct PiggyRules {
    int savedPercent;  // of every win, added by the house
    int freePercent;   // of the savings, paid for a video
    int freeTimesADay;
    Money freeMax;
    int diamonds;
    Money paidMax;
};
inline constexpr PiggyRules kPiggy = {10, 30, 3, 20'000, 5, 90'000};

struct CardOffer {
    int diamonds;
    int days;
    Money dailyChips;
};
enum MemberCard { kNoCard, kSilver, kGold };
// By card, less one.
inline constexpr std::array<CardOffer, 2> kCards = {{{10, 7, 4'000}, {20, 30, 10'000}}};

enum class Goal { kSignIn, kPlayRounds, kWinRounds, kBetChips, kWinChips };
inline constexpr int kNoVenue = 0;
struct Mission {
    int vid;
    Goal goal;
    Money target;
    Money reward;
    const char* description;
};
inline constexpr std::array<Mission, 6> kMissions = {{
    {kNoVenue, Goal::kSignIn, 1, 1'000, "Sign in today"},
    {kRegular, Goal::kPlayRounds, 3, 3'000, "Play 3 rounds at a regular table"},
    {kJoker, Goal::kWinRounds, 2, 5'000, "Win 2 rounds of Joker"},
    {kRedBlack, Goal::kBetChips, 5'000, 2'500, "Bet 5,000 chips on Red/Black"},
    {kTexas, Goal::kPlayRounds, 5, 5'000, "Play 5 hands of hold'em"},
    {kAndarBahar, Goal::kWinChips, 2'000, 4'000, "Win 2,000 chips at Andar Bahar"},
}};

// By gift id, less one.
inline constexpr std::array<Money, 10> kGiftPrices = {50, 50, 100, 100, 100, 200, 200, 500, 500, 1'000};
// What the flop-card bet pays, in tenths, from trail down to high card.
inline constexpr std::array<int, 6> kFlopRatios = {500, 400, 60, 40, 25, 0};

// The part of the configuration that is the same for every player.
Json::Value sharedConfig(const Ports& ports);

}  // namespace practice
