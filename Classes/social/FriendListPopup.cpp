/*
 * Takes the player's friends from the model's cache or from the server and turns them into rows.
 * Both routes end in buildView, which passes each friend with a readable uid to the subclass's
 * addFriend. The subclass decides whether that friend gets a row through appendRow and what its
 * button does. Rows refer to friends_ by index, so it must not be reordered or shortened while
 * they are shown.
 */
#include "social/FriendListPopup.h"

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "net/Api.h"
#include "social/ListRow.h"
#include "ui/Head.h"

using engine::Label;

namespace {

constexpr float kRowHeight = 170;
constexpr int kNameWidth = 7;
constexpr engine::Color kOfflineColor{191, 191, 191};

void showFriend(engine::Node* row, const Json::Value& player) {
    showHead(row, avatarOf(player), json::getInt(player, "fuid"), json::getInt(player, "vip_card"));
    const bool online = json::getInt(player, "online") != 0;
    const auto show = [&](std::string_view name, const std::string& text) {
        auto* label = row->descendant<Label>(name);
        label->setString(text);
        // Only offline friends are recoloured; the others keep the colour from the layout.
        if (!online) label->setTextColor(kOfflineColor);
    };
    show("Text_name", Utils::parseName(kNameWidth, json::getString(player, "name")));
    show("Text_chips", GameModel::moneyAutoShowAll(json::getMoney(player, "money")));
    show("Text_state", tr(online ? "online" : "offline"));
}

}  // namespace

FriendListPopup::FriendListPopup(std::string_view layout, std::string_view holder,
                                 const PopupOptions& options)
    : Popup(layout, options),
      friendRows_(widget(holder)->child<engine::ListView>("ListView_1")),
      emptyTip_(widget(holder)->child<Label>("Text_tip")) {}

void FriendListPopup::showFriends(float fetchDelay, bool cacheIsStale) {
    // An empty cache counts as none, so a player without friends causes a request at each opening.
    if (cacheIsStale || gameModel().friendsList.empty()) {
        after(fetchDelay, [this] { getFriendList(); });
        return;
    }
    friends_ = json::elements(gameModel().friendsList);
    buildView();
}

// A list that comes after the pop-up has closed changes nothing, not even the cache.
void FriendListPopup::getFriendList() {
    api::post("FriendsList", {},
              {.owner = this, .spinner = true, .lateRefusalToast = true, .result = api::Result::Any},
              [this](const Json::Value& list) { onFriendsListResponse(list); });
}

void FriendListPopup::onFriendsListResponse(const Json::Value& list) {
    // The model is filled first and then copied, so the cache and the rows share one order.
    gameModel().friendsList = json::elements(list);
    friends_ = gameModel().friendsList;
    buildView();
}

// A friend without a readable uid names nobody to show, chat with or invite.
void FriendListPopup::buildView() {
    friendRows_->removeAllItems();
    bool anybody = false;
    // The index counts elements of friends_, not rows. If friend 1 has no uid, the second row can
    // show friend 2 and then carries tag 2.
    for (int index = 0; index < static_cast<int>(friends_.size()); ++index) {
        const auto uid = json::findInt(friends_[index], "fuid");
        if (!uid) continue;
        anybody = true;
        addFriend(index, *uid);
    }
    // A list of nobody is an empty one; friends whom a list leaves out are still friends.
    emptyTip_->setVisible(!anybody);
}

engine::Panel* FriendListPopup::appendRow(int index) {
    auto* row = makeListRow("Friend/FriendListNode.csb", {friendRows_->size().width, kRowHeight}, index);
    showFriend(row, json::at(friends_, index));
    return friendRows_->append(row);
}
