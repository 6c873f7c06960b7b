/*
 * Runs the friends screen: a list of friends to chat with or look up, and a second tab with a
 * search box and recommended players. A picked friend, a recommended player and a searched id all
 * go through getUserInfo, which opens a profile card. Adding or removing somebody on that card
 * comes back through onAddFirendTipCallback and changes the rows in place. The tags of the two
 * lists differ: a recommended row carries the player's uid, a friend row carries an index into
 * friends_.
 */
#include "social/FriendLayer.h"

#include <charconv>

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "broadcast/LabaModel.h"
#include "net/Api.h"
#include "social/ChatLayer.h"
#include "social/ListRow.h"
#include "social/UserInfo.h"
#include "ui/Head.h"

namespace {

constexpr char kRefreshStampKey[] = "friend_refresh_ts";
constexpr int kCacheSeconds = 300;
constexpr float kFetchDelay = 0.8f;
constexpr engine::Size kRecommendedSize{290, 350};
constexpr int kRecommendedNameWidth = 4;
// With no more than this many recommended players left, others are asked for.
constexpr int kFewRecommended = 2;
constexpr float kPlaceholderSize = 35;

bool isAtTable() {
    return gameModel().gameId != GAME_NONE;
}

int timeStamp() {
    return static_cast<int>(Utils::getCurrentTime());
}

// The number that the text begins with; 0 when there is none or it is too large for an id.
int leadingId(std::string_view text) {
    int id = 0;
    // from_chars stops at the first character that is no digit, so "123abc" gives 123. It skips no
    // spaces, so " 12" leaves id at 0, and "-5" is read as -5 and raised to 0 below.
    std::from_chars(text.data(), text.data() + text.size(), id);
    return std::max(id, 0);
}

}  // namespace

FriendLayer::FriendLayer() : FriendListPopup("Friend/FriendLayer.csb", "Panel_all") {
    closeOnTap("Panel_1");
    closeOnTap();
    setUpFriendTab();
    setUpAddTab();
    selectTab(true);
    // The friend tab has been selected just before, so hiding this button leaves no way to the
    // other panel.
    if (isAtTable()) addTabButton_->setVisible(false);
}

void FriendLayer::init() {
    // A private chat clears its friend's entry in the tip map and then sends this event, so the
    // dots change without the rows being built again.
    observe(events::kRefreshMessageRedPoint, [this] { updateMsgRedPoint(); });
    // With a stamp of 1000 the cache still serves at 1300, where the age is exactly 300, and is
    // stale at 1301. Without a saved stamp the fallback 0 makes the age so large that the friends
    // are fetched.
    const auto cacheAge = Utils::getCurrentTime() - Utils::getCommonCount(kRefreshStampKey, 0);
    showFriends(kFetchDelay, cacheAge > kCacheSeconds);
}

void FriendLayer::setUpFriendTab() {
    allTabButton_->setName("all_buddy");
    ::onTap(allTabButton_, [this] {
        if (gameModel().friendsList.empty()) {
            getFriendList();
        } else {
            buildView();
        }
        selectTab(true);
    });

    auto* mute = widget<engine::CheckBox>("CheckBox_ignore_invite");
    mute->setSelected(LabaModel::areInvitesMuted());
    mute->onToggle([this](bool muted) { onCheckboxCallback(muted); });
}

void FriendLayer::setUpAddTab() {
    addTabButton_->setName("add_buddy");
    ::onTap(addTabButton_, [this] {
        getRecommendedReq();
        selectTab(false);
    });

    onTap("Button_search", [this] { search(); });
    onTap("Button_refresh", [this] { getRecommendedReq(); });
    searchBox_->setPlaceholderSize(kPlaceholderSize);
    // The tag holds the uid, so a tap needs no lookup in recommended_.
    recommendRows_->onSelect([this](int index) { getUserInfo(recommendRows_->item(index)->tag()); });
}

// The selected tab is the disabled one.
void FriendLayer::selectTab(bool friendTab) {
    allTabButton_->setEnabled(!friendTab);
    addTabButton_->setEnabled(friendTab);
    allPanel_->setVisible(friendTab);
    addPanel_->setVisible(!friendTab);
}

void FriendLayer::onCheckboxCallback(bool muted) {
    // The setting is saved as a number: the time of muting, or 0 once invitations are allowed
    // again.
    const int stamp = muted ? timeStamp() : 0;
    Utils::setCommonCount(LabaModel::kInvitesMutedKey, stamp);
    debugLog("FriendLayer onCheckboxCallback curTstamps:{}", stamp);
}

void FriendLayer::addFriend(int index, int uid) {
    // Building a row also records the friendship in the model, where onUserInfoResponse looks it
    // up to tell the card whether the player is a friend.
    gameModel().setIsFriend(uid, 1);
    engine::Panel* row = appendRow(index);
    // At a table a tap on the row does nothing, while its chat button still works.
    if (!isAtTable()) row->onClick([this, uid] { getUserInfo(uid); });

    auto* chat = row->descendant<engine::Button>("Button_chat");
    chat->setTitle(tr("chat"));
    chat->onClick([uid] { ChatLayer::startChat(uid, false); });

    Node* dot = chat->child("Image_red");
    dot->setVisible(gameModel().getMessageTipMap(uid) != 0);
    // A rebuilt list overwrites the entry, so the uid leads to the dot of the new row.
    redPoints_[uid] = dot;
}

// Only this screen's own fetches start the five minutes of the cache.
void FriendLayer::onFriendsListResponse(const Json::Value& list) {
    FriendListPopup::onFriendsListResponse(list);
    Utils::setCommonCount(kRefreshStampKey, timeStamp());
}

void FriendLayer::updateMsgRedPoint() {
    for (const auto& [uid, dot] : redPoints_) {
        // The pointer is weak and becomes null when the row's node is gone.
        if (dot) dot->setVisible(gameModel().getMessageTipMap(uid) != 0);
    }
}

void FriendLayer::getRecommendedReq() {
    api::post("FriendsReferred", {},
              {.owner = this, .spinner = true, .lateRefusalToast = true, .result = api::Result::Any},
              [this](const Json::Value& players) { onFriendsReferredResponse(json::elements(players)); });
}

void FriendLayer::onFriendsReferredResponse(const Json::Value& players) {
    // An empty answer leaves the present recommendations on screen.
    if (!players.empty()) refreshRecommendedView(players);
}

// A player without a readable uid names nobody to look up. The rows follow `recommended_` one to one.
void FriendLayer::refreshRecommendedView(const Json::Value& players) {
    recommendRows_->removeAllItems();
    recommended_.clear();
    // Filtering comes before any row is made, so both sides count alike: if only players 0 and 2
    // have a uid, they become elements 0 and 1 and rows 0 and 1. onFriendsAddResponse removes by
    // that shared index.
    for (const Json::Value& player : players) {
        if (json::findInt(player, "fuid")) recommended_.push_back(player);
    }
    for (const Json::Value& player : recommended_) {
        const int uid = json::getInt(player, "fuid");
        auto* row = recommendRows_->append(makeListRow("Friend/FriendSearchNode.csb", kRecommendedSize, uid));
        row->descendant<engine::Label>("Text_name")
            ->setString(Utils::parseName(kRecommendedNameWidth, json::getString(player, "name")));
        showHead(row, avatarOf(player), uid, json::getInt(player, "vip_card"));
    }
}

int FriendLayer::getJsonValueIndexByUid(int uid) const {
    const auto found = std::ranges::find(
        recommended_, uid, [](const Json::Value& player) { return json::getInt(player, "fuid"); });
    return found == recommended_.end() ? -1 : static_cast<int>(found - recommended_.begin());
}

void FriendLayer::search() {
    if (!searchBox_->text().empty()) getUserInfo(leadingId(searchBox_->text()));
}

void FriendLayer::getUserInfo(int uid) {
    // The player's own card opens without a request and gets no callback for adding or removing.
    if (uid == gameModel().uid) {
        stepAsideFor(UserInfo::startUser(true, false));
        return;
    }
    api::post("UserInfo", json::object({{"find_uid", uid}}),
              {.owner = this, .spinner = true, .lateRefusalToast = true},
              [this](const Json::Value& player) { onUserInfoResponse(player); });
}

void FriendLayer::onUserInfoResponse(const Json::Value& player) {
    UserInfo* card = UserInfo::startUser(false, false);
    stepAsideFor(card);
    // The card keeps this callback and may outlast the screen, hence the weak reference. Both
    // callbacks are in place before setOtherInfo fills the card.
    card->setOtherCallBackFunction([self = engine::Weak(this)](int code, const Json::Value& shown) {
        if (self) self->onAddFirendTipCallback(code, shown);
    });
    card->setOtherInfo(player, gameModel().isFriend(json::getInt(player, "find_uid")));
}

// The dialog is larger than the card, so its title and close button would frame the card. It leaves the
// card alone over its backdrop, as over any other screen, and comes back as the card closes.
void FriendLayer::stepAsideFor(UserInfo* card) {
    board_->setVisible(false);
    card->setCloseCallBack([self = engine::Weak(this)] {
        if (self) self->board_->setVisible(true);
    });
}

void FriendLayer::onAddFirendTipCallback(int code, const Json::Value& player) {
    changeFriendship(code, player, this, [this, code](int uid) {
        // Any code other than USERINFO_ADD_FRIEND is handled as a removal.
        if (code == USERINFO_ADD_FRIEND) {
            onFriendsAddResponse(uid);
        } else {
            onFriendsDelResponse(uid);
        }
    });
}

void FriendLayer::onFriendsAddResponse(int uid) {
    // A player found by search may not be among the recommended; the index is then -1 and no row
    // goes. Otherwise the element and the row have to go together, or later indexes would point to
    // the wrong player.
    if (const int index = getJsonValueIndexByUid(uid); index >= 0) {
        recommended_.erase(recommended_.begin() + index);
        recommendRows_->removeItem(index);
    }
    // Three remaining rows are enough; at two, a new set is requested, which replaces the whole
    // list unless it is empty.
    if (recommendRows_->itemCount() <= kFewRecommended) getRecommendedReq();
}

// The friend stays in `friends_`, so that the other rows keep their tags.
void FriendLayer::onFriendsDelResponse(int uid) {
    redPoints_.erase(uid);
    // Going backwards, a removal shifts only rows that have been visited already.
    for (int position = friendRows_->itemCount() - 1; position >= 0; --position) {
        const Json::Value& player = json::at(friends_, friendRows_->item(position)->tag());
        if (json::getInt(player, "fuid") == uid) friendRows_->removeItem(position);
    }
}
