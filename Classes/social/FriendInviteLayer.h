#pragma once

#include "social/FriendListPopup.h"

// Lists the friends who are not at the player's table, to invite them to it.
class FriendInviteLayer : public FriendListPopup {
public:
    FriendInviteLayer();

    static FriendInviteLayer* create() { return engine::make<FriendInviteLayer>(); }
    static FriendInviteLayer* startInviteFriend() { return openOnScene<FriendInviteLayer>(0); }

    // Fills the list. `table` holds the five "invite_game_" numbers and "table_uid", the seated players.
    void setData(const Json::Value& table);

private:
    void addFriend(int index, int uid) override;
    bool isSeated(int uid) const;
    void btnChatChickCallBack(engine::Button* sender, int uid);

    Json::Value table_;
};
