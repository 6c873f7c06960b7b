#include "Utils/Format.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/andarbahar/AbarRoom.h"

using namespace engine;

namespace {

constexpr float kSeatedScale = 1.2f;

// The text that a table state gives a seat for what it has done in this betting round.
const char* betStateKey(int isBet) {
    switch (isBet) {
        case 0: return "andar_bahar_betting";
        case ABAR_SIDE_BAHAR: return "bahar_button";
        case ABAR_SIDE_ANDAR: return "andar_button";
        case 3: return "andar_bahar_skip";
        default: return nullptr;
    }
}

}  // namespace

void AbarRoom::showPlayer(int view) {
    Seat& shown = seat(view);
    shown.showPlayer(view == kOwnView ? "ClassicGame/Game/game_frame_vip"
                                      : "ClassicGame/Game/game_frame2_vip");
    for (const int side : {ABAR_SIDE_BAHAR, ABAR_SIDE_ANDAR}) {
        betLabel(view, side)->setVisible(true);
        betLabel(view, side)->child<Label>("Text_bet")->setString("");
    }
    if (view != kOwnView) return;
    shown.frame()->setScale(isSeated() ? kSeatedScale : 1);
    shown.part("Text_name")->setVisible(!isSeated());
    shown.part("Image_namebg")->setVisible(!isSeated());
    refreshMarkers();
}

void AbarRoom::hideOther(int view) {
    Seat& cleared = seat(view);
    cleared.hideMarks();
    for (const int side : {ABAR_SIDE_BAHAR, ABAR_SIDE_ANDAR}) {
        betLabel(view, side)->child<Label>("Text_bet")->setString("");
        if (cleared.isEmpty()) betLabel(view, side)->setVisible(false);
    }
    refreshMarkers();
}

// Every seat carries the marker, taken or not; a player's frame lies above it.
void AbarRoom::showSitBtn() {
    for (Seat& each : seats()) {
        each.node()->child("Image_sit")->setVisible(true);
        each.node()->child("Image_null")->setVisible(false);
    }
}

void AbarRoom::hideSitBtn() {
    for (Seat& each : seats()) {
        each.node()->child("Image_sit")->setVisible(false);
        each.node()->child("Image_null")->setVisible(true);
    }
}

void AbarRoom::refreshMarkers() {
    if (isSeated()) return hideSitBtn();
    showSitBtn();
}

void AbarRoom::applyBalance(int view, Message message) {
    updateSeatMoney(view, json::getMoney(message, "money"));
}

// The player's own balance only while the player sits there.
void AbarRoom::updateSeatMoney(int view, std::int64_t money) {
    seat(view).set("money", money);
    if (view == kOwnView && isSeated()) refreshMyNode(money);
}

void AbarRoom::takeOwnSeat(int seatId) {
    mySeatId_ = seatId;
    if (seatId >= 0) anchorSeatId_ = seatId;
    gameModel().seatId = mySeatId_;
}

void AbarRoom::onSitTap(int view) {
    if (gameModel().money < minimumChips_ || gameModel().money < minimumBet_) {
        return;
    }
    sendSitReq((view + std::max(anchorSeatId_, 0)) % kSeatCount);
}

void AbarRoom::onChipsLesslayerCallback(int code) {
    debugLog("onChipsLesslayerCallback {}.", code);
    sendChangeTableReq();
}

void AbarRoom::handler_server_table_info_uc(Message info) {
    resetDataAndView();
    hideAllPlayers();

    minimumChips_ = json::getInt(info, "min_money");
    minimumBet_ = json::getInt(info, "minimum_bet");
    maximumBet_ = json::getInt(info, "maximun_bet");
    maximumPayout_ = json::getInt(info, "maximun_payout");
    resetStakes();
    readTableInfo(info);
    zid_ = json::getInt(info, "zid");
    takeOwnSeat(json::getInt(info, "seatid"));

    roundState_ = json::getInt(info, "round_state");
    if (tableState_ == TABLE_PLAYING) {
        jokerCard_ = json::getInt(info, "joker_card");
        setCardCallBack(jokerCard_, ABAR_SIDE_JOKER);
        if (roundState_ == ABAR_ROUND_SECOND) {
            const std::vector<int> cards = json::getInts(info, "hole_cards");
            for (size_t i = 0; i < cards.size(); ++i)
                setCardCallBack(cards[i], i % 2 == 0 ? ABAR_SIDE_BAHAR : ABAR_SIDE_ANDAR);
        }
    }
    for (Message player : json::getArray(info, "players")) {
        if (!isMine(player)) continue;
        gameModel().piggyMoney = json::getInt(player, "piggy_money");
    }
    for (Message player : json::getArray(info, "players")) restorePlayer(player);
    refreshMarkers();
}

void AbarRoom::handler_server_sit_bc(Message message) {
    hideAllOpationTimer();
    hideAllPlayers();
    takeOwnSeat(json::getInt(message, "seatid"));
    for (Message player : json::getArray(message, "players")) restorePlayer(player);
    // The markers follow the seat just taken or lost, whoever is drawn at view 0.
    refreshMarkers();
}

void AbarRoom::restorePlayer(Message player) {
    if (!player.isObject()) return;
    const auto view = viewOf(player);
    if (isMine(player)) {
        refreshMyNode(json::getMoney(player, "money"));
        if (json::getInt(player, "betting") != 0) {
            hideWaitNext();
        } else {
            showWaitNext();
        }
        chatButton_->setEnabled(true);
        tipButton_->setVisible(true);
    }
    if (!view) return;
    const int seatId = json::getInt(player, "seatid");
    if (tableState_ == TABLE_PLAYING && json::getInt(player, "betting") == 1) {
        const int isBet = json::getInt(player, "is_bet");
        const char* key = betStateKey(isBet);
        seat(*view).setRecord(player);
        setOpationState(*view, key ? tr(key) : std::string(), true);
        if (isBet == 0) setOpationSeatidId(seatId);
    }
    seat(*view).setRecord(player);
    showPlayer(*view);
    onMoveBetActionEnd(*view);
}

void AbarRoom::handler_server_standup_bc(Message message) {
    debugLog("handler server standup bc.");
    const auto view = viewOf(message);
    if (isMine(message)) {
        if (view) updateSeatMoney(*view, json::getMoney(message, "money"));
        const int leftSeat = json::getInt(message, "seatid");
        mySeatId_ = -1;
        if (leftSeat >= 0 && leftSeat < kSeatCount) anchorSeatId_ = leftSeat;
        gameModel().seatId = -1;
        chatButton_->setEnabled(false);
        tipButton_->setVisible(false);
        showWaitNext();
    } else if (view) {
        showSystemTip(formatText(tr("poker_player_standup"), seat(*view).name()));
    }
    if (view) hidePalyer(*view);
    refreshMarkers();
}

void AbarRoom::showWaitNext() {
    panelTip_->child("Image_my_money_bg")->setVisible(false);
    if (isSeated()) seat(kOwnView).frame()->setVisible(true);
    panelTip_->child("Image_wait_next")->setVisible(true);
    panelTip_->child<Label>("Image_wait_next/Text_1")
        ->setString(tr(isSeated() ? "wait_for_next_round" : "sit_table_msg"));
}

void AbarRoom::hideWaitNext() {
    panelTip_->child("Image_my_money_bg")->setVisible(isSeated());
    panelTip_->child("Image_wait_next")->setVisible(false);
}

void AbarRoom::resetDataAndView() {
    hideWaitNext();
    hideAllOpationTimer();
    totalBetText_->setString("");
    hideMyBtn();
    for (int view = 0; view < kSeatCount; ++view) {
        for (const char* key : {"see", "betting", "status"}) seat(view).set(key, 0);
        hideOther(view);
    }
    tableState_ = TABLE_WAITING;
    roundState_ = ABAR_ROUND_NONE;
    roundSeatIds_ = Json::Value();
    gameEndData_ = Json::Value();
    jokerCard_ = 0;
    for (Sprite* image : {deckImage_, jokerPile_, baharPile_, andarPile_}) image->setVisible(false);
    for (Sprite* side : {baharPile_, andarPile_}) {
        side->child("Panel_1")->setVisible(false);
        side->child("Image_cardside")->setVisible(false);
    }
    jokerPile_->child("Image_cardside")->setVisible(false);
    resetStakes();
}
