/*
 * Shows one friend's messages from the model and hands what the player types to the broadcast
 * channel.
 */
#include "social/ChatLayer.h"

#include "app/GameModel.h"
#include "app/Sound.h"
#include "broadcast/LabaModel.h"

namespace {

constexpr float kRowTopMargin = 30;

}  // namespace

ChatLayer::ChatLayer(int buddyUid) : ChatWindow("chat", kRowTopMargin), buddyUid_(buddyUid) {}

void ChatLayer::close() {
    Sound::playChickEffect();
    ChatWindow::close();
}

bool ChatLayer::send(const std::string& text) {
    LabaModel::getInstance()->sendUserChatData(buddyUid_, text);
    return true;
}

void ChatLayer::buildMsg() {
    gameModel().setMessageTipMap(buddyUid_, 0);
    engine::notify(events::kRefreshMessageRedPoint);
    events::postRedPoint(RED_POINT_FRIEND);

    const auto lines = gameModel().getMessageByUid(buddyUid_);
    // Once 5 lines are shown, lower_bound(5) starts at the first key not below 5, so the keys must
    // run from 0 without gaps.
    for (auto line = lines.lower_bound(shownCount_); line != lines.end(); ++line)
        refreshChatView(line->second);
    shownCount_ = static_cast<int>(lines.size());
}
