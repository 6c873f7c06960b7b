/*
 * Builds the JSON configuration shared by all players out of the constants in the header, such as
 * the loudspeaker price that Broadcast then charges. sharedConfig() fills in the plain values and
 * leaves the lists to helpers: venues() for the tiles, numbered() for prices and ratios, cards()
 * for the memberships. The ports passed in are written into the result, so they have to be known
 * before the call.
 */
#include "practice/Config.h"

#include <string>

#include "Utils/Json.h"

namespace practice {
namespace {

constexpr int kHeartbeatSeconds = 15;
// These two are tiles that hold other tiles, not games, and their ids lie outside Vid so that they
// cannot clash with a game.
constexpr int kVariantGroup = 101;
constexpr int kPrivateGroup = 103;

// A parentVid of 0 puts the tile at the top level. The picture serves twice, as the stem of the
// icon's file name and as the language key.
struct Tile {
    int vid;
    int parentVid;
    const char* picture;
};
constexpr Tile kTiles[] = {
    {kRegular, 0, "regular"},
    {kVariantGroup, 0, "variation"},
    {kAndarBahar, 0, "andarbahar"},
    {kTexas, 0, "texas"},
    {kRedBlack, 0, "redblack"},
    {kPrivateGroup, 0, "private"},
    {kJoker, kVariantGroup, "joker"},
    {kMuflis, kVariantGroup, "muflis"},
    {kHukam, kVariantGroup, "hukam"},
    {kAk47, kVariantGroup, "ak47"},
    {kPrivateRegular, kPrivateGroup, "regular"},
    {kPrivateJoker, kPrivateGroup, "joker"},
};

// Gives 0 for a venue without an entry, as a group is when the ports name just the games.
int portOf(const Ports& ports, int vid) {
    const auto found = ports.find(vid);
    return found == ports.end() ? 0 : found->second;
}

Json::Value venues(const Ports& ports) {
    Json::Value list;
    for (const Tile& tile : kTiles) {
        // The size is read before the append, so sort runs from 0 to 11 in the order of kTiles.
        list.append(json::object({{"vid", tile.vid},
                                  {"parent_vid", tile.parentVid},
                                  {"sort", list.size()},
                                  {"status", 1},
                                  {"min_money", kEntryChips},
                                  {"icon_name", std::string(tile.picture) + ".png"},
                                  {"language_key", tile.picture},
                                  {"ipaddr", kHost},
                                  {"port", portOf(ports, tile.vid)}}));
    }
    return list;
}

// [{"id": 1, key: values[0]}, ...]
Json::Value numbered(const char* key, const auto& values) {
    Json::Value list;
    // The first gift price gives id 1 and price 50, the tenth id 10 and price 1,000, so reordering
    // the array would change which id has which price.
    for (const auto value : values) list.append(json::object({{"id", list.size() + 1}, {key, value}}));
    return list;
}

Json::Value feature(const Json::Value& config) {
    return json::object({{"open", 1}, {"config", config}});
}

Json::Value cards() {
    Json::Value offers;
    for (const CardOffer& card : kCards) {
        // The key is a string, which makes offers an object with members "1" and "2" rather than
        // an array. The number equals the card's value in MemberCard.
        const std::string index = std::to_string(offers.size() + 1);
        // The duration goes out in seconds: 7 days become 7 * 86,400 = 604,800.
        offers[index] = json::object({{"rmb", card.diamonds},
                                      {"times_add", card.days * kSecondsPerDay},
                                      {"loginMoney", card.dailyChips}});
    }
    return json::object({{"open", 1}, {"free_open", 1}, {"config", offers}});
}

}  // namespace

Json::Value sharedConfig(const Ports& ports) {
    // Dividing by 100.0 keeps the piggy ratio a fraction: 30 / 100.0 is 0.3, where whole numbers
    // would give 0.
    Json::Value config = json::object({
        {"heartBeat", kHeartbeatSeconds},
        {"bigHorn", json::object({{"ip", kHost},
                                  {"port", portOf(ports, kBroadcastVid)},
                                  {"content", "Welcome to the practice tables. Good luck!"},
                                  {"money", kLoudspeakerPrice}})},
        {"venue_conf", venues(ports)},
        {"gifts_conf", numbered("price", kGiftPrices)},
        {"flop_conf", numbered("reward_ratio", kFlopRatios)},
        {"vipcard_conf", cards()},
        {"piggy_conf", feature(json::object({{"piggy_free_ratio", kPiggy.freePercent / 100.0},
                                             {"piggy_free_count", kPiggy.freeTimesADay},
                                             {"piggy_free_max", kPiggy.freeMax},
                                             {"piggy_change_rmb", kPiggy.diamonds},
                                             {"piggy_change_max", kPiggy.paidMax}}))},
        {"admod_conf", feature(json::object({{"admod_bonus", kVideoOffer.chips},
                                             {"admod_total_count", kVideoOffer.timesADay}}))},
        {"share_conf", feature(json::object({{"share_bonus", kShareOffer.chips},
                                             {"share_total_count", kShareOffer.timesADay},
                                             {"share_url", "https://example.com/share"}}))},
        {"level_reward", json::object({{"level_reward_base", kLevelRewardBase}, {"level_reward_ratio", 1}})},
        {"loginReward", json::array(kLoginRewards)},
        {"facebook_bonus", kBindBonus},
        {"fb_homepage_url", "https://example.com/fans"},
        {"gplay_upgarde_url", "https://example.com/update"},
        {"privacy_url", "https://example.com/privacy"},
    });
    for (const char* key : {"ach_open", "chest_open", "fb_open", "friend_open", "messge_open", "privacy_open",
                            "shop_open", "update_open"}) {
        config[key] = 1;
    }
    return config;
}

}  // namespace practice
