/*
 * Seats the hold'em players, shows their cards and money, and rebuilds the table from the server's
 * full state. The state handler compares the message with what the table still holds, then resets,
 * reads the limits, seats the players and last lays out the community cards. Money passes through
 * updatePlayerMoney and refreshMyNode, which keep the seat records, the own stake and the shared
 * game model in step. Sitting down leads from a tapped seat through the buy-in pop-up to the sit
 * request.
 */
#include <fmt/core.h>

#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/texas/TexasPopups.h"
#include "rooms/texas/TexasRoom.h"

using namespace engine;

namespace {

constexpr int kHoleCards = 2;
constexpr int kCommunityCards = 5;
constexpr float kCommunityTurnStep = 0.1f;
constexpr int kSitVcode = 1;
constexpr const char* kCardHolders[] = {"Node_card", "Node_sho_card", "Node_other_card",
                                        "Node_other_show_card"};

// A status without a label gives null, and restoreSeat then leaves the seat's action text alone.
const char* statusKey(int status) {
    switch (status) {
        case SEAT_FOLDED: return "poker_fold";
        case SEAT_CHECKED: return "poker_check";
        case SEAT_CALLED: return "poker_call";
        case SEAT_RAISED: return "poker_raise";
        case SEAT_ALL_IN: return "poker_all_in";
        default: return nullptr;
    }
}

void hideIn(Node* parent, std::string_view name) {
    if (Node* node = parent->findChild(name)) node->setVisible(false);
}

}  // namespace

void TexasRoom::showPlayer(int view) {
    SeatedRoom::showPlayer(view);
    Seat& shown = seat(view);
    // The figure at a seat is the stake on the table, not the player's whole balance.
    shown.showMoney(json::getMoney(shown.record(), "stake"));
    // A seated player who is not betting in this hand gets no cards.
    if (!shown.isBetting()) return;
    shown.part("Node_card")->setVisible(true);
    shown.showCards("Node_card", kHoleCards);
}

void TexasRoom::hideOther(int view) {
    SeatedRoom::hideOther(view);
    Seat& cleared = seat(view);
    // The meter belongs to the own hand, so clearing another seat must not touch it.
    if (view == kOwnView) fx::resetMeter(meter_);
    for (const char* holder : kCardHolders) {
        Node* group = cleared.frame()->findChild(holder);
        // A frame need not have all four holders.
        if (!group) continue;
        group->setVisible(false);
        hideIn(group, "Image_cardtype");
        for (int index = 0; index < kHoleCards; ++index) {
            // The layout counts cards from 1, so index 0 is Image_card1.
            auto* card = group->child<Sprite>(fmt::format("Image_card{}", index + 1));
            card->stopAllActions();  // a turn still pending would show an old face in the next hand
            card->setPicture(kCardBackPicture);
            card->setVisible(false);
            hideIn(card, "Panel_1");
            hideIn(card, "Image_cardside");
        }
    }
}

void TexasRoom::restoreOwnSeat(Message player, bool fromTableState) {
    // A figure that the record leaves out arrives as an empty optional, and refreshMyNode keeps
    // the old one.
    refreshMyNode(json::findMoney(player, "money"), json::findMoney(player, "stake"));
    if (fromTableState) json::update(gameModel().piggyMoney, player, "piggy_money");
    SeatedRoom::restoreOwnSeat(player, fromTableState);
    // Relies on tableState_ already being the one of this message, so the table info must be read
    // before the players are seated.
    if (fromTableState && tableState_ == TABLE_PLAYING && json::getInt(player, "betting") == 1)
        showMyseeCards(json::get(player, "holes"));
}

// An own record that leaves the balance or the stake out keeps what the player had, for the frame, the
// buttons and the blinds, which read them from the record.
void TexasRoom::restoreSeat(int view, Message player, bool fromTableState) {
    if (isMine(player)) {
        // Each field is filled on its own: a record with a balance but no stake keeps its balance
        // and gets only myStake_.
        if (!json::findMoney(player, "money"))
            seat(view).set("money", static_cast<double>(gameModel().money));
        if (!json::findMoney(player, "stake")) seat(view).set("stake", static_cast<double>(myStake_));
    }
    if (const char* key = statusKey(json::getInt(player, "seat_status")))
        setOpationState(view, tr(key), true);
    SeatedRoom::restoreSeat(view, player, fromTableState);
}

void TexasRoom::onSeatsChanged(Message sit) {
    // The id is kept after the marker is drawn, because goesOnWithTheBetting compares the next
    // state's dealer with it.
    dealerSeatId_ = seatOf(sit, "dealer");
    setZhuang();
    // Drawing the seats anew has turned the own cards face down.
    restoreOwnFaces();
    // Between hands nobody is to act, so the current seat is read only while a hand is played.
    if (tableState_ == TABLE_PLAYING) setOpationSeatidId(seatOf(sit, "cur_seat"));
}

void TexasRoom::onOwnStandup(int view, Message standup) {
    updatePlayerMoney(view, json::findMoney(standup, "money"), json::findMoney(standup, "stake"));
}

// The buy-in divides by the big blind, so a seat waits for the table's limits.
void TexasRoom::onPlayerSitChick(int view) {
    debugLog("onPlayerNodeChick:{} {}", view, "Image_sit");
    if (!hasTableInfo_) return;
    // With a smallest buy-in of 2000, a balance of 1999 opens the offer of chips, while 2000 goes
    // on to the buy-in.
    if (gameModel().money < smallBuyin_) return openChipsLess();
    TexasBuylayer::startBuylayer(json::object({{"seatid", view},
                                               {"small_blind", smallBlind_},
                                               {"big_blind", bigBlind_},
                                               {"small_buyin", smallBuyin_},
                                               {"big_buyin", bigBuyin_}}))
        ->setCallBakcFunction(
            [this](int chosen, std::int64_t amount) { onBuylayerCallback(chosen, amount); });
}

// The pop-up hands back the view number it was given, which is turned into the server's chair only
// here. The amount is checked against the limit as it is now, since a table state may have changed
// it while the pop-up was open.
void TexasRoom::onBuylayerCallback(int view, std::int64_t amount) {
    if (amount < smallBuyin_) return openChipsLess();
    sendSitReq(SwitchChairViewID(view),
               json::object({{"stake", static_cast<double>(amount)}, {"vcode", kSitVcode}}));
}

void TexasRoom::handler_server_table_info_uc(Message info) {
    // Both answers depend on the state held so far, so they must be taken before the reset and the
    // reads below replace it.
    const bool folded = ownFold_;
    const bool sameBetting = goesOnWithTheBetting(info);
    resetDataAndView();
    readTableInfo(info);
    // A limit that the state leaves out stays as the server last gave it.
    json::update(potLimit_, info, "pot_limit");
    json::update(smallBlind_, info, "small_blind");
    json::update(bigBlind_, info, "big_blind");
    json::update(smallBuyin_, info, "small_buyin");
    json::update(bigBuyin_, info, "big_buyin");
    // From here on a tap on a free seat can open the buy-in.
    hasTableInfo_ = true;
    roundState_ = json::getInt(info, "round_state");
    json::update(minBet_, info, "min_bet");
    json::update(minRaise_, info, "min_raise");

    seatPlayers(info, true, sameBetting);
    // An earlier fold is put back only if the hand still goes on, which can be asked only once the
    // new records are seated.
    ownFold_ = folded && stillInTheHandLeft();
    // Counted from the records, so that the meter is right after a reconnect too.
    bettingCount_ = tableState_ == TABLE_PLAYING ? countBetting() : 0;
    dealerSeatId_ = seatOf(info, "dealer");
    setZhuang();
    json::update(totalBet_, info, "total_bet");
    setBetTotal(totalBet_);
    // Without a hand in play there are no community cards to lay out and no seat to act.
    if (tableState_ != TABLE_PLAYING) return;

    if (roundState_ > ROUND_HOLE) {
        communityNode_->setVisible(true);
        const Json::Value& cards = json::getArray(info, "community_cards");
        // An array longer than five is cut to the five places on the table.
        for (int index = 0; index < std::min<int>(cards.size(), kCommunityCards); ++index) {
            const int card = json::toInt(cards[index]);
            // Zero stands for no card. The array 5, 6, 7, 0, 0 shows three images, and the index,
            // not the number of cards found, picks the place.
            if (card == 0) continue;
            communityCards_.append(card);
            holeCards_.add_card(card, 1);
            Sprite* image = communityCard(index);
            image->setVisible(true);
            // The cards turn one after another: the first at once, the third after 0.2 seconds,
            // the fifth after 0.4. The image and the card are captured by value because the loop
            // is over by then.
            image->after(kCommunityTurnStep * index, [image, card] { onCardActionCallBack(image, card); });
        }
    }
    setOpationSeatidId(seatOf(info, "cur_seat"));
}

// A bet is the street's, so a state of the next street or the next hand carries none of the last. The hand
// is told by its dealer, and by the own hole cards if the state gives them: they are those the player holds.
bool TexasRoom::goesOnWithTheBetting(Message info) const {
    // Both sides must be in play: the table as held until now and the state that has just come.
    if (tableState_ != TABLE_PLAYING || json::findInt(info, "state") != TABLE_PLAYING) return false;
    // A move from the flop (2) to the turn (3) ends the betting even under the same dealer.
    if (json::findInt(info, "round_state") != roundState_ || json::findSeat(info, "dealer") != dealerSeatId_)
        return false;
    const std::vector<TexasCard>& held = holeCards_.ownCards;
    for (Message player : json::getArray(info, "players")) {
        // Without own hole cards in the message, the dealer and the street alone decide.
        if (!isMine(player) || !json::has(player, "holes")) continue;
        const Json::Value& holes = json::get(player, "holes");
        // Holding no cards while the state gives two means another hand. The check also keeps the
        // index below within the held cards.
        if (std::ssize(held) != kHoleCards) return false;
        for (int index = 0; index < kHoleCards; ++index) {
            // Cards are compared place by place, so the same two in swapped order count as another
            // hand.
            if (json::findIntAt(holes, index) != held[index].value) return false;
        }
    }
    return true;
}

int TexasRoom::countBetting() const {
    return static_cast<int>(
        std::ranges::count_if(seats(), [](const Seat& each) { return !each.isEmpty() && each.isBetting(); }));
}

// The balance goes to the shared model, the stake to myStake_ and its label. Either may be
// missing, and what is missing stays as it was.
void TexasRoom::refreshMyNode(std::optional<std::int64_t> money, std::optional<std::int64_t> stake) {
    if (money) gameModel().money = *money;
    if (!stake) return;
    myStake_ = *stake;
    myMoneyText_->setString(GameModel::moneyShowAll(*stake));
}

void TexasRoom::updatePlayerMoney(int view, std::optional<std::int64_t> money,
                                  std::optional<std::int64_t> stake) {
    // A double holds whole numbers exactly up to 2^53, far more than the 32 bits of an int.
    if (money) seat(view).set("money", static_cast<double>(*money));
    if (stake) seat(view).set("stake", static_cast<double>(*stake));
    // The own stake has its own label, so the own seat ends here and only other seats redraw their
    // figure.
    if (isOwnView(view)) return refreshMyNode(money, stake);
    if (stake) seat(view).showMoney(*stake);
}
