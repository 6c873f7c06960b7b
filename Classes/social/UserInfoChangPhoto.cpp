/*
 * Lets the player pick a built-in head or the social-network picture, and reports the pick only
 * when it is confirmed. A tap merely moves the selection: selectedAvatar_ holds it and the marks
 * on the buttons show it. confirm compares it with the model's avatar and either calls back or
 * starts the social login. A social player can also have the picture fetched anew.
 */
#include "social/UserInfoChangPhoto.h"

#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"

using engine::Button;
using engine::Sprite;

namespace {

// Above the player card.
constexpr int kZOrder = 11;
constexpr engine::Size kRowSize{800, 200};
// Where the heads stand in a row, as parts of its width.
constexpr std::array kSlots{0.175f, 0.5f, 0.825f};

bool isSocialPlayer() {
    return gameModel().userType == USER_FACEBOOK;
}

// The lobby takes the answer and binds the account.
void startSocialLogin() {
    PlatformHelper::sdkDoForVoid_C("facebook_login");
}

// The name matters: showMark finds the two marks by it.
void addMark(Button* choice, std::string_view name, std::string_view picture, int z) {
    auto* mark = choice->addChild(engine::make<Sprite>(picture), z);
    mark->setName(name);
    mark->setPosition(choice->size().center());
}

Button* makeAvatarButton(int id) {
    const std::string picture = fmt::format("Common/Avater_{}.png", id);
    // One picture serves all three button states, so the chosen head, which is disabled, looks no
    // different apart from its mark.
    auto* choice = engine::make<Button>(picture, picture, picture);
    choice->setTag(id);
    choice->setName(fmt::format("Button_{}", id));
    addMark(choice, "Image_select_flag", "Common/select_flag.png", 0);
    addMark(choice, "Image_select_en", "Common/select.png", 1);
    return choice;
}

// Exactly one of the two marks shows at a time.
void showMark(Button* choice, bool chosen) {
    choice->child("Image_select_flag")->setVisible(!chosen);
    choice->child("Image_select_en")->setVisible(chosen);
}

void onFacebookRefreshImgResponse(const Json::Value&) {
    PlatformHelper::showToast("Refresh Successfully. Reboot the game.");
}

}  // namespace

UserInfoChangPhoto::UserInfoChangPhoto() : Popup("userInfo/SelectLayerNew.csb", {.springsOpen = false}) {
    closeOnTap();
    onTap("Button_ok", [this] { confirm(); });

    Button* fbButton = button("Button_fb");
    fbButton->setTitle(tr(isSocialPlayer() ? "refresh" : "facebook_login"));
    ::onTap(fbButton, [this] { isSocialPlayer() ? onRefreshHeadReq() : startSocialLogin(); });

    // The tag is read at the tap, so the button selects whatever avatar id it then carries.
    headFbButton_->onClick([this] { onSelectedChick(headFbButton_->tag()); });
    if (isSocialPlayer()) {
        GameModel::loadHeadImage(headFbButton_->child<Sprite>("Image_head"), AVATAR_SOCIAL_PICTURE,
                                 gameModel().uid);
    }

    // Has to run before the first selection, which goes through every entry of avatarButtons_;
    // they are null until now.
    initview();
    onSelectedChick(gameModel().avatar);
}

UserInfoChangPhoto* UserInfoChangPhoto::startUser() {
    return openOnScene<UserInfoChangPhoto>(kZOrder);
}

void UserInfoChangPhoto::initview() {
    auto* list = widget<engine::ListView>("ListView_1");
    Node* row = nullptr;
    for (int id = 0; id < kAvatarCount; ++id) {
        // Three heads fill a row, so ids 0 to 8 make three rows and id 9 starts a fourth. The row
        // pointer is set at slot 0, before its first use.
        const size_t slot = id % kSlots.size();
        if (slot == 0) row = list->append(engine::make<engine::Panel>(kRowSize));
        Button* choice = row->addChild(makeAvatarButton(id));
        // In a row 800 wide the heads stand at 140, 400 and 660.
        choice->setPosition({kSlots[slot] * kRowSize.width, kRowSize.height / 2});
        choice->onClick([this, id] { onSelectedChick(id); });
        avatarButtons_[id] = choice;
    }
}

void UserInfoChangPhoto::onSelectedChick(int avatarId) {
    selectedAvatar_ = avatarId;
    for (Button* choice : avatarButtons_) {
        // The chosen head takes no more taps until another is selected. An id that matches no
        // built-in head leaves them all enabled.
        choice->setEnabled(choice->tag() != avatarId);
        showMark(choice, choice->tag() == avatarId);
    }
    showMark(headFbButton_, avatarId == AVATAR_SOCIAL_PICTURE);
}

// Confirming the current avatar does nothing. A player without a social login who picks that
// picture is sent to log in, and the callback is not run.
void UserInfoChangPhoto::confirm() {
    if (selectedAvatar_ == gameModel().avatar) return;
    if (selectedAvatar_ == AVATAR_SOCIAL_PICTURE && !isSocialPlayer()) {
        startSocialLogin();
    } else if (callBack_) {
        callBack_(selectedAvatar_);
    }
}

void UserInfoChangPhoto::onRefreshHeadReq() {
    api::post(
        "FacebookRefreshImg", json::object({{"avatar_url", gameModel().avatarUrl}}),
        {.owner = this, .spinner = true, .result = api::Result::Any, .apply = onFacebookRefreshImgResponse},
        [this](const Json::Value&) { onRefreshHead(); });
}

void UserInfoChangPhoto::onRefreshHead() {
    // The avatar id and uid are the same as in the constructor's load, so a reload has to be
    // forced to show the new picture.
    GameModel::loadHeadImage(headFbButton_->child<Sprite>("Image_head"), AVATAR_SOCIAL_PICTURE,
                             gameModel().uid,
                             /*forceReload=*/1);
}
