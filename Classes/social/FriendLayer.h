#pragma once

#include <map>
#include <vector>

#include "social/FriendListPopup.h"

class UserInfo;

// The player's friends on one tab; on the other, players to add. At a table only the first exists.
class FriendLayer : public FriendListPopup {
public:
    FriendLayer();

    static FriendLayer* create() { return engine::make<FriendLayer>(); }
    static FriendLayer* startFriend() { return openOnScene<FriendLayer>(0); }

private:
    void init() override;
    void setUpFriendTab();
    void setUpAddTab();
    void selectTab(bool friendTab);
    void onCheckboxCallback(bool muted);

    void addFriend(int index, int uid) override;
    void onFriendsListResponse(const Json::Value& list) override;
    void updateMsgRedPoint();

    void getRecommendedReq();
    void onFriendsReferredResponse(const Json::Value& players);
    void refreshRecommendedView(const Json::Value& players);
    // The player's position among the recommended, or -1.
    int getJsonValueIndexByUid(int uid) const;
    void search();

    void getUserInfo(int uid);
    void onUserInfoResponse(const Json::Value& player);
    void stepAsideFor(UserInfo* card);
    void onAddFirendTipCallback(int code, const Json::Value& player);
    void onFriendsAddResponse(int uid);
    void onFriendsDelResponse(int uid);

    engine::Node* board_ = widget("Image_bg");
    engine::Button* allTabButton_ = button("Button_left");
    engine::Button* addTabButton_ = button("Button_right");
    engine::Panel* allPanel_ = widget<engine::Panel>("Panel_all");
    engine::Panel* addPanel_ = widget<engine::Panel>("Panel_add");
    engine::EditBox* searchBox_ = widget<engine::EditBox>("input_buddise_id");
    engine::ListView* recommendRows_ = addPanel_->child<engine::ListView>("ListView_1");

    // In the order of their rows.
    std::vector<Json::Value> recommended_;
    // Each row's unread dot, by the friend's uid.
    std::map<int, engine::Weak<engine::Node>> redPoints_;
};
