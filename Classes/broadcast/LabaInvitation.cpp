/*
 * Shows an invitation that has arrived, and tells whether the player's stored mute still holds.
 */
#include "Utils/Utils.h"
#include "broadcast/LabaModel.h"
#include "engine/services/Settings.h"
#include "social/FriendNotifyLayer.h"

void LabaModel::showInvitation(const Json::Value& push) {
    FriendNotifyLayer::startNotifyFriend()->setData(push);
}

bool LabaModel::areInvitesMuted() {
    constexpr int kMuteSeconds = 900;
    // Muted at second 1000, invitations stay muted through 1900 and come through again at 1901.
    return Utils::getCurrentTime() - engine::settings::getInt(kInvitesMutedKey, 0) <= kMuteSeconds;
}
