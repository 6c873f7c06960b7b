#pragma once

#include <json/value.h>

#include "ui/Popup.h"

// What the friends screen and the invitation list share: the player's friends, from the model's cache or
// from the server, one row each.
class FriendListPopup : public Popup {
public:
    void getFriendList();
    void buildView();

protected:
    // `holder` names the widget that has the list and its tip.
    FriendListPopup(std::string_view layout, std::string_view holder, const PopupOptions& options = {});

    // Shows the cached friends at once; without any, or when they are stale, asks after the delay.
    void showFriends(float fetchDelay, bool cacheIsStale = false);
    // The row of the friend at that index, which is also its tag. Its "Button_chat" is left to the caller.
    engine::Panel* appendRow(int index);

    virtual void addFriend(int index, int uid) = 0;
    virtual void onFriendsListResponse(const Json::Value& list);

    engine::ListView* friendRows_;
    Json::Value friends_;

private:
    engine::Label* emptyTip_;
};
