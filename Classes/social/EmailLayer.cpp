/*
 * Fetches the player's mails after a short delay and lays them out as list rows, one for each
 * element of messages_. The callbacks of a row hold its index into messages_, so that array must
 * keep its order while the rows exist. A tap unfolds the full text as an extra list item right
 * below the tapped row, and at most one such page is open at a time. A claim goes to the server,
 * and its answer updates the model, the button and the stored status.
 */
#include "social/EmailLayer.h"

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "net/Api.h"
#include "social/ListRow.h"

using engine::Button;
using engine::Label;
using engine::TouchPhase;

namespace {

constexpr float kFetchDelay = 0.8f;
constexpr float kRowHeight = 170;
constexpr int kPreviewWidth = 25;

constexpr float kPageFontSize = 32;
constexpr float kPageTextWidth = 1132;
constexpr float kPageMargin = 40;
constexpr engine::Color kPageInk{175, 21, 14};

// The paper grows with a long text.
engine::Sprite* makePage(const std::string& text, float width) {
    auto* writing = engine::make<Label>(
        text, engine::TextStyle{.size = kPageFontSize, .color = kPageInk, .align = engine::Align::Center});
    // The wrap width decides how many lines the text takes, so it must be set before the height is
    // read below.
    writing->setWrapWidth(kPageTextWidth);

    auto* page = engine::make<engine::Sprite>("Message/page.png");
    page->setInsets({kPageMargin, kPageMargin, kPageMargin, kPageMargin});
    // A text 200 high needs 200 + 2 * 40 = 280; the page takes that or its own height, whichever
    // is larger.
    page->setSize({width, std::max(page->size().height, writing->size().height + 2 * kPageMargin)});
    page->addChild(writing)->setPosition(page->size().center());
    return page;
}

void showClaimed(Button* claimButton) {
    claimButton->setEnabled(false);
    claimButton->setTitle(tr("had_be_get"));
}

void onGetMessageMoneyResponse(const Json::Value& result) {
    if (json::update(gameModel().money, result, "money")) engine::notify(events::kRefreshMyInfo);
}

}  // namespace

EmailLayer::EmailLayer() : Popup("Message/MessageLayer.csb", {.backKeyClicks = true}) {
    button("Button_1")->onTouch([this](TouchPhase phase) {
        if (phase != TouchPhase::Began) return;
        Sound::playChickEffect();
        close();
    });
    // Cleared before the event goes out, so that a handler which reads the count finds 0.
    gameModel().msgNt = 0;
    events::postRedPoint(RED_POINT_MAIL);
    // With any other value nothing is fetched, so the list stays empty and initLisi never sets the
    // empty-list text.
    if (gameModel().messageOpen == 1) after(kFetchDelay, [this] { getEmailReq(); });
}

void EmailLayer::getEmailReq() {
    api::post("MessageList", {}, {.owner = this, .spinner = true},
              [this](const Json::Value& result) { initLisi(json::getArray(result, "msgs")); });
}

void EmailLayer::initLisi(const Json::Value& mails) {
    messages_ = mails;
    noMessageText_->setVisible(mails.empty());
    for (int index = 0; index < static_cast<int>(mails.size()); ++index) appendMail(index, mails[index]);
}

void EmailLayer::appendMail(int index, const Json::Value& mail) {
    auto* row = makeListRow("Message/MessageNode.csb", {listView_->size().width, kRowHeight}, index);
    row->onTouch([this, index](TouchPhase phase) { selectedItemEvent(index, phase); });
    row->descendant<Label>("Text_title")->setString(json::getString(mail, "title"));
    row->descendant<Label>("Text_src")
        ->setString(Utils::parseName(kPreviewWidth, json::getString(mail, "content")));
    row->descendant<Label>("Text_data")->setString(Utils::getMessageTimeFormat(json::getInt(mail, "date")));

    auto* claim = row->descendant<Button>("Button_1");
    switch (json::getInt(mail, "status")) {
        case MAIL_CLAIMABLE:
            claim->setTitle(tr("get"));
            claim->onClick([this, claim, index] { btnMessageChickCallBack(claim, index); });
            break;
        case MAIL_CLAIMED: showClaimed(claim); break;
        default: claim->setVisible(false);
    }
    listView_->append(row);
}

void EmailLayer::selectedItemEvent(int index, TouchPhase phase) {
    if (phase == TouchPhase::Began) debugLog("select child start index = {}", index);
    if (phase != TouchPhase::Ended) return;
    debugLog("select child end index = {}", index);
    createItem(index + 1, json::getString(json::at(messages_, index), "content"));
}

// The position is compared before removeItem1 resets it, so a second tap on the same mail only
// folds its page. The old page must go before the new one comes in: with a page at position 1,
// mail 3 stands at 4, and only after the removal does it stand at 3, with its own page due at 4.
void EmailLayer::createItem(int position, const std::string& text) {
    const bool wasShown = expandedIndex_ == position;
    removeItem1();
    if (wasShown) return;
    expandedIndex_ = position;
    listView_->insert(makePage(text, listView_->size().width), position);
}

void EmailLayer::removeItem1() {
    // With no page open this passes -1, which removeItem has to tolerate.
    listView_->removeItem(std::exchange(expandedIndex_, -1));
}

// A mail without a readable id names none to claim.
void EmailLayer::btnMessageChickCallBack(Button* claimButton, int index) {
    if (index < 0 || index >= static_cast<int>(messages_.size())) return;
    const auto mid = json::findInt(messages_[index], "mid");
    if (!mid) return;
    api::post("GetMessageMoney", json::object({{"mid", *mid}}),
              {.owner = this, .spinner = true, .apply = onGetMessageMoneyResponse},
              [this, claimButton, index](const Json::Value& result) {
                  GameModel::showMoneyAdd(json::getMoney(result, "give_money"), this);
                  showClaimed(claimButton);
                  // The bound is checked again because writing past the end of a JsonCpp array
                  // would silently lengthen it.
                  if (index < static_cast<int>(messages_.size())) messages_[index]["status"] = MAIL_CLAIMED;
              });
}
