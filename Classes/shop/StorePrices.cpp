/*
 * Keeps price texts in the app's settings and stamps the time of the latest one. Reading and
 * writing share one key check, so an id that may not be written is not looked up either. The
 * single stamp covers the whole set: one new price makes them all count as fresh.
 */
#include "shop/StorePrices.h"

#include <algorithm>

#include "Utils/Utils.h"
#include "engine/services/Settings.h"

namespace storePrices {
namespace {

namespace settings = engine::settings;

constexpr std::string_view kRefreshStampKey = "goodslist_refresh";
constexpr int kFreshSeconds = 30 * 24 * 60 * 60;

constexpr std::string_view kOwnKeys[] = {
    "LoginType",
    "YouKepassword",
    "YouKeuser",
    "buyinit",
    "cur_language",
    "desktop_device_id",
    "friend_ignore_invite",
    "friend_refresh_ts",
    kRefreshStampKey,
    "handStrengthMeterOn",
    "musicon",
    "notificationOn",
    "password",
    "privacy_agree",
    "soundon",
    "update_tips",
    "user",
    "user_type",
    "vibrate",
};

// "room1101" counts how often that room has shown its rules.
bool isRoomCounter(std::string_view key) {
    // "room1101" is held back, while "room" alone and "room_pack" pass as product ids.
    constexpr std::string_view kStem = "room";
    return key.starts_with(kStem) && key.size() > kStem.size() &&
           key.find_first_not_of("-0123456789", kStem.size()) == std::string_view::npos;
}

// A control character would not survive the file: "user\0x" would come back as "user".
bool isProductKey(std::string_view id) {
    return !id.empty() && std::ranges::none_of(id, [](unsigned char c) { return c < ' '; }) &&
           std::ranges::count(kOwnKeys, id) == 0 && !isRoomCounter(id);
}

}  // namespace

std::string find(std::string_view productId) {
    return isProductKey(productId) ? settings::getString(productId) : "";
}

void remember(std::string_view productId, std::string_view price) {
    // A refused id also leaves the stamp alone, so it cannot make old prices look fresh.
    if (!isProductKey(productId)) return;
    settings::setString(productId, price);
    Utils::setCommonCount(kRefreshStampKey, static_cast<int>(Utils::getCurrentTime()));
}

// Without a stamp the age is counted from 0 and far exceeds the limit of 2,592,000 seconds, so the
// prices are asked for.
bool areFresh() {
    return Utils::getCurrentTime() - Utils::getCommonCount(kRefreshStampKey, 0) <= kFreshSeconds;
}

}  // namespace storePrices
