/*
 * Keeps the seats of the table in step with the server's sit, stand and money messages. A handler
 * checks the side with sideOf, changes the seat's record, and then has showPlayer or hidePalyer
 * draw the seat. The own seat lives in mySideId_, where -1 means none; it decides between sit
 * buttons and empty-seat pictures, so it has to change before a seat is redrawn. Money goes to the
 * seat concerned and, for the own player, also to the balance and the chips on offer.
 */
#include "Utils/Saturating.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/Sound.h"
#include "rooms/redblack/RedBlackRoom.h"

using namespace engine;

// Sides run from 0 to kSideCount - 1. The -1 of somebody without a seat gives nullopt like any
// other outside number, so callers test the result before they index a seat with it.
std::optional<int> RedBlackRoom::sideOf(int side) {
    if (side < 0 || side >= kSideCount) return std::nullopt;
    return side;
}

std::optional<int> RedBlackRoom::areaOf(int area) {
    if (area < 0 || area >= kAreaCount) return std::nullopt;
    return area;
}

void RedBlackRoom::showPlayer(int side) {
    // The money is read from the seat's record, so the record must be filled before this is
    // called.
    Seat& place = seat(side);
    place.showPlayer("RBGame/Game/game_frame_vip");
    place.showMoney(json::getMoney(place.record(), "money"));
    showSignsForOwnPlace();
}

// The chips that the player has on the table stay there, as chips of somebody without a seat.
void RedBlackRoom::hidePalyer(int side) {
    seat(side).node()->child("Image_null")->setVisible(true);
    seat(side).frame()->setVisible(false);
    hideOther(side);
    seat(side).clearRecord();
    for (int area = 0; area < kAreaCount; ++area) {
        // The exchange leaves 0 behind, so hiding the same side twice does not add its bets to
        // departedBets_ twice.
        departedBets_ = saturatingAdd(departedBets_, std::exchange(seatAreaBets_[side][area], 0));
        ChipList& seated = chipSprites_[side][area];
        ChipList& seatless = chipSprites_[kSeatlessSlot][area];
        // The sprites only change lists and are not moved on the table. The seat's list is cleared
        // afterwards so that no sprite is held by both.
        seatless.insert(seatless.end(), seated.begin(), seated.end());
        seated.clear();
    }
    // Comes last because it sets Image_null on every seat: when the own player has no seat, the
    // picture shown above is hidden again and Image_sit takes its place.
    showSignsForOwnPlace();
}

void RedBlackRoom::hideOther(int side) {
    for (const char* name : {"Image_chatBg", "Image_viphead", "Image_gift", "Image_effect"}) {
        seat(side).part(name)->setVisible(false);
    }
}

void RedBlackRoom::drawSeat(int side) {
    if (!seat(side).isEmpty()) return showPlayer(side);
    seat(side).node()->child("Image_null")->setVisible(true);
    seat(side).frame()->setVisible(false);
    hideOther(side);
    showSignsForOwnPlace();
}

void RedBlackRoom::showSitBtn() {
    for (Seat& place : seats()) {
        // Taken seats get the sign as well; a press on one of them is dropped in onSitChick.
        place.node()->child("Image_sit")->setVisible(true);
        place.node()->child("Image_null")->setVisible(false);
    }
}

void RedBlackRoom::hideSitBtn() {
    for (Seat& place : seats()) {
        place.node()->child("Image_sit")->setVisible(false);
        place.node()->child("Image_null")->setVisible(true);
    }
}

// A player without a seat is offered one; a seated player may invite friends to the empty ones.
void RedBlackRoom::showSignsForOwnPlace() {
    if (mySideId_ < 0) return showSitBtn();
    hideSitBtn();
}

void RedBlackRoom::showHeadBlink(int side) {
    Node* effect = seat(side).frame()->findChild("Image_effect");
    if (effect) {
        // Without this, a second call during the effect would leave two sequences turning and
        // hiding the same picture.
        effect->stopAllActions();
        effect->run(
            act::sequence(act::delay(3), act::show(), act::repeat(act::rotateBy(1, 360), 3), act::hide()));
    }
    Node* head = seat(side).frame()->findChild("Image_head");
    if (!head) return;
    std::vector<Action> pulses;
    // Six steps of half a second make 3 seconds, the same as the delay before Image_effect
    // appears. The last scale is 1.0, so the head ends at its plain size.
    for (const float scale : {1.1f, 1.0f, 1.2f, 1.0f, 1.1f, 1.0f})
        pulses.push_back(act::scaleTo(0.5f, scale));
    head->run(act::sequence(std::move(pulses)));
}

void RedBlackRoom::onSitChick(int side) {
    debugLog("onPlayerNullChick:{} {}", side, "Image_sit");
    if (!seat(side).isEmpty()) return;
    Sound::playChickEffect();
    sendSitReq(side);
}

// A side that the table does not have counts as none.
void RedBlackRoom::setMySide(int side) {
    mySideId_ = sideOf(side).value_or(-1);
    // The model holds a copy of the own side, so mySideId_ should change through this method alone
    // to keep the two equal.
    gameModel().seatId = mySideId_;
}

void RedBlackRoom::takeMyRecord(Message record) {
    myRecord_ = record;
    // A message without a side leaves the own one as it was. The line below then writes the
    // checked value back, so a side outside the table stands as -1 in the record too.
    if (const auto side = json::findSeat(record, "side_id")) setMySide(*side);
    myRecord_["side_id"] = mySideId_;
}

// Fills in the money that a message leaves out, so that the seat does not lose an amount already
// known. An entry that brings its own money, or is no object, comes back unchanged.
Json::Value RedBlackRoom::withKnownMoney(Message entry, Message before) const {
    Json::Value record = entry;
    if (!record.isObject() || json::findMoney(entry, "money")) return record;
    if (isMine(entry)) {
        record["money"] = Json::Int64{gameModel().money};
    } else if (const auto known = json::findMoney(before, "money");
               known && json::findInt(before, "uid") == json::findInt(entry, "uid")) {
        // Reached only when the uid in the old record equals the new one; otherwise a newcomer
        // would be shown with the money of whoever sat there before.
        record["money"] = Json::Int64{*known};
    }
    return record;
}

void RedBlackRoom::handler_server_sit_succ_bc(Message message) {
    debugLog("handler_server_sit_succ_bc");
    const auto side = sideOf(seatOf(message, "side_id"));
    // Done before the side is checked, so the own record is taken even from a message whose side
    // the table does not have.
    if (isMine(message)) {
        takeMyRecord(message);
    }
    if (!side) return;
    // A copy, because setRecord replaces the record while the old values are still needed to fill
    // the gaps.
    const Json::Value before = seat(*side).record();
    seat(*side).setRecord(withKnownMoney(message, before));
    seat(*side).keepKnown(before, false);
    showPlayer(*side);
}

void RedBlackRoom::handler_server_stand_succ_bc(Message message) {
    debugLog("handler_server_stand_succ_bc");
    const auto side = sideOf(seatOf(message, "side_id"));
    if (!side) return;
    if (isMine(message)) {
        myRecord_["side_id"] = -1;
        // Must precede hidePalyer, which ends by choosing the signs from mySideId_; in the other
        // order the sit buttons would stay hidden.
        setMySide(-1);
    }
    hidePalyer(*side);
}

// The chips on offer follow the balance only as far as the chosen one is affordable.
void RedBlackRoom::refreshMyNode(std::optional<std::int64_t> money) {
    if (!money) return;
    gameModel().money = *money;
    myMoneyText_->setString(GameModel::moneyAutoShowAll(*money));
    // With no chip chosen the offer is built by getBets(0). With a chosen chip of 500 and a
    // balance of 300 it is built by getBets(1). With a balance of 600 and a last value of 1000
    // only the button states are set, and if the last value is affordable too, nothing is done.
    if (betIndex_ < 0) return getBets(0);
    if (betValues_[betIndex_] > *money) return getBets(1);
    if (betValues_.back() > *money) setBetBtnState();
}

void RedBlackRoom::updatePlayerMoney(int side, std::optional<std::int64_t> money) {
    if (!money) return;
    // Stands before the range check so that side -1 still refreshes the own balance while the own
    // player has no seat.
    if (side == mySideId_) refreshMyNode(money);
    if (!sideOf(side)) return;
    seat(side).set("money", *money);
    seat(side).showMoney(*money);
}

void RedBlackRoom::updatePlayerMoney(Message entry) {
    const int side = seatOf(entry, "side_id");
    const auto money = json::findMoney(entry, "money");
    if (sideOf(side)) return updatePlayerMoney(side, money);
    // Somebody without a seat has no place where money is shown, so only the own entry matters
    // here.
    if (isMine(entry)) refreshMyNode(money);
}

void RedBlackRoom::resetBetInfos() {
    // These sums belong together, since hidePalyer moves amounts from seatAreaBets_ to
    // departedBets_. The chip sprites are not touched.
    myAreaBets_ = {};
    areaTotals_ = {};
    seatAreaBets_ = {};
    departedBets_ = 0;
}
