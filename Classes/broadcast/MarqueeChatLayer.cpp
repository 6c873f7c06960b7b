/*
 * Fills the loudspeaker panel with the price of a line and the welcome line when it is built, and
 * with the channel's lines whenever updateMsg runs. A scene's panel is found again by its node
 * name, so a hidden one is reused with its lines.
 */
#include "broadcast/MarqueeChatLayer.h"

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "broadcast/LabaModel.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr char kNodeName[] = "MarqueeChatLayer";
constexpr size_t kLongestPriceLine = 127;

}  // namespace

MarqueeChatLayer::MarqueeChatLayer() : ChatWindow("chat_all", 0) {
    setName(kNodeName);
    const std::string price = GameModel::moneyAutoShowAll(gameModel().bigHornMoney);
    engine::Label* priceLine = label("Text_3");
    priceLine->setString(cutToBytes(formatText(tr("chat_cost_tip"), price), kLongestPriceLine));
    priceLine->setVisible(true);
    refreshChatView(LabaModel::getInstance()->systemMsg.toChatRecord());
}

MarqueeChatLayer* MarqueeChatLayer::getInstance() {
    const engine::Scene* scene = engine::runningScene();
    auto* panel = scene ? scene->findChild<MarqueeChatLayer>(kNodeName) : nullptr;
    return panel ? panel : openOnScene<MarqueeChatLayer>(0);
}

void MarqueeChatLayer::close() {
    // The ticker observes this and shows a waiting line at once.
    engine::notify(events::kShowLastMessage);
    setChatLayerVisible(false);
}

void MarqueeChatLayer::buildSystemMsg() {
    const LabaModel& channel = *LabaModel::getInstance();
    // The count starts at 0, so the first call also adds the lines that were queued before the
    // panel existed.
    if (shownCount_ >= channel.messageCount) return;
    // Once the queue is full, positions in it no longer follow the count: only the newest line is new.
    const int size = static_cast<int>(channel.messages.size());
    // With 70 of 73 lines shown, positions 70 to 72 are added. With 80 of 81 shown and 75 queued,
    // the loop starts at 74 and adds one.
    for (int i = std::min(shownCount_, size - 1); i < size; ++i) {
        refreshChatView(channel.messages[i].toChatRecord());
    }
    shownCount_ = channel.messageCount;
}

bool MarqueeChatLayer::send(const std::string& text) {
    // The price is compared with the known balance but not deducted here.
    const bool affordable = gameModel().money >= gameModel().bigHornMoney;
    if (affordable) {
        LabaModel::getInstance()->sendLaba(text);
    } else {
        PlatformHelper::showToast(tr("not_enough_chips"));
    }
    return affordable;
}
