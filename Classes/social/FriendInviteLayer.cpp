/*
 * Offers the player's friends for an invitation to a table, on top of the shared friend list.
 * setData has to store the table before it asks for the friends, because each friend is checked
 * against its seated players.
 */
#include "social/FriendInviteLayer.h"

#include "Utils/Json.h"
#include "app/DebugLog.h"
#include "app/MultiLanguage.h"
#include "broadcast/LabaModel.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr float kFetchDelay = 0.5f;

}  // namespace

FriendInviteLayer::FriendInviteLayer()
    : FriendListPopup("Friend/FriendInviteLayer.csb", "Image_bg", {.closesOnBackKey = false}) {
    closeOnTap();
}

void FriendInviteLayer::setData(const Json::Value& table) {
    table_ = table;
    showFriends(kFetchDelay);
}

void FriendInviteLayer::addFriend(int index, int uid) {
    if (isSeated(uid)) return;
    auto* invite = appendRow(index)->descendant<engine::Button>("Button_chat");
    invite->setTitle(tr("invite"));
    invite->onClick([this, invite, uid] { btnChatChickCallBack(invite, uid); });
}

bool FriendInviteLayer::isSeated(int uid) const {
    return std::ranges::any_of(json::getInts(table_, "table_uid"), [uid](int seated) {
        debugLog("FriendInviteLayer buildView table_uid:{} fuid:{}", seated, uid);
        return seated == uid;
    });
}

void FriendInviteLayer::btnChatChickCallBack(engine::Button* sender, int uid) {
    LabaModel* channel = LabaModel::getInstance();
    // Without a connection the tap only starts a reconnect, and the button stays enabled for
    // another try.
    if (!channel->isTcpConnect()) {
        channel->reConnect();
        return;
    }
    // Nothing here enables it again, so one row sends one invitation.
    sender->setEnabled(false);
    channel->sendInvite(uid, table_);
    PlatformHelper::showToast("Invite friend success");
}
