/*
 * Builds chat records from a server's message or from a line of the ticker.
 */
#include "app/ChatRecord.h"

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/GameTypes.h"

namespace {

constexpr int kNameWidth = 8;

}  // namespace

T_ChatRecord T_ChatRecord::fromSender(const Json::Value& message) {
    // buddyUid is not named, so it keeps its default of 0 until the caller sets it. The name is
    // cut to a budget of 16 narrow characters.
    return {.uid = json::getInt(message, "uid"),
            .avatar = avatarOf(message),
            .chatid = json::getInt(message, "chatid"),
            .faceid = json::getInt(message, "faceid"),
            .vipCard = json::getInt(message, "vip_card"),
            .sex = json::getInt(message, "sex"),
            .name = Utils::parseName(kNameWidth, json::getString(message, "name")),
            .text = {},
            .ts = json::getInt(message, "ts")};
}

// The ticker's title becomes the sender's name and is not shortened here.
T_ChatRecord MsgData::toChatRecord() const {
    return {.uid = uid,
            .avatar = avatar,
            .chatid = chatid,
            .faceid = faceid,
            .vipCard = vipCard,
            .sex = sex,
            .name = title,
            .text = text,
            .ts = ts};
}

int avatarOf(const Json::Value& player) {
    // The text is tested first, so that an empty one selects the default head and is never read as
    // a number.
    return json::getString(player, "avatar").empty() ? kDefaultAvatar : json::getInt(player, "avatar");
}
