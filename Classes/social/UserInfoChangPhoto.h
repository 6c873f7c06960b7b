#pragma once

#include <array>

#include "app/GameTypes.h"
#include "ui/Popup.h"

inline constexpr int AVATAR_SOCIAL_PICTURE = kOwnPictureAvatar;

// The choice between the built-in heads and the player's social-network picture. Every choice is a
// button whose tag is its avatar id.
class UserInfoChangPhoto : public Popup {
public:
    UserInfoChangPhoto();

    static UserInfoChangPhoto* create() { return engine::make<UserInfoChangPhoto>(); }
    static UserInfoChangPhoto* startUser();

    // Gets each confirmed choice that differs from the player's avatar; the chooser stays open.
    void setCallBakcFunction(std::function<void(int avatarId)> callback) { callBack_ = std::move(callback); }

private:
    static constexpr int kAvatarCount = 10;

    void initview();
    void onSelectedChick(int avatarId);
    void confirm();
    void onRefreshHeadReq();
    void onRefreshHead();

    engine::Button* headFbButton_ = button("Button_headFb");
    std::array<engine::Button*, kAvatarCount> avatarButtons_{};
    int selectedAvatar_ = 0;
    std::function<void(int)> callBack_;
};
