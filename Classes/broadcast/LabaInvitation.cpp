#include "broadcast/LabaModel.h"
#include "social/FriendNotifyLayer.h"

void LabaModel::showInvitation(const Json::Value& push) {
    FriendNotifyLayer::startNotifyFriend()->setData(push);
}
