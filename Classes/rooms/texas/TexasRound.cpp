/*
 * Plays a hand of hold'em on the table, from the deal through the community cards to the showdown.
 * Server messages change the state at once, while the pictures follow in delayed steps that check
 * the state or look up the player again when they are due. The own and community cards also go
 * into holeCards_, which feeds the strength meter. At the end the message and the seating are
 * stored, and the pots are shown one by one before the final balances. resetDataAndView clears all
 * this for the next hand and so disarms showdown steps still waiting.
 */
#include <fmt/core.h>

#include "Utils/Saturating.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/texas/TexasRoom.h"

using namespace engine;

namespace {

constexpr int kHoleCards = 2;
constexpr int kCommunityCards = 5;
constexpr float kDealDelay = 1.2f;
constexpr float kFirstCardDelay = 0.08f;
constexpr float kCardInterval = 0.2f;
constexpr float kCardFlightTime = 0.3f;
constexpr float kOwnTurnStep = 0.3f;
constexpr float kHoleMeterDelay = 2.0f;
// Long enough for the flop: its last card leaves the deck after 0.08 + 3 * 0.2 = 0.68 s and lands
// 0.3 s later, at 0.98 s.
constexpr float kCommunityMeterDelay = 1.0f;
constexpr float kEndViewDelay = 1.2f;
constexpr float kFirstPotDelay = 1.5f;
constexpr float kPotInterval = 2;
constexpr int kPotTipSeconds = 3;
// The size of a community card at rest. The reset and the end of the turn both return to it, and
// cards fly in toward the scale their target has.
constexpr float kCommunityScale = 0.81f;
constexpr Color kBrown{0x3d, 0x26, 0x06};
constexpr Color kCream{0xf7, 0xf1, 0xdf};

int cardAt(const Json::Value& cards, int index) {
    return json::toInt(json::at(cards, index));
}

// An empty list holds nothing, so cards checked against it are all dimmed by markBest.
bool holds(const Json::Value& cards, int card) {
    for (const Json::Value& each : json::elements(cards)) {
        if (json::toInt(each) == card) return true;
    }
    return false;
}

// Lit when the card belongs to the best five, dimmed otherwise.
void markBest(Node* card, bool best, std::string_view cover) {
    if (Node* shade = card->findChild(cover)) shade->setVisible(!best);
    if (Node* side = card->findChild("Image_cardside")) side->setVisible(best);
}

// Takes away both marks, so the card is neither lit nor dimmed, which markBest cannot do.
void hideMarks(Node* card, std::string_view cover) {
    if (Node* shade = card->findChild(cover)) shade->setVisible(false);
    if (Node* side = card->findChild("Image_cardside")) side->setVisible(false);
}

}  // namespace

// Positions count from 0 and the layout's names from 1: index 0 is Image_comm_card1.
Sprite* TexasRoom::communityCard(int index) const {
    return communityNode_->child<Sprite>(fmt::format("Image_comm_card{}", index + 1));
}

// Brings the table back to the state before a deal. The hole cards are added and never replaced
// during a hand, so without this clearing the next hand would be added to the old one.
void TexasRoom::resetDataAndView() {
    hideWaitNext();
    hideAllOpationTimer();
    totalBetText_->setString("");
    hideMyBtn();
    turnSeatId_ = -1;
    for (int view = 0; view < kSeatCount; ++view) {
        for (const char* key : {"see", "betting", "status"}) seat(view).set(key, 0);
        hideOther(view);
    }
    for (int index = 0; index < kCommunityCards; ++index) {
        Sprite* card = communityCard(index);
        // A turn cut short would leave the card squeezed.
        card->stopAllActions();
        card->setScale(kCommunityScale);
        card->setPicture(kCardBackPicture);
        card->setVisible(false);
        hideMarks(card, "Panel_cardbg");
    }
    communityNode_->setVisible(false);
    // An empty array, not null, since its size is what limits the board to five cards.
    communityCards_ = Json::Value(Json::arrayValue);
    raiseNodeShowHide(false);
    tableState_ = TABLE_WAITING;
    roundState_ = 0;
    // With no end data and the state back at waiting, hasEnded() is false, and showdown steps
    // still pending from the last hand return without drawing.
    gameEndData_ = Json::Value();
    endSitters_.clear();
    holeCards_.clear();
    bettingCount_ = 0;
    ownFold_ = false;
}

// A seated player keeps his frame but loses the cards and the bet plate, and is told to wait for
// the next round; a spectator is asked to sit down instead.
void TexasRoom::showWaitNext() {
    panelTip_->child("Image_my_money_bg")->setVisible(false);
    if (isSeated()) {
        seat(kOwnView).frame()->setVisible(true);
        seat(kOwnView).part("Node_card")->setVisible(false);
        seat(kOwnView).part("Image_betbg")->setVisible(false);
    } else {
        seat(kOwnView).part("Image_betbg")->setVisible(true);
    }
    Node* banner = panelTip_->child("Image_wait_next");
    banner->setVisible(true);
    banner->child<Label>("Text_1")->setString(tr(isSeated() ? "wait_for_next_round" : "sit_table_msg"));
}

void TexasRoom::hideWaitNext() {
    // The plate with the own money belongs to a seated player, so for a spectator it stays hidden.
    panelTip_->child("Image_my_money_bg")->setVisible(isSeated());
    panelTip_->child("Image_wait_next")->setVisible(false);
}

// The reset comes first because it hides the banner, which showWaitNext may then put up again.
// Only a seated player whose seat is in the list goes without it.
void TexasRoom::handler_server_game_preready_bc(Message message) {
    resetDataAndView();
    tip_.countDown(readyTimerStamp_);
    const std::vector<int> playing = json::getSeats(message, "seatids");
    if (isSeated() && std::ranges::find(playing, mySeatId_) != playing.end()) return hideWaitNext();
    showWaitNext();
}

void TexasRoom::handler_server_game_start_bc(Message message) {
    tableState_ = TABLE_PLAYING;
    ownFold_ = false;
    forgetBets();
    hideWaitNext();
    dealerSeatId_ = seatOf(message, "dealer");
    setZhuang();
    crownSeatId_ = seatOf(message, "crown_seatid");
    setCrown();
    totalBet_ = json::getMoney(message, "total_bet");  // a new hand's pot owes nothing to the last
    tip_.show(tr("poker_deal_cards"), 2);

    roundSeatIds_ = json::getSeats(message, "seatids");
    // Counts every listed seat, including one that has no view here and is skipped in the loop
    // below; the strength meter takes this as the number of players.
    bettingCount_ = static_cast<int>(roundSeatIds_.size());
    const int smallSeat = seatOf(message, "small_seatid");
    const int bigSeat = seatOf(message, "big_seatid");
    for (const int seatId : roundSeatIds_) {
        const auto view = viewOfSeat(seatId);
        if (!view) continue;
        Seat& dealt = seat(*view);
        dealt.set("betting", 1);
        // From here on only the two blinds are handled; the other players have nothing to pay yet.
        if (seatId != smallSeat && seatId != bigSeat) continue;
        const std::int64_t blind = seatId == smallSeat ? smallBlind_ : bigBlind_;
        auto money = json::findMoney(dealt.record(), "money");
        auto stake = json::findMoney(dealt.record(), "stake");
        // The blind is taken off the recorded amounts here: a small blind of 50 turns a stake of
        // 2000 into 1950. An amount the record lacks stays empty.
        if (money) *money = saturatingSub(*money, blind);
        if (stake) *stake = saturatingSub(*stake, blind);
        setOpationState(*view, tr(seatId == smallSeat ? "poker_small_blind" : "poker_big_blind"), false);
        updatePlayerMoney(*view, money, stake);
        addOrFollowBetAction(*view, blind);
    }
    // The roster is made now and kept by the step, so the deal goes to the players who sat there
    // when the hand started, not to whoever sits there 1.2 s later.
    after(kDealDelay, [this, dealt = sittersOf(message, "seatids")] { sendCardAmin(dealt); });
    Sound::playEffect("Sound/card_shuffle.mp3");
}

// The deck lies at the middle of the width and three quarters of the height. The caller animates
// the card and has to end with removeSelf, or it stays on the table.
Sprite* TexasRoom::addDeckCard(Node* parent) {
    auto* card = parent->addChild(make<Sprite>("Common/card_00.png"));
    card->setPosition({panelTip_->size().width / 2, kScreen.height * 0.75f});
    card->setScale(0.3f);
    return card;
}

// Each card flies toward the seat of its player wherever that is drawn as it flies, and lands in his hand
// if he still sits there.
void TexasRoom::sendCardAmin(const Roster& dealt) {
    // The delay runs on through both passes, so each player gets one card before anyone gets a
    // second. With three players the cards leave at 0.28, 0.48 and 0.68 s, and the second pass
    // begins at 0.88 s. A player who has left takes up no time.
    float delay = kFirstCardDelay;
    for (int pass = 0; pass < kHoleCards; ++pass) {
        for (const Sitter& sitter : dealt) {
            const auto view = whereIs(sitter);
            if (!view) continue;
            delay += kCardInterval;
            const Action flight =
                act::spawn(act::moveTo(kCardFlightTime,
                                       following(sitter, [this](int to) { return getsendCardEndPt(to); })),
                           act::scaleTo(kCardFlightTime, view == kOwnView ? 0.85f : 0.42f));
            addDeckCard(panelTip_)->run(act::sequence(act::delay(delay), flight,
                                                      act::call([=, this] { setCardCallBack(sitter, pass); }),
                                                      act::removeSelf()));
        }
    }
}

// The offset is picked by view from five entries, so the view has to be 0 to 4.
Vec2 TexasRoom::getsendCardEndPt(int view) const {
    constexpr Vec2 kOffsets[] = {{0, -100}, {160, 0}, {160, -150}, {-160, -150}, {-160, 0}};
    return getMoveBetPt(view) + kOffsets[view];
}

// A spectator sees the cards of the player at view 0 where his own would lie.
void TexasRoom::setCardCallBack(const Sitter& sitter, int pass) {
    // Looked up again on landing, since the player may have moved or left during the flight; if he
    // left, the card shows nowhere.
    const auto view = whereIs(sitter);
    if (!view) return;
    Sound::playEffect("Sound/card_deal.mp3");
    Node* hand = seat(*view).part("Node_card");
    hand->setVisible(true);
    seat(*view).card("Node_card", pass)->setVisible(true);
    // The rest is for a spectator looking at view 0: the hand moves to Node_other_card, if the
    // frame has that node.
    if (view != kOwnView || isSeated()) return;
    Node* other = seat(*view).frame()->findChild("Node_other_card");
    if (!other) return;
    hand->setVisible(false);
    other->setVisible(true);
    seat(*view).card("Node_other_card", pass)->setVisible(true);
}

void TexasRoom::handler_server_hold_uc(Message message) {
    roundState_ = ROUND_HOLE;
    showMyseeCards(json::get(message, "holes"));
    // The record keeps the holes for showBestFiveCards, which reads them from there at the
    // showdown.
    seat(kOwnView).set("holes", json::get(message, "holes"));
}

// The cards go into holeCards_ at once, while their pictures turn after 0.3 and 0.6 s. They are
// added to what is there, so holeCards_ has to be empty of own cards before.
void TexasRoom::showMyseeCards(Message holes) {
    seat(kOwnView).part("Node_card")->setVisible(true);
    for (int index = 0; index < kHoleCards; ++index) {
        const int card = cardAt(holes, index);
        holeCards_.add_card(card, 0);
        Sprite* image = seat(kOwnView).card("Node_card", index);
        image->after(kOwnTurnStep * (index + 1), [image, card] { onCardActionCallBack(image, card); });
    }
    if (gameModel().handStrengthMeterOn == 1) after(kHoleMeterDelay, [this] { showHandStrengthMeter(); });
}

// Shows the faces at once, without a turn. It needs a seated player still betting and both cards
// held; otherwise the seat stays as it was drawn.
void TexasRoom::restoreOwnFaces() {
    if (!isSeated() || !seat(kOwnView).isBetting() || holeCards_.ownCards.size() < kHoleCards) return;
    seat(kOwnView).part("Node_card")->setVisible(true);
    for (int index = 0; index < kHoleCards; ++index) {
        Sprite* image = seat(kOwnView).card("Node_card", index);
        image->setPicture(cardPicture(holeCards_.ownCards[index].value));
        image->setVisible(true);
    }
    showHandStrengthMeter();
}

void TexasRoom::handler_server_community_bc(Message message, int round) {
    // Set before the cards are dealt, since sendCommCardsAmin takes their number and places from
    // it.
    roundState_ = round;
    sendCommCardsAmin(json::get(message, "community_cards"));
    constexpr const char* kTips[] = {"poker_deal_flop", "poker_deal_turn", "poker_deal_river"};
    // The tips are found by distance from the flop, which relies on ROUND_FLOP, ROUND_TURN and
    // ROUND_RIVER being consecutive: the turn gives 1.
    tip_.show(tr(kTips[round - ROUND_FLOP]));
}

void TexasRoom::sendCommCardsAmin(Message cards) {
    communityNode_->setVisible(true);
    std::vector<std::pair<int, int>> dealt;  // card and place
    // The flop comes as a list of three cards for places 0 to 2, the turn and the river as a
    // single value for place 3 or 4. In any other round nothing is dealt.
    if (roundState_ == ROUND_FLOP) {
        for (int index = 0; index < 3; ++index) dealt.emplace_back(cardAt(cards, index), index);
    } else if (roundState_ == ROUND_TURN || roundState_ == ROUND_RIVER) {
        dealt.emplace_back(json::toInt(cards), roundState_ == ROUND_TURN ? 3 : 4);
    }
    float delay = kFirstCardDelay;
    for (const auto& [card, index] : dealt) {
        // A card the table has no place for is not dealt.
        if (communityCards_.size() >= kCommunityCards) break;
        // Appended in the order of the places, because showBestFiveCards pairs entry i with
        // picture i. The values are stored right away, though the pictures appear only as the
        // cards land.
        communityCards_.append(card);
        holeCards_.add_card(card, 1);
        delay += kCardInterval;
        Sprite* target = communityCard(index);
        // The target's x lies inside communityNode_, so the node's own position is added; the
        // height is that of the node.
        const Vec2 to{communityNode_->position().x + target->position().x, communityNode_->position().y};
        addDeckCard(panelUser_)
            ->run(act::sequence(
                act::delay(delay),
                act::spawn(act::moveTo(kCardFlightTime, to),
                           act::scaleTo(kCardFlightTime, target->scale().x)),
                act::call([this, card = card, index = index] { setCommCardCallBack(card, index); }),
                act::removeSelf()));
    }
    // The meter is only scheduled for a player in the hand; showHandStrengthMeter checks that
    // again when it runs.
    if (gameModel().handStrengthMeterOn == 1 && playsTheHand())
        after(kCommunityMeterDelay, [this] { showHandStrengthMeter(); });
}

void TexasRoom::setCommCardCallBack(int card, int index) {
    Sound::playEffect("Sound/card_deal.mp3");
    Sprite* image = communityCard(index);
    image->setVisible(true);
    // The turn squeezes the width to 0, swaps the back for the face while nothing is visible, and
    // widens again. The height stays at kCommunityScale throughout.
    image->run(act::sequence(act::scaleTo(kCardFlightTime, 0, kCommunityScale),
                             act::call([image, card] { onCardActionCallBack(image, card); }),
                             act::scaleTo(kCardFlightTime, kCommunityScale)));
}

void TexasRoom::onCardActionCallBack(Sprite* image, int card) {
    image->setPicture(cardPicture(card));
}

// Asked again when it is due: a fold, a stand-up or the switch turned off meanwhile leaves it hidden.
void TexasRoom::showHandStrengthMeter() {
    if (gameModel().handStrengthMeterOn != 1 || !playsTheHand() || holeCards_.ownCards.size() < kHoleCards)
        return;
    // The strength depends on the players still in the hand as well as on the cards, so the same
    // cards may rate differently after folds.
    fx::stepMeter(meter_, holeCards_.get_card_strength(bettingCount_));
}

// Stores what the delayed steps need. The message is copied because they run after this handler
// has returned, and the seating is noted so that someone who takes a seat later does not get the
// result of the player before him.
void TexasRoom::handler_server_game_end_bc(Message message) {
    tableState_ = TABLE_ENDED;
    hideAllOpationTimer();
    json::update(totalBet_, message, "total_bet");
    gameEndData_ = message;
    endSitters_ = sittersNow();
    after(kEndViewDelay, [this] { delayToShowEndView(); });
    tip_.show(tr("poker_showdown"));
}

// The last side pot first, the main pot last, then the balances.
void TexasRoom::delayToShowEndView() {
    if (!hasEnded()) return;
    const int pots = static_cast<int>(json::getArray(gameEndData_, "pots").size());
    debugLog("game end potSize {}.", pots);
    // With two pots, pot 1 is shown after 1.5 s, pot 0 after 3.5 s and the balances after 5.5 s.
    // Without any pot the balances follow after 1.5 s.
    for (int pot = pots - 1; pot >= 0; --pot) {
        after(kFirstPotDelay + kPotInterval * static_cast<float>(pots - 1 - pot),
              [this, pot] { delayToShowPot(pot); });
    }
    after(kFirstPotDelay + kPotInterval * static_cast<float>(pots), [this] { delayToShowInfo(); });
}

void TexasRoom::delayToShowPot(int potIndex) {
    if (!hasEnded()) return;
    // Clears the marks of the pot shown before, so its best five do not mix with those of this
    // one.
    hideCardSide();
    const bool allFolded = json::getInt(gameEndData_, "all_folded") == 1;
    const Json::Value& pot = json::at(json::getArray(gameEndData_, "pots"), potIndex);
    debugLog("game end potinfoSize {} potid:{}.", json::elements(pot).size(), potIndex);
    for (Message entry : json::elements(pot)) {
        // A player who left since the hand ended is skipped, which is also why the view below can
        // be used without a check.
        const auto sitter = stillSeated(endSitters_, seatOf(entry));
        if (!sitter) continue;
        const auto view = whereIs(*sitter);
        const bool inHand = json::getInt(entry, "betting") == 1;
        // When everyone else folded, no cards are turned up and no best five is marked; the winner
        // still gets his chips.
        if (inHand && !allFolded)
            showPlayerCards(*view, json::get(entry, "holes"), json::getInt(entry, "card_type"),
                            json::getInt(entry, "win"));
        if (inHand && json::getInt(entry, "win") == 1) {
            const auto stake = json::findMoney(entry, "stake");
            // The stake here only goes up: with 1500 on record an entry of 2300 is taken and one
            // of 1200 is not. delayToShowInfo sets the final amounts.
            if (stake && *stake > json::getMoney(seat(*view).record(), "stake"))
                updatePlayerMoney(*view, json::findMoney(entry, "money"), stake);
            if (!allFolded) {
                // Has to come before showBestFiveCards, which reads the holes from the record and
                // not from the entry.
                seat(*view).set("holes", json::get(entry, "holes"));
                showBestFiveCards(*view, json::get(entry, "best_five_cards"));
            }
            const std::int64_t bonus = json::getMoney(entry, "pot_bonus");
            showWonState(*sitter, bonus);
            if (isOwnView(view)) {
                Sound::playEffect("Sound/winner.mp3");
                gameModel().onTaskStatis(TASK_WIN_CHIPS, bonus);
                fx::vibrate();
            }
        } else {
            // Reached by losers and by players who are no longer betting. It dims hole cards only,
            // so the marks a winner put on the community cards remain.
            showloseCardsBg(*view);
        }
        const bool split = json::getInt(entry, "pot_num") >= 2;
        // Pot 0 is the main pot and any other a side pot; a pot_num of 2 or more makes it a split
        // one.
        const char* word =
            potIndex == 0 ? (split ? "split_main_pot" : "main_pot") : (split ? "split_side_pot" : "side_pot");
        tip_.show(tr(word), kPotTipSeconds);
    }
}

// The group of pictures depends on who is looking: another view uses Node_sho_card, a seated
// player's own hand stays in Node_card, and a spectator sees view 0 in Node_other_show_card. If
// that last node is absent, nothing is shown.
void TexasRoom::showPlayerCards(int view, Message holes, int cardType, int win) {
    Seat& shown = seat(view);
    Node* group = nullptr;
    if (view != kOwnView) {
        shown.part("Node_card")->setVisible(false);
        group = shown.part("Node_sho_card");
    } else if (isSeated() && isMine(shown.record())) {
        group = shown.part("Node_card");
    } else {
        if (Node* other = shown.frame()->findChild("Node_other_card")) other->setVisible(false);
        group = shown.frame()->findChild("Node_other_show_card");
    }
    if (!group) return;
    group->setVisible(true);
    for (int index = 0; index < kHoleCards; ++index) {
        auto* card = group->child<Sprite>(fmt::format("Image_card{}", index + 1));
        card->setPicture(cardPicture(cardAt(holes, index)));
        card->setVisible(true);
    }
    if (auto* type = group->findChild<Sprite>("Image_cardtype")) {
        // The plate is chosen by hand type and result: a full house, type 7, that wins takes
        // cardtyp7_1.png and the name texas_hand_7. A type outside 1 to 10 gets an empty name.
        type->setPicture(fmt::format("ClassicGame/Game/cardtyp{}_{}.png", cardType, win));
        // The plate carries no words, so that the name is in the player's language.
        if (auto* name = type->findChild<Label>("Text_type")) {
            const bool known = cardType >= TEXAS_HIGH_CARD && cardType <= TEXAS_ROYAL_FLUSH;
            name->setString(known ? tr(fmt::format("texas_hand_{}", cardType)) : "");
            name->setTextColor(win == 1 ? kBrown : kCream);
        }
        type->setVisible(true);
        // Back to full size first, in case an earlier flip was still under way; the plate then
        // closes sideways and opens again.
        type->setScale(1);
        type->run(act::sequence(act::scaleTo(0.15f, 0, 1), act::scaleTo(0.25f, 1, 1)));
    }
}

// Marks the five cards by value, on the board and in the winner's hand. The holes must already be
// in the seat's record.
void TexasRoom::showBestFiveCards(int view, Message bestFive) {
    for (int index = 0; index < kCommunityCards; ++index) {
        const int card = cardAt(communityCards_, index);
        debugLog("showBestFiveCards comm_card:{}", card);
        markBest(communityCard(index), holds(bestFive, card), "Panel_cardbg");
    }
    const Json::Value& holes = json::get(seat(view).record(), "holes");
    // Every group that may be showing this hand is marked, whether visible or not; one missing
    // from the frame is skipped.
    std::vector<std::string> groups;
    if (isSeated()) groups.emplace_back("Node_card");
    groups.emplace_back("Node_sho_card");
    if (view == kOwnView && !isSeated()) {
        seat(view).part("Node_card")->setVisible(false);
        groups.emplace_back("Node_other_show_card");
    }
    for (const std::string& holder : groups) {
        Node* group = seat(view).frame()->findChild(holder);
        if (!group) continue;
        for (int index = 0; index < kHoleCards; ++index)
            markBest(seat(view).card(holder, index), holds(bestFive, cardAt(holes, index)), "Panel_1");
    }
}

void TexasRoom::showloseCardsBg(int view) {
    for (const char* holder : {"Node_card", "Node_sho_card", "Node_other_show_card"}) {
        if (!seat(view).frame()->findChild(holder)) continue;
        for (int index = 0; index < kHoleCards; ++index)
            markBest(seat(view).card(holder, index), false, "Panel_1");
    }
}

void TexasRoom::hideCardSide() {
    for (int index = 0; index < kCommunityCards; ++index) hideMarks(communityCard(index), "Panel_cardbg");
    for (int view = 0; view < kSeatCount; ++view) {
        // Only seats still betting are cleared; the dimmed cards of a player who folded stay
        // dimmed.
        if (!seat(view).isBetting()) continue;
        for (const char* holder : {"Node_card", "Node_sho_card", "Node_other_show_card"}) {
            if (!seat(view).frame()->findChild(holder)) continue;
            for (int index = 0; index < kHoleCards; ++index)
                hideMarks(seat(view).card(holder, index), "Panel_1");
        }
    }
}

// The winner's view is used without a check, so he must be seated when this is called.
void TexasRoom::showWonState(const Sitter& winner, std::int64_t amount) {
    for (const char* effect : {"Image_win_effect", "Image_effect"}) {
        Node* node = seat(*whereIs(winner)).part(effect);
        fx::spin(node, 1.5f);
        node->after(3.0f, [node] { fx::stopSpinning(node); });
    }
    const Vec2 pot = panelTip_->child("Image_other_money_bg")->position();
    Sprite* chip = fx::addBetChip(panelTip_, pot, amount);
    // The pot on the table shrinks as it is paid out: from 3000, a side pot of 800 leaves 2200,
    // and the main pot of 2200 leaves 0.
    totalBet_ = saturatingSub(totalBet_, amount);
    setBetTotal(totalBet_);
    Sound::playEffect("Sound/chips_jiggle.mp3");
    // The chip follows the winner if his seat is drawn elsewhere meanwhile, rests there for 1.25 s
    // and then goes.
    chip->run(act::sequence(act::moveTo(1.2f, following(winner)), act::delay(1.25f), act::removeSelf()));
}

void TexasRoom::delayToShowInfo() {
    if (!hasEnded()) return;
    auto& model = gameModel();
    for (Message player : json::getArray(gameEndData_, "players")) {
        // Looked up by the seating at the end of the hand, so a player who has left is passed
        // over.
        const auto view = whereIs(endSitters_, seatOf(player));
        if (!view) continue;
        // These are the final amounts, taken whether higher or lower than those shown with the
        // pots.
        updatePlayerMoney(*view, json::findMoney(player, "money"), json::findMoney(player, "stake"));
        seat(*view).takeCounts(player);
        // What follows is for the own player only: the piggy bank, the tasks and the experience.
        if (!isOwnView(view)) continue;
        takeOwnCounts(player);
        const bool won = json::getInt(player, "win") == 1;
        if (won) {
            updatePiggy(json::findInt(player, "piggy_money"));
            model.onTaskStatis(TASK_WIN_ROUND, 1);
        }
        // A folded hand was counted, and its experience shown, when it folded; the server's total
        // still stands.
        if (ownFold_) {
            if (const auto exp = json::findInt(player, "exp")) takeExp(*exp);
            // Skips the lines below, which would count the folded hand a second time.
            continue;
        }
        showExpAdd(won ? winExp_ : loseExp_, json::findInt(player, "exp"));
        model.onTaskStatis(TASK_PLAY_ROUND, 1);
    }
}
