/*
 * Builds the room's popups: a strip of past results, a summary of the round's winners, the menu
 * and the rules. The strip's setData() goes through the same refresh() that adds a single result,
 * so both keep to one limit and one "new" mark. The summary is looked up again by its slot, so it
 * can be closed without a pointer to it.
 */
#include "rooms/redblack/RBRoomPopups.h"

#include <fmt/core.h>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/redblack/RedBlackCommand.h"

using namespace engine;

namespace {

constexpr Size kMarker{75, 80};
constexpr std::string_view kCountdown = "updateTime";
constexpr int kWinnerNameWidth = 7;

}  // namespace

RBRoomHistoryLayer::RBRoomHistoryLayer()
    : Screen("RBGame/Game/HistoryLayer.csb"), list_(widget<ListView>("Image_bg/ListView_1")) {}

void RBRoomHistoryLayer::setData(const Json::Value& history) {
    list_->removeAllItems();
    const int count = static_cast<int>(json::elements(history).size());
    int index = 0;
    for (const Json::Value& entry : json::elements(history)) refresh(entry, ++index == count);
}

void RBRoomHistoryLayer::refresh(const Json::Value& entry, bool isNew) {
    // A marker shows the areas that the result names; one that names none is no result to show.
    const std::vector<int> areas = json::toSeats(entry);
    if (areas.empty()) return;
    list_->setTouchable(true);
    // Only one marker may be called new, so the one that was last loses its mark before the next
    // is appended.
    if (list_->itemCount() > 0 && isNew) {
        Node* last = list_->children().back();
        if (Node* mark = last->findChild("HistoryNode/Image_result/Image_new")) mark->setVisible(false);
    }
    // Makes room first: with 50 markers the oldest, at the front, goes, and the append below
    // brings the strip back to 50.
    if (list_->itemCount() > kMostMarkers - 1) list_->removeItem(0);

    auto* item = list_->append(make<Panel>(kMarker));
    Node* marker = item->addChild(loadLayout("RBGame/Game/HistoryNode.csb"));
    marker->setPosition(kMarker.center());
    marker->setName("HistoryNode");
    auto* result = marker->child<Sprite>("Image_result");
    result->child("Image_new")->setVisible(isNew);
    // Areas 2 and 1 give the black picture with the dot, area 0 alone the red one without.
    result->child("Image_point")->setVisible(areas.size() == 2);
    result->setPicture(areas.front() != RB_AREA_RED ? "RBGame/Game/black_result.png"
                                                    : "RBGame/Game/red_result.png");
    list_->jumpToEnd();
}

RBRoomSummaryLayer::RBRoomSummaryLayer() : PoppingPopup("RBGame/SummaryLayer/SummaryLayer.csb") {
    label("Text_1")->setString(tr("rb_summary"));
    label("Text_mySelf")->setString(tr("rb_myself") + ":");
    closeOnTap("Button_back");
    for (int row = 1; row <= kShownRows; ++row) widget(fmt::format("Image_{}", row))->setVisible(false);
    schedule(kCountdown, 1, [this](float) { updateTime(); });
}

void RBRoomSummaryLayer::stopRBRoomSummaryLayer() {
    // When no summary is open the cast gives null and nothing happens.
    if (auto* open = dynamic_cast<RBRoomSummaryLayer*>(kSlot.find())) open->removeSelf();
}

void RBRoomSummaryLayer::setData(const Json::Value& winners, std::int64_t myPrize) {
    winners_ = winners;
    label("Text_mySelf_money")->setString(GameModel::moneyAutoShowAll(myPrize));
    const Json::Value& rows = json::elements(winners);
    for (int row = 0; row < kShownRows; ++row) {
        Node* line = widget(fmt::format("Image_{}", row + 1));
        line->setVisible(row < static_cast<int>(rows.size()));
        // Leaves before rows[row] is read, so two winners never lead to reading a third.
        if (!line->isVisible()) continue;
        const Json::Value& winner = rows[row];
        line->child<Label>("Text_name")
            ->setString(Utils::parseName(kWinnerNameWidth, json::getString(winner, "name")));
        line->child<Label>("Text_money")
            ->setString(GameModel::moneyAutoShowAll(json::getMoney(winner, "value")));
    }
}

void RBRoomSummaryLayer::removeSelf() {
    unschedule(kCountdown);
    removeFromParent();
}

void RBRoomSummaryLayer::updateTime() {
    // The count starts at 6, so the sixth tick closes the popup; setData() does not start it
    // again.
    if (--countdown_ > 0) return;
    removeSelf();
}

RBRoomBacklayer::RBRoomBacklayer()
    : RoomMenu("RBGame/BackLayer/BackLayer.csb", [] { RBRoomHelplayer::startRBRoomHelplayer(); }) {
    // Read once, while the menu is built; a seat taken or left later does not change the entry.
    addEntry("Button_standup", "stand_up", RB_BACK_STAND_UP)->setEnabled(gameModel().seatId != -1);
}

RBRoomHelplayer::RBRoomHelplayer() : PoppingPopup("RBGame/HelpLayer/helpLayer.csb") {
    label("Text_1")->setString(tr("rules"));
    closeOnTap("Button_back");
}
