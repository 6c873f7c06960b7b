/*
 * Fills a player's card either from the game model or from a record handed in, and sends changes
 * of name and picture to the server. The constructor decides what may be edited and fills the
 * player's own card; another player's stays blank until setOtherInfo. Both changes go through
 * postChange, which updates the model first, then the card if it is still open, then tells the
 * other screens. Friendship is not changed here: the tap is passed to the callback of whoever
 * opened the card.
 */
#include "social/UserInfo.h"

#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "social/UserInfoChangPhoto.h"
#include "ui/Head.h"

namespace {

constexpr int kZOrder = 10;
// Compared with the length in bytes: two Latin letters are too short, while a single Hindi letter
// of three UTF-8 bytes passes.
constexpr size_t kMinNameBytes = 3;
constexpr int kWeekCard = 1;
constexpr int kMonthCard = 2;

void onModifyImageResponse(const Json::Value& result) {
    // The answer carries the id as images_id; it is wrapped as an avatar field so that avatarOf
    // can be used as for a player record.
    gameModel().avatar = avatarOf(json::object({{"avatar", json::get(result, "images_id")}}));
    PlatformHelper::showToast("Modify Successfully");
}

void onModifyNameResponse(const Json::Value& result) {
    gameModel().name = json::getString(result, "name");
    PlatformHelper::showToast(tr("changed_success"));
}

}  // namespace

UserInfo::UserInfo(bool isSelf, bool fromRoom)
    : Popup("userInfo/UserInfoLayer.csb", {.backKeyClicks = true}) {
    closeOnTap("Button_1");
    onTap("Button_photo", [this] { choosePhoto(); });
    onTap("Button_name", [this] { rename(); });
    ::onTap(addFriendButton_, [this] { toggleFriendship(); });

    const bool editable = isSelf && !fromRoom;
    // A Facebook player in the lobby may change the picture but not the name; at a table neither
    // can be changed.
    const bool renamable = editable && gameModel().userType != USER_FACEBOOK;
    button("Button_photo")->setVisible(editable);
    button("Button_name")->setVisible(renamable);
    nameBox_->setEnabled(renamable);
    addFriendButton_->setVisible(!isSelf);
    if (isSelf) showOwnInfo();
}

UserInfo* UserInfo::startUser(bool isSelf, bool fromRoom) {
    return openOnScene<UserInfo>(kZOrder, isSelf, fromRoom);
}

void UserInfo::showOwnInfo() {
    const GameModel& model = gameModel();
    nameBox_->setText(model.name);
    label("Text_user_id")->setString(fmt::format("{}: {}", tr("user_id"), model.uid));
    showFigures(model.money, model.totalBoard, model.totalWin, model.exp);
    showMembership(model.vipCard);
    RefreshInfo();
}

void UserInfo::setOtherInfo(const Json::Value& player, bool isFriend) {
    // Kept because toggleFriendship later hands the whole record to the callback; before this call
    // it would hand over an empty one.
    otherInfo_ = player;
    isFriend_ = isFriend;
    nameBox_->setText(json::getString(player, "name"));
    nameBox_->setEnabled(false);
    label("Text_user_id")->setVisible(false);
    showFigures(json::getMoney(player, "money"), json::getInt(player, "total_board"),
                json::getInt(player, "total_win"), json::getInt(player, "exp"));
    showMembership(json::getInt(player, "vip_card"));
    GameModel::loadHeadImage(headImage_, avatarOf(player), playerIdOf(player));
    addFriendButton_->setTitle(tr(isFriend ? "del_buddy" : "add_buddy"));
}

// Each figure has two labels, the second named after the first: Text_chips takes the caption and
// Text_chips_num the number.
void UserInfo::showFigures(std::int64_t money, int hands, int handsWon, int exp) {
    const auto show = [this](const std::string& name, std::string_view key, std::int64_t figure) {
        label(name)->setString(tr(key) + ":");
        label(name + "_num")->setString(GameModel::moneyShowAll(figure, 1));
    };
    show("Text_chips", "user_chips", money);
    show("Text_hands", "hands_total", hands);
    show("Text_hands_win", "hands_Win", handsWon);
    label("Text_level")->setString(fmt::format("{}: {}", tr("level"), GameModel::getLevel(exp)));
}

void UserInfo::showMembership(int vipCard) {
    showMembershipBadge(sprite("Image_viphead"), vipCard);
    engine::Sprite* card = sprite("Image_vipcard");
    card->setVisible(vipCard == kWeekCard || vipCard == kMonthCard);
    // Without a week or month card this still sets the month picture, but the sprite is hidden by
    // then.
    card->setPicture(vipCard == kWeekCard ? "VipCard/weekbg.png" : "VipCard/monthbg.png");
}

void UserInfo::RefreshInfo() {
    GameModel::loadHeadImage(headImage_, gameModel().avatar, gameModel().uid);
}

void UserInfo::choosePhoto() {
    // The chooser is a separate pop-up that can outlast this card, so its callback holds only a
    // weak reference.
    UserInfoChangPhoto::startUser()->setCallBakcFunction([self = engine::Weak(this)](int avatarId) {
        if (self) self->onPhotoCallback(avatarId);
    });
}

void UserInfo::onPhotoCallback(int avatarId) {
    postChange("ModifyImage", json::object({{"images_id", avatarId}}), true, onModifyImageResponse);
}

void UserInfo::rename() {
    const std::string& name = nameBox_->text();
    // The unchanged name is tested first, so the later checks see only a name that differs from
    // the model's.
    if (name == gameModel().name) {
        PlatformHelper::showToast(tr("same_name_tip"));
    } else if (name.empty()) {
        PlatformHelper::showToast(tr("name_not_empty"));
    } else if (name.size() < kMinNameBytes) {
        PlatformHelper::showToast(tr("new_name_too_short"));
    } else {
        saveName(name);
    }
}

void UserInfo::saveName(const std::string& name) {
    postChange("ModifyName", json::object({{"name", name}}), false, onModifyNameResponse);
}

// The plain function pointer carries no state of the card, which lets the result be stored after
// the card is gone.
void UserInfo::postChange(const std::string& action, const Json::Value& parameters, bool spinner,
                          void (*store)(const Json::Value&)) {
    api::post(action, parameters, {.spinner = spinner},
              [self = engine::Weak(this), store](const Json::Value& result) {
                  // Must precede RefreshInfo, which loads the head from the model, and the notice
                  // to screens that show the player's data.
                  store(result);
                  if (self) self->RefreshInfo();
                  engine::notify(events::kRefreshMyInfo);
              });
}

void UserInfo::close() {
    // Runs while the card is still whole, before the base class closes it.
    if (closeCallBack_) closeCallBack_();
    Popup::close();
}

void UserInfo::toggleFriendship() {
    // The code asks for the opposite of the present state. isFriend_ stays as it is, since the
    // card closes right after; the close callback therefore runs second.
    if (otherCallBack_) otherCallBack_(isFriend_ ? USERINFO_REMOVE_FRIEND : USERINFO_ADD_FRIEND, otherInfo_);
    close();
}
