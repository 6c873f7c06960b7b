/*
 * Deals, turns and reveals the cards. sendCardAmin flies face-down cards to the seats and shows
 * the matching card at each landing; showOwnHand opens the player's own hand, and showPlayerCards
 * with the joker and wild card methods opens a revealed one. variant_.wild decides which of the
 * special steps apply. Turns are timed, not chained, so the delay constants must keep their order:
 * true faces first, wild replacements after. Own cards also go into holeCards_, from which the
 * strength meter is computed.
 */
#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/Sound.h"
#include "rooms/classic/Room.h"

using namespace engine;

namespace {

constexpr float kFirstCardLeaves = 0.28f;
constexpr float kCardInterval = 0.2f;
constexpr float kCardFlightTime = 0.3f;
constexpr float kSpecialCardDelay = 2.5f;
constexpr float kMeterDelay = 0.8f;
constexpr float kJokerTurnDelay = 1.8f;
constexpr float kWildTurnDelay = 1.5f;

int cardAt(const Json::Value& cards, int index) {
    return json::toInt(json::at(cards, index));
}

void turnLater(Sprite* image, float delay, int card) {
    image->after(delay, [image, card] { image->setPicture(cardPicture(card)); });
}

}  // namespace

// The own cards turn over in place; another player's are laid out beside the seat.
Sprite* Room::faceUpCard(int view, int index) const {
    return seat(view).card(isOwnView(view) ? "Node_card" : "Node_sho_card", index);
}

Sprite* Room::addDeckCard(float scale) {
    auto* card = panelTip_->addChild(make<Sprite>(cardPicture(Card::kFaceDown)));
    card->setPosition({panelTip_->size().width / 2, kScreen.height * 0.7f});
    card->setScale(scale);
    return card;
}

// Each card flies toward the seat of its player wherever that is drawn as it flies, and lands in his hand
// if he still sits there.
void Room::sendCardAmin(const Roster& dealt) {
    // One card per player and round. With two players the cards leave at 0.28, 0.48, 0.68 seconds
    // and so on; a player without a view takes no place in the queue.
    float delay = kFirstCardLeaves;
    for (int round = 0; round < kHandSize; ++round) {
        for (const Sitter& sitter : dealt) {
            const auto view = whereIs(sitter);
            if (!view) continue;
            const Action flight =
                act::spawn(act::moveTo(kCardFlightTime,
                                       following(sitter, [this](int to) { return getsendCardEndPt(to); })),
                           act::scaleTo(kCardFlightTime, view == kOwnView ? 1 : 0.42f));
            addDeckCard(0.3f)->run(act::sequence(act::delay(delay), flight,
                                                 act::call([=, this] { setCardCallBack(sitter, round); }),
                                                 act::removeSelf()));
            delay += kCardInterval;
        }
    }
    // Changes the own first card, which comes in the first round, and so need not wait for the
    // whole deal. With five players that card has landed by 0.28 + 4 * 0.2 + 0.3 = 1.38 seconds.
    after(kSpecialCardDelay, [this] { sendJokerCard(); });
}

Vec2 Room::getsendCardEndPt(int view) const {
    return getMoveBetPt(view) + (view == kOwnView ? Vec2{0, -100} : Vec2{view <= 2 ? 160.0f : -160.0f, 0});
}

void Room::setCardCallBack(const Sitter& sitter, int round) {
    const auto view = whereIs(sitter);
    if (!view) return;
    seat(*view).part("Node_card")->setVisible(true);
    seat(*view).card("Node_card", round)->setVisible(true);
    Sound::playEffect("Sound/card_deal.mp3");
}

void Room::hideCardback(int view) {
    seat(view).part("Node_card")->setVisible(false);
    for (int index = 0; index < kHandSize; ++index) seat(view).card("Node_card", index)->setVisible(false);
}

void Room::sendJokerCard() {
    if (variant_.wild != Wild::FirstCard || !isSeated()) return;
    // Only the joker picture for now; showJokerCard puts the real card in its place when the hand
    // opens.
    faceUpCard(kOwnView, 0)->setPicture(cardPicture(Card::kJoker));
    Sound::playEffect("Sound/see_card.mp3");
}

void Room::sendHukamCard() {
    if (variant_.wild != Wild::HukamFace) return;
    const Vec2 target = panelUser_->child("Image_hukam_card")->position();
    const Action flight =
        act::spawn(act::moveTo(0.8f, target), act::scaleTo(0.8f, 0.65f), act::rotateBy(0.8f, 180));
    addDeckCard(0)->run(act::sequence(act::delay(kSpecialCardDelay), flight,
                                      act::call([this] { setHukamCard(); }), act::removeSelf()));
}

void Room::setHukamCard() {
    // Runs 3.3 seconds after sendHukamCard asked, 2.5 of waiting and 0.8 of flight, so the variant
    // is asked again.
    if (variant_.wild != Wild::HukamFace) return;
    Node* card = panelUser_->child("Image_hukam_card");
    // The textures count the ace as 1, and the number is in hex: an ace loads face_01, a value of
    // 10 loads face_0a.
    const int face = hukamCard_ == Card::kAce ? 1 : hukamCard_;
    card->child<Sprite>("Image_face")->setTexture(findTexture(fmt::format("Common/face_{:02x}.png", face)));
    card->setVisible(true);
}

void Room::showOwnHand(Message hand) {
    seeButton_->setVisible(false);
    showJokerCard(kOwnView, json::findInt(hand, "joker_card"));
    showMyseeCards(json::get(hand, "holes"), json::getInt(hand, "card_type"));
    showHoleJokerCard(json::get(hand, "holes"));
}

void Room::showMyseeCards(Message holes, int cardType) {
    seat(kOwnView).part("Node_card")->setVisible(true);
    for (int index = 0; index < kHandSize; ++index) {
        // Added before the skip below: the first card's picture is left to showJokerCard, but its
        // value still goes into the hand that the meter wants complete.
        holeCards_.add_card(cardAt(holes, index));
        if (index == 0 && variant_.wild == Wild::FirstCard) continue;
        turnLater(faceUpCard(kOwnView, index), kCardInterval * (index + 1), cardAt(holes, index));
    }
    if (gameModel().handStrengthMeterOn == 1) {
        after(kMeterDelay, [this, cardType] { showHandStrengthMeter(cardType); });
    }
}

// Asked again when it is due: a pack, a table state that leaves the player out of the round, or the switch
// turned off meanwhile leaves it hidden.
void Room::showHandStrengthMeter(int cardType) {
    if (gameModel().handStrengthMeterOn != 1 || !playsTheHand() || !holeCards_.isComplete()) return;
    fx::stepMeter(meter_, holeCards_.get_card_strength(bettingCount_, cardType, roomId_));
}

void Room::showJokerCard(int view, std::optional<int> jokerCard) {
    if (variant_.wild != Wild::FirstCard || !jokerCard) return;
    if (isOwnView(view)) holeCards_.add_card(*jokerCard);
    turnLater(faceUpCard(view, 0), kJokerTurnDelay, *jokerCard);
}

void Room::showHoleJokerCard(Message holes) {
    for (int index = 0; index < kHandSize; ++index) {
        if (!variant_.isWildCard(cardAt(holes, index), hukamCard_)) continue;
        // The true cards turn at 0.2, 0.4 and 0.6 seconds and their wild pictures at 1.5, 1.7 and
        // 1.9, so the player sees each true card before it changes.
        turnLater(faceUpCard(kOwnView, index), kWildTurnDelay + kCardInterval * index, Card::kJoker);
    }
}

// Each wild card of a revealed hand is marked, and turns into the next of the cards it stands for.
void Room::showHukamAndAk47Card(int view, Message hand) {
    Message replacements = json::get(hand, variant_.wild == Wild::HukamFace ? "hukam_cards" : "Ak47_cards");
    // Counts wild cards, not positions: if the first and third cards are wild, they take
    // replacements 0 and 1.
    int replaced = 0;
    for (int index = 0; index < kHandSize; ++index) {
        if (!variant_.isWildCard(cardAt(json::get(hand, "holes"), index), hukamCard_)) continue;
        Sprite* card = faceUpCard(view, index);
        card->child("Panel_1")->setVisible(true);
        turnLater(card, kWildTurnDelay + kCardInterval * index, cardAt(replacements, replaced++));
    }
}

void Room::showPlayerCards(int view, Message cards) {
    // The own cards turn over within Node_card, so it stays; another player's backs are hidden
    // because his faces lie in Node_sho_card.
    seat(view).part("Node_card")->setVisible(isOwnView(view));
    // An own hand already seen was opened by showOwnHand, and drawing it again would overwrite its
    // wild pictures.
    if (isOwnView(view) && hasSeen(kOwnView)) return;
    for (int index = 0; index < kHandSize; ++index) {
        Sprite* card = faceUpCard(view, index);
        card->setPicture(cardPicture(cardAt(cards, index)));
        card->setVisible(true);
        card->parent()->setVisible(true);
    }
}
