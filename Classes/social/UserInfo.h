#pragma once

#include <json/value.h>

#include "social/Friendship.h"
#include "ui/Popup.h"

// A player's card. In the lobby the player's own lets them change name and picture; another player's,
// filled by setOtherInfo, offers to add or remove them as a friend.
class UserInfo : public Popup {
public:
    // Gets a UserInfoCode and the record shown; changeFriendship does what it asks.
    using OtherCallback = std::function<void(int code, const Json::Value& player)>;

    UserInfo(bool isSelf, bool fromRoom);

    static UserInfo* create(bool isSelf, bool fromRoom) { return engine::make<UserInfo>(isSelf, fromRoom); }
    static UserInfo* startUser(bool isSelf, bool fromRoom);

    void setOtherCallBackFunction(OtherCallback callback) { otherCallBack_ = std::move(callback); }
    // Runs as the card closes.
    void setCloseCallBack(std::function<void()> callback) { closeCallBack_ = std::move(callback); }
    void setOtherInfo(const Json::Value& player, bool isFriend);

    void close() override;

private:
    void showOwnInfo();
    void showFigures(std::int64_t money, int hands, int handsWon, int exp);
    void showMembership(int vipCard);
    void RefreshInfo();

    void choosePhoto();
    void onPhotoCallback(int avatarId);
    void rename();
    void saveName(const std::string& name);
    // Has `store` put the result in the model, even when the card has closed by then.
    void postChange(const std::string& action, const Json::Value& parameters, bool spinner,
                    void (*store)(const Json::Value& result));
    void toggleFriendship();

    engine::EditBox* nameBox_ = widget<engine::EditBox>("Edit_name");
    engine::Sprite* headImage_ = sprite("Image_head");
    engine::Button* addFriendButton_ = button("Button_addboddy");
    OtherCallback otherCallBack_;
    std::function<void()> closeCallBack_;
    Json::Value otherInfo_;
    bool isFriend_ = false;
};
