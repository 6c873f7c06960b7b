/*
 * Lists the player's earlier messages with their replies and sends new ones. The constructor
 * schedules a single fetch, whose records are appended in the order received. A sent message comes
 * back from the server as a record and goes in at the top. Both paths build their rows in
 * createItem, so old and new messages look alike.
 */
#include "social/FeedbackLayer.h"

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "social/ListRow.h"

namespace {

constexpr float kFetchDelay = 0.8f;
constexpr float kPlaceholderSize = 35;
constexpr float kRowHeight = 222;
constexpr int kTextWidth = 68;
// The "status" of a record that has a reply.
constexpr int kAnswered = 1;

}  // namespace

FeedbackLayer::FeedbackLayer() : Popup("Feedback/FeedbackLayer.csb", {.backKeyClicks = true}) {
    closeOnTap();
    onTap("Button_ok", [this] { btnCallback(); });
    inputBox_->setPlaceholderSize(kPlaceholderSize);

    gameModel().backNt = 0;
    events::postRedPoint(RED_POINT_FEEDBACK);
    after(kFetchDelay, [this] { getMessageReq(); });
}

void FeedbackLayer::getMessageReq() {
    api::post("FeedbackList", {}, {.owner = this, .spinner = true},
              [this](const Json::Value& result) { initList(json::getArray(result, "feedback")); });
}

void FeedbackLayer::initList(const Json::Value& records) {
    for (const Json::Value& record : records) createItem(record, true);
}

void FeedbackLayer::createItem(const Json::Value& record, bool append) {
    auto* row = makeListRow("Feedback/FeedbackNode.csb", {listView_->size().width, kRowHeight});
    const auto show = [row](std::string_view name, const std::string& text) {
        row->descendant<engine::Label>(name)->setString(text);
    };
    show("Text_src", Utils::parseName(kTextWidth, json::getString(record, "content")));
    show("Text_data", Utils::getMessageTimeFormat(json::getInt(record, "create_time")));

    // The reply and its time are read only here; for any other status those labels have no text
    // set.
    if (json::getInt(record, "status") == kAnswered) {
        show("Text_src_rep", Utils::parseName(kTextWidth, json::getString(record, "reply")));
        show("Text_data_rep", Utils::getMessageTimeFormat(json::getInt(record, "update_time")));
    } else {
        showUnanswered(row);
    }
    // Inserting at itemCount() puts the row after the last one, at 3 when there are three rows;
    // inserting at 0 moves the others down.
    listView_->insert(row, append ? listView_->itemCount() : 0);
}

// The message moves down into the room that its answer would take.
void FeedbackLayer::showUnanswered(engine::Node* row) {
    for (const char* name : {"Image_rep", "Image_line"}) row->descendant(name)->setVisible(false);
    // The line is hidden by now, but its position still marks the middle of the row. Only y is
    // changed, so each part keeps its column.
    const float middle = row->descendant("Image_line")->position().y;
    for (const char* name : {"Image_src", "Text_src", "Text_data"}) {
        engine::Node* part = row->descendant(name);
        part->setPosition({part->position().x, middle});
    }
}

void FeedbackLayer::btnCallback() {
    // Only an entirely empty box is refused; a text of spaces is sent.
    if (inputBox_->text().empty()) {
        PlatformHelper::showToast("can not send null");
        return;
    }
    // The text has to be handed over before the box is cleared. Clearing does not wait for the
    // answer.
    submitContent(inputBox_->text());
    inputBox_->setText("");
}

void FeedbackLayer::submitContent(const std::string& text) {
    debugLog("FeedbackLayer text:{}", text);
    api::post("Feedback", json::object({{"content", text}}), {.owner = this, .spinner = true},
              [this](const Json::Value& record) { onFeedbackResponse(record); });
}

void FeedbackLayer::onFeedbackResponse(const Json::Value& record) {
    createItem(record, false);
    // The new row is the first one, so a list that was scrolled down has to jump back to show it.
    listView_->jumpToStart();
    PlatformHelper::showToast("Send success.");
}
