/*
 * Carries the social side of a table: chat, profile cards, invitations, gifts, tips, and the notes
 * for experience and the piggy bank. Taps and panel callbacks mostly end in a request to the
 * server, while the functions that show a result are there for the room's message handlers to
 * call. Seats are checked for being empty before their records are used, because a record outlives
 * its player's stay. Experience, board counts and the piggy total live in the game model, and the
 * notes are drawn from the change in them.
 */
#include <array>

#include "Utils/Format.h"
#include "Utils/Saturating.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/common/RoomBase.h"
#include "rooms/common/RoomGiftlayer.h"
#include "social/FriendInviteLayer.h"
#include "social/UserInfo.h"

using namespace engine;

namespace {

constexpr int kTipperNameWidth = 7;
constexpr size_t kLongestThanks = 187;
constexpr std::array kThanksKeys{"tip_no_loss",  "tip_thanks_two", "tip_thanks_three", "tip_better_cards",
                                 "tip_buy_nice", "tip_no_help",    "tip_thanks_one"};

}  // namespace

void RoomBase::showSystemTip(std::string_view text) {
    showSystemLine(panelTip_->child<Sprite>("Image_system_chat_bg"), text, look_.systemLineShift);
}

void RoomBase::openChat() {
    Sound::playChickEffect();
    chat_->setChatLayerVisible(true);
}

void RoomBase::onChatlayerSendTextCallback(int type, const std::string& text) {
    if (type == RoomChatlayer::kText) return send(CLIENT_CHAT_REQ, json::object({{"text", text}}));
    // The panel hands over a face number as text, so it is turned back into a number here. An
    // empty string sends nothing.
    if (!text.empty()) send(CLIENT_FACE_REQ, json::object({{"faceid", json::toInt(text)}}));
}

void RoomBase::recordChat(Message message, int avatar, int face) {
    T_ChatRecord record;
    record.uid = json::getInt(message, "uid");
    record.name = Utils::parseName(look_.chatNameWidth, json::getString(message, "name"));
    record.vipCard = json::getInt(message, "vip_card");
    record.avatar = avatar;
    record.faceid = face;
    // A negative face marks a text line. With a face of 0 or more the text stays empty, even if
    // the message has one.
    if (face < 0) record.text = json::getString(message, "text");
    chat_->refreshChatView(record);
}

void RoomBase::onPlayerNodeChick(int view) {
    debugLog("onPlayerNodeChick:{} {}", view, "Image_frame");
    const Seat& tapped = seat(view);
    // The record of an emptied seat still names its last player, whose card would open without
    // this check.
    if (tapped.isEmpty()) return;
    if (isMine(tapped.record())) {
        UserInfo::startUser(true, true);
        return;
    }
    UserInfo* card = UserInfo::startUser(false, false);
    card->setOtherCallBackFunction([](int code, Message player) { changeFriendship(code, player); });
    const auto uid = tapped.uid();
    // Without a readable uid the player is shown as no friend.
    card->setOtherInfo(tapped.record(), uid && gameModel().isFriend(*uid));
}

void RoomBase::onPlayerNullChick(int view) {
    debugLog("onPlayerNodeChick:{} {}", view, "Image_null");
    Json::Value seated = json::array();
    for (const Seat& each : seats_) {
        // Leaves out emptied seats, whose records still hold a uid, and players whose uid cannot
        // be read.
        if (const auto uid = each.uid(); uid && !each.isEmpty()) seated.append(*uid);
    }
    FriendInviteLayer::startInviteFriend()->setData(json::object({
        {"invite_uid", gameModel().uid},
        {"invite_game_tid", tid_},
        {"invite_game_number", tableNumber_},
        {"invite_game_mode", roomId_},
        {"invite_game_boot", invitationBoot()},
        {"invite_game_vid", vid_},
        {"table_uid", seated},
    }));
}

void RoomBase::RefreshRedPointRoom(const Notification& notification) {
    if (notification.text && json::toInt(*notification.text) == RED_POINT_FRIEND) onFriendDataRoom();
}

void RoomBase::onFriendDataRoom() {
    // One entry marked 1 is enough to show the red mark; with an empty map it is hidden.
    const bool unread =
        std::ranges::any_of(gameModel().messageTipMap, [](const auto& mark) { return mark.second == 1; });
    panelBtn_->child("Button_friend/Image_red")->setVisible(unread);
}

void RoomBase::onGiftBtnChick(int view) {
    if (seat(view).isEmpty()) return;
    RoomGiftlayer* picker = RoomGiftlayer::startRoomGiftlayer();
    picker->setCallBack(
        [this](int target, int giftId, bool toAll) { onGiftBtnCallBack(target, giftId, toAll); });
    picker->setPlayerViewid(view);
}

// The seat may have emptied while the picker was open.
void RoomBase::onGiftBtnCallBack(int view, int giftId, bool toAll) {
    if (!seat(view).isEmpty()) sendGiftReq(view, giftId, toAll);
}

void RoomBase::showBigFaceNew(Vec2 from, const Sitter& to, int giftId) {
    // The player is looked up twice: here, so that no gift sets off toward somebody who has left,
    // and again on landing, because he may leave or his view may change during the flight. The
    // callback holds a copy of the sitter, since the reference may be gone by then.
    if (!whereIs(to)) return;
    fx::flyGift(panelTip_, {giftId, from, following(to), look_.giftScale}, [this, to, giftId] {
        if (const auto view = whereIs(to)) seat(*view).showGift(giftId);
    });
}

void RoomBase::thankForTip(Message tip) {
    const std::string name = Utils::parseName(kTipperNameWidth, json::getString(tip, "name"));
    // The player's own tip gets one of several thanks at random; another player's tip gets the
    // same fixed line each time.
    if (isMine(tip)) return showThanksMsg(name);
    showSystemTip(formatText(tr("tip_thanks_one"), name));
}

void RoomBase::showThanksMsg(const std::string& name) {
    // The seven keys have the indices 0 to 6, so the upper bound is the size less one.
    const char* key = kThanksKeys[Utils::Random(0, kThanksKeys.size() - 1)];
    // The cut comes after formatting, so that the name and the translated text count toward the
    // limit together.
    showSystemTip(cutToBytes(formatText(tr(key), name), kLongestThanks));
}

void RoomBase::tipFollowBetAction(Vec2 from, int tipMoney) {
    fx::flyTip(panelTip_, from, tipButton_->position() + Vec2{55, 0}, tipMoney, look_.tip);
}

void RoomBase::showExpAdd(int addExp, std::optional<int> newExp) {
    fx::showExpNote(panelTip_->child("Image_level_up_bg"), addExp);
    if (newExp) takeExp(*newExp);
}

void RoomBase::showExpAddTo(int addExp, Message ownRecord) {
    const auto exp = json::findInt(ownRecord, "exp");
    // An own record with 1200 and a gain of 5 gives 1205, held at the type's limit instead of
    // overflowing. A record without "exp" passes no total on, and the note still shows the gain.
    showExpAdd(addExp, exp ? std::optional(saturatingAdd(*exp, addExp)) : std::nullopt);
}

void RoomBase::takeExp(int newExp) {
    for (Seat& each : seats_) {
        if (isMine(each.record())) each.set("exp", newExp);
    }
    auto& model = gameModel();
    // The exchange stores the new experience and hands back the old, so both levels can be
    // compared after a single write. A level that stays the same or falls shows nothing.
    const int oldLevel = GameModel::getLevel(std::exchange(model.exp, newExp));
    if (const int level = GameModel::getLevel(newExp); level > oldLevel) model.showLevelup(level, this);
}

void RoomBase::takeOwnCounts(Message player) {
    json::update(gameModel().totalBoard, player, "total_board");
    json::update(gameModel().totalWin, player, "total_win");
}

void RoomBase::updatePiggy(std::optional<int> total) {
    int& saved = gameModel().piggyMoney;
    // With 500 saved and a total of 620, the exchange stores 620 and returns 500, and the gain
    // shown is 120.
    if (total && *total > saved) onPiggyAction(saturatingSub(*total, std::exchange(saved, *total)));
}

void RoomBase::onPiggyAction(int amount) {
    // Only the glow depends on the piggy being open; updatePiggy has stored the total by now.
    if (gameModel().piggyOpen != 0) fx::glowPiggy(panelBtn_->child("Button_piggy"), amount, look_.piggyGlow);
}
