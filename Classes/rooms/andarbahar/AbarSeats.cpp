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

// The seat's money is not shown at this table, only the bets on each side.
void AbarRoom::showPlayer(int view) {
    Seat& shown = seat(view);
    shown.showPlayer(view == kOwnView ? "ClassicGame/Game/game_frame_vip"
                                      : "ClassicGame/Game/game_frame2_vip");
    for (const int side : {ABAR_SIDE_BAHAR, ABAR_SIDE_ANDAR}) {
        betLabel(view, side)->setVisible(true);
        betLabel(view, side)->child<Label>("Text_bet")->setString("");
    }
    if (view == kOwnView) {
        shown.frame()->setScale(isSeated() ? kSeatedScale : 1);
        shown.part("Text_name")->setVisible(!isSeated());
        shown.part("Image_namebg")->setVisible(!isSeated());
    }
    offerMarkers();
}

// A seated player's chat bubble stays through a new round; only an empty seat loses it.
void AbarRoom::hideOther(int view) {
    Seat& cleared = seat(view);
    Node* bubble = cleared.node()->descendant("Image_chat_bg");
    const bool talking = bubble->isVisible();
    cleared.hideMarks();
    bubble->setVisible(talking && !cleared.isEmpty());
    for (const int side : {ABAR_SIDE_BAHAR, ABAR_SIDE_ANDAR}) {
        betLabel(view, side)->child<Label>("Text_bet")->setString("");
        if (cleared.isEmpty()) betLabel(view, side)->setVisible(false);
    }
    offerMarkers();
}

void AbarRoom::applyBalance(int view, Message message) {
    updateSeatMoney(view, json::findMoney(message, "money"));
}

// The player's own balance only while the player sits there: view 0 may show another player.
void AbarRoom::updateSeatMoney(int view, std::optional<std::int64_t> money) {
    if (!money) return;
    seat(view).set("money", *money);
    if (isOwnView(view)) refreshMyNode(money);
}

void AbarRoom::onPlayerSitChick(int view) {
    const std::int64_t chips = gameModel().money;
    if (chips < minimumChips_ || chips < minimumBet_) return openChipsLess();
    sendSitReq(SwitchChairViewID(view));
}

void AbarRoom::handler_server_table_info_uc(Message info) {
    const bool sameRound = goesOnWithTheRound(info);
    resetDataAndView();
    // A limit that the state leaves out stays as the server last gave it.
    json::update(minimumChips_, info, "min_money");
    json::update(minimumBet_, info, "minimum_bet");
    json::update(maximumBet_, info, "maximun_bet");
    json::update(maximumPayout_, info, "maximun_payout");
    resetStakes();
    readTableInfo(info);
    zid_ = json::getInt(info, "zid");

    roundState_ = json::getInt(info, "round_state");
    if (tableState_ == TABLE_PLAYING) {
        jokerCard_ = json::findInt(info, "joker_card");
        if (jokerCard_) setCardCallBack(*jokerCard_, ABAR_SIDE_JOKER);
        // A card that cannot be read is none, and the cards after it keep their sides.
        if (roundState_ == ABAR_ROUND_SECOND) {
            const Json::Value& cards = json::getArray(info, "hole_cards");
            for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
                if (const auto card = json::findIntAt(cards, i))
                    setCardCallBack(*card, i % 2 == 0 ? ABAR_SIDE_BAHAR : ABAR_SIDE_ANDAR);
            }
        }
    }
    seatPlayers(info, true, sameRound);
}

// The round is told by its joker; one that is back at an earlier betting round is another.
bool AbarRoom::goesOnWithTheRound(Message info) const {
    const auto round = json::findInt(info, "round_state");
    return tableState_ == TABLE_PLAYING && json::findInt(info, "state") == TABLE_PLAYING &&
           json::findInt(info, "joker_card") == jokerCard_ && round && *round >= roundState_;
}

void AbarRoom::restoreOwnSeat(Message player, bool fromTableState) {
    refreshMyNode(json::findMoney(player, "money"));
    if (fromTableState) json::update(gameModel().piggyMoney, player, "piggy_money");
    SeatedRoom::restoreOwnSeat(player, fromTableState);
}

// The record is the view's already, so that a seat still in the round is not shaded as packed.
void AbarRoom::restoreSeat(int view, Message player, bool) {
    if (tableState_ == TABLE_PLAYING && json::getInt(player, "betting") == 1) {
        // Only a seat that the state says is still to bet gets the clock: not one that says nothing.
        const auto isBet = json::findSeat(player, "is_bet");
        const char* key = isBet ? betStateKey(*isBet) : nullptr;
        setOpationState(view, key ? tr(key) : std::string(), true);
        if (isBet == 0) setOpationSeatidId(seatOf(player));
    }
    showPlayer(view);
    onMoveBetActionEnd(view);
}

void AbarRoom::onOwnStandup(int view, Message standup) {
    updateSeatMoney(view, json::findMoney(standup, "money"));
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
    gameEndData_ = Json::Value();
    endSitters_.clear();
    jokerCard_.reset();
    for (Sprite* image : {deckImage_, jokerPile_, baharPile_, andarPile_}) image->setVisible(false);
    for (Sprite* side : {baharPile_, andarPile_}) {
        side->child("Panel_1")->setVisible(false);
        side->child("Image_cardside")->setVisible(false);
    }
    jokerPile_->child("Image_cardside")->setVisible(false);
    resetStakes();
}
