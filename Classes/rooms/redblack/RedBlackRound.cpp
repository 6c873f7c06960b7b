/*
 * Deals the cards, opens both hands and moves the chips when a round is settled. The start message
 * sets the showdown phase and runs the card animations; the end message stores the result in
 * endResult_ and sets timers that collect the losing chips, pay the winning ones and show the
 * summary. The player's own result comes in a separate message that sets myPrize_, which the
 * summary reads when it opens. Chips are taken from chipSprites_, where betting has put them by
 * origin and area, and each list is emptied once its chips are on their way.
 */
#include <fmt/core.h>

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/common/Card.h"
#include "rooms/redblack/RBRoomPopups.h"
#include "rooms/redblack/RedBlackRoom.h"

using namespace engine;

namespace {

constexpr int kHandSize = 3;
constexpr Vec2 kDeckPoint{961, 850};
constexpr Vec2 kBankPoint{960, 860};
constexpr Vec2 kOwnPoint{80, 70};
constexpr float kDealtScale = 0.65f;
constexpr int kShowdownTipSeconds = 5;
constexpr float kEndBlinkSeconds = 5;
constexpr float kSummaryDelay = 6;
constexpr float kLosersDelay = 2;
constexpr float kWinnersDelay = 4;
constexpr int kCopyZ = 1'000'000;

// Half a random fraction, plus the shortest time.
float flightTime(float shortest) {
    // The cast to float comes before the division, which would otherwise give 0 for every draw
    // below 2000. A draw of 500 adds 0.25 seconds, so with a shortest time of 0.35 the flight
    // takes 0.6, and chips sent together arrive spread out.
    return shortest + static_cast<float>(Utils::Random(0, 1000)) / 2000;
}

std::vector<int> cardsOf(const Json::Value& cards) {
    std::vector<int> bytes;
    for (const Json::Value& card : json::elements(cards)) bytes.push_back(json::toInt(card));
    return bytes;
}

}  // namespace

// Index runs from 0 to 2 within one hand; index 2 is the card that flipThirdCard turns separately.
Sprite* RedBlackRoom::cardOf(Node* side, int index) const {
    return side->child<Sprite>(fmt::format("Image_card{}", index));
}

// Turns both hands face down and removes plates and glows. Pass false before dealing, because
// setCardCallBack finds the next place by looking for a hidden card; pass true to show six backs
// at once.
void RedBlackRoom::resetRedBlackCrad(bool visible) {
    for (Node* side : {redPanel_, blackPanel_}) {
        for (int index = 0; index < kHandSize; ++index) {
            Sprite* card = cardOf(side, index);
            // Stopped before the picture is set, or a turn still waiting from the last showdown
            // would show its old card on the fresh back.
            card->stopAllActions();
            card->setPicture(kCardBackPicture);
            card->setVisible(visible);
            card->child("Image_cardside")->stopAllActions();
            card->child("Image_cardside")->setVisible(false);
        }
        side->child("Image_card_type")->setVisible(false);
    }
}

// Card by card, red before black; the cards wait on the deck until their turn.
void RedBlackRoom::sendCardAmin() {
    for (int dealt = 1; dealt <= 2 * kHandSize; ++dealt) {
        // Deals 1 to 6 alternate between the hands: 1 is red's card 0, 2 is black's card 0, and 6
        // is black's card 2.
        const int card = (dealt - 1) / 2;
        Node* side = dealt % 2 == 1 ? redPanel_ : blackPanel_;
        auto* flying = panelTip_->addChild(make<Sprite>("Common/card_00.png"));
        flying->setScale(kDealtScale);
        flying->setPosition(kDeckPoint);
        // The first card leaves after 0.23 seconds and the last after 0.98. The step of 0.15 is
        // longer than the flight of 0.1, so each card lands before the next one leaves and
        // setCardCallBack fills the places in order.
        flying->run(act::sequence(act::delay(0.08f + 0.15f * static_cast<float>(dealt)),
                                  act::moveTo(0.1f, getsendCardEndPt(card, side)),
                                  act::call([this, flying, side] { setCardCallBack(flying, side); })));
    }
}

// A card's position is relative to its hand's panel, while the flying card is a child of
// panelTip_. Adding the panel's position turns the one into the other.
Vec2 RedBlackRoom::getsendCardEndPt(int card, Node* side) const {
    return side->position() + cardOf(side, card)->position();
}

// Runs when a flying card lands: the first hidden card of that hand appears in its place. If none
// is hidden, only the sound is heard and the flying card goes. The removal stays last, as the
// sprite must not be touched after it.
void RedBlackRoom::setCardCallBack(Node* flying, Node* side) {
    for (int index = 0; index < kHandSize; ++index) {
        if (cardOf(side, index)->isVisible()) continue;
        cardOf(side, index)->setVisible(true);
        break;
    }
    Sound::playEffect("Sound/deal.mp3");
    flying->removeFromParent();
}

void RedBlackRoom::handler_server_game_start_bc(Message message) {
    debugLog("handler_server_game_start_bc");
    // A repeated start, or one that follows a state already restored in this phase, is ignored;
    // otherwise the turning animations would run twice over the same cards.
    if (phase_ == RB_PHASE_SHOWDOWN) return;
    phase_ = RB_PHASE_SHOWDOWN;
    tipLeft_ = kShowdownTipSeconds;
    startTip(tr("rb_showdown"));
    // Kept even if the hands are incomplete, because flywinBet reads it seconds later to size the
    // bonus payout.
    bonusHandType_ =
        std::min(json::getInt(message, "red_card_type"), json::getInt(message, "black_card_type"));
    // openRedAndBlackCard reads the elements 0 to 2 of each hand without checking, so both must
    // hold three cards.
    if (json::getArray(message, "red_cards").size() == kHandSize &&
        json::getArray(message, "black_cards").size() == kHandSize) {
        openRedAndBlackCard(message);
    }
}

// Two cards of each hand turn at once; then the third of red, and later that of black, comes to the
// middle to be turned.
void RedBlackRoom::openRedAndBlackCard(Message message) {
    const std::vector<int> red = json::getInts(message, "red_cards");
    const std::vector<int> black = json::getInts(message, "black_cards");
    for (int index = 0; index < kHandSize - 1; ++index) {
        // The first pair turns after 0.25 seconds and the second after 0.5, red and black
        // together.
        const float delay = static_cast<float>(index + 1) * 0.25f;
        for (auto [side, card] : {std::pair{redPanel_, red[index]}, std::pair{blackPanel_, black[index]}}) {
            Sprite* image = cardOf(side, index);
            // The card is copied into a capture of its own, since a structured binding cannot be
            // captured by its plain name before C++20.
            image->run(act::sequence(act::delay(delay),
                                     act::call([this, image, card = card] { showRedCards(image, card); })));
        }
    }
    // Types and winner are read now and captured by value, because the callbacks run seconds after
    // this handler has returned.
    const int redType = json::getInt(message, "red_card_type");
    const int blackType = json::getInt(message, "black_card_type");
    const auto winStatus = json::findSeat(message, "win_status");
    // The third card was heard as it turned in the middle; back in its place it only shows its face.
    flipThirdCard(redPanel_, red[2], 0.75f, {455, -180}, [this, card = red[2], redType] {
        showFace(cardOf(redPanel_, 2), card);
        showHandType(redPanel_, redType);
    });
    // Red's third card is back in its place after 3.75 seconds, so black's starts half a second
    // later. It turns at 5.25 and is back at 7.25; only then is the winner lit, which keeps the
    // outcome hidden until both hands are open.
    flipThirdCard(blackPanel_, black[2], 4.25f, {-255, -180}, [this, card = black[2], blackType, winStatus] {
        showFace(cardOf(blackPanel_, 2), card);
        showHandType(blackPanel_, blackType);
        highlightWinner(winStatus);
    });
}

void RedBlackRoom::flipThirdCard(Node* side, int card, float delay, Vec2 stop,
                                 std::function<void()> arrived) {
    // The real card stays hidden while a copy makes the trip. The arrived callback has to show it
    // again, which both callers do through showFace, and it runs just before the copy removes
    // itself, so no gap is seen.
    Sprite* real = cardOf(side, 2);
    real->setVisible(false);
    auto* moving = side->addChild(make<Sprite>("Common/card_00.png"), 10);
    moving->setAnchor({0.5f, 0.5f});
    moving->setScale(real->scale().x, real->scale().y);
    moving->setPosition(real->position());
    moving->run(act::sequence(
        act::delay(delay), act::spawn(act::moveTo(0.5f, stop), act::scaleTo(0.5f, 1)), act::delay(0.5f),
        act::call([this, moving, card] { showRedCards(moving, card); }), act::delay(1.5f),
        act::spawn(act::moveTo(0.5f, real->position()), act::scaleTo(0.5f, real->scale().x, real->scale().y)),
        act::call(std::move(arrived)), act::removeSelf()));
}

void RedBlackRoom::showRedCards(Sprite* image, int card) {
    showFace(image, card);
    Sound::playEffect("Sound/see_card.mp3");
}

void RedBlackRoom::showFace(Sprite* image, int card) {
    // Needed for the third card, which flipThirdCard has hidden.
    image->setVisible(true);
    image->setPicture(cardPicture(card));
}

// A type that names no hand keeps its plate hidden, which would otherwise show a bare language key.
void RedBlackRoom::showHandType(Node* side, int type) {
    Node* plate = side->child("Image_card_type");
    const bool named = type >= HAND_TRAIL && type <= HAND_HIGH_CARD;
    if (named) plate->child<Label>("Text_card_type")->setString(tr(fmt::format("rb_card_type_{}", type)));
    plate->setVisible(named);
}

// A result that names no winner, or names one with a boolean, lights neither hand.
void RedBlackRoom::highlightWinner(std::optional<int> winStatus) {
    if (!winStatus) return;
    // A status of both lights the two hands alike.
    const bool red = *winStatus == RB_WIN_RED || *winStatus == RB_WIN_BOTH;
    const bool black = *winStatus == RB_WIN_BLACK || *winStatus == RB_WIN_BOTH;
    for (auto [side, won] : {std::pair{redPanel_, red}, std::pair{blackPanel_, black}}) {
        if (!won) continue;
        for (int index = 0; index < kHandSize; ++index) {
            Node* glow = cardOf(side, index)->child("Image_cardside");
            glow->setVisible(true);
            // Three blinks of one second each. resetRedBlackCrad later stops the action and hides
            // the glow.
            glow->run(act::repeat(act::blink(1, 1), 3));
        }
    }
}

// Shows both hands at once, without turning or sound, for a player who enters during the showdown.
// The loop ends with the shorter hand, so lists of unequal length are never read past their end.
void RedBlackRoom::showRedAndBlackCards(Message redCards, Message blackCards) {
    const std::vector<int> red = cardsOf(redCards);
    const std::vector<int> black = cardsOf(blackCards);
    for (size_t index = 0; index < red.size() && index < black.size() && index < kHandSize; ++index) {
        const int at = static_cast<int>(index);
        for (auto [side, card] : {std::pair{redPanel_, red[index]}, std::pair{blackPanel_, black[index]}}) {
            showFace(cardOf(side, at), card);
        }
    }
}

void RedBlackRoom::handler_server_game_end_bc(Message message) {
    debugLog("handler_server_game_end_bc");
    phase_ = RB_PHASE_END;
    // Stored in a member because the timers read the result two, four and six seconds after this
    // handler has returned.
    endResult_ = message;
    delayToShowEndView();
}

void RedBlackRoom::delayToShowEndView() {
    showAreaBlink(json::getArray(endResult_, "seatid_win"), kEndBlinkSeconds);
    historyLayer_->refresh(json::getArray(endResult_, "seatid_win"), true);
    for (Message entry : json::elements(json::get(endResult_, "sides"))) updatePlayerMoney(entry);

    if (json::has(endResult_, "players_win")) {
        after(kSummaryDelay, [this] {
            // Six seconds on, another round may have begun; its phase then keeps the old summary
            // from covering the table. myPrize_ is also read only now, so a personal result that
            // arrives in the meantime still counts.
            if (phase_ != RB_PHASE_END) return;
            RBRoomSummaryLayer::startRBRoomSummaryLayer()->setData(json::getArray(endResult_, "players_win"),
                                                                   myPrize_);
        });
    }
    // The bank collects first and pays two seconds later, so the two movements do not mix.
    after(kLosersDelay, [this] { flyloseBet(); });
    after(kWinnersDelay, [this] { flywinBet(); });
}

void RedBlackRoom::flyloseBet() {
    bool sounded = false;
    for (const int number : json::getSeats(endResult_, "seatid_lose")) {
        const auto area = areaOf(number);
        if (!area) continue;
        // Goes through the six seats and the slot of the seatless players, as a losing area loses
        // for everyone.
        for (auto& slot : chipSprites_) {
            ChipList& chips = slot[*area];
            for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
                (*chip)->run(act::sequence(act::moveTo(flightTime(0.35f), kBankPoint), act::removeSelf()));
                // exchange returns the old value, so only the first chip of the whole call plays
                // the sound.
                if (!std::exchange(sounded, true)) Sound::playEffect("Sound/getbet.mp3");
            }
            // The sprites remove themselves after their flight. Emptying the list now means that
            // an area named twice finds no chips the second time.
            chips.clear();
        }
    }
}

// The bank pays each winning chip as many times as the area pays, and the chips fly to their owners.
void RedBlackRoom::flywinBet() {
    bool sounded = false;
    const std::string mine = std::to_string(gameModel().uid);
    for (const int number : json::getSeats(endResult_, "seatid_win")) {
        const auto area = areaOf(number);
        if (!area) continue;
        // Red and black pay one chip for each chip staked. The bonus area pays by hand: for a
        // sequence, three copies fly in beside each chip.
        const int copies = *area == RB_AREA_BONUS ? getCardTypeNum() : 1;
        for (int slot = 0; slot <= kSeatlessSlot; ++slot) {
            ChipList& chips = chipSprites_[slot][*area];
            for (auto chip = chips.rbegin(); chip != chips.rend(); ++chip) {
                Sprite* original = *chip;
                // A chip that bears the player's uid as its name flies to his own corner,
                // whichever slot it lies in. For the rest the slot becomes an origin; the seatless
                // slot 6 has to be translated, because getMoveBetPt expects kOtherSeatless for it.
                const Vec2 to = original->name() == mine
                                    ? kOwnPoint
                                    : getMoveBetPt(slot == kSeatlessSlot ? kOtherSeatless : slot, true);
                for (int copy = 0; copy < copies; ++copy) {
                    auto* paid =
                        original->parent()->addChild(static_cast<Sprite*>(original->clone()), kCopyZ);
                    // The clone is taken from a chip on the table, so it is stopped and moved to
                    // the bank before its own flight starts.
                    paid->stopAllActions();
                    paid->setPosition(kBankPoint);
                    const Vec2 landing =
                        original->position() + Vec2{static_cast<float>(Utils::Random(-15, 15)),
                                                    static_cast<float>(Utils::Random(-15, 15))};
                    paid->run(act::sequence(act::moveTo(flightTime(0.35f), landing), act::delay(0.3f),
                                            act::spawn(act::moveTo(0.3f, to), act::scaleTo(0.3f, 0.1f)),
                                            act::removeSelf()));
                }
                // The staked chip waits a full second. The copies land after 0.85 seconds at the
                // latest, so the winnings lie beside it before it leaves.
                original->run(
                    act::sequence(act::delay(1), act::moveTo(flightTime(0.3f), to), act::removeSelf()));
                // Only the first chip gets past this line. It sets both sounds, one for the
                // payment from the bank and one for the flight to the owners.
                if (std::exchange(sounded, true)) continue;
                after(0.1f, [] { Sound::playEffect("Sound/getbet.mp3"); });
                after(0.8f, [] { Sound::playEffect("Sound/getbet.mp3"); });
            }
            chips.clear();
        }
    }
}

// Gives the number of chips paid for each chip on the bonus area. A type not listed, such as a
// high card, still gives 1, so flywinBet never runs with zero copies there.
int RedBlackRoom::getCardTypeNum() const {
    switch (bonusHandType_) {
        case HAND_TRAIL: return 10;
        case HAND_PURE_SEQUENCE: return 5;
        case HAND_SEQUENCE: return 3;
        case HAND_COLOR: return 2;
        default: return 1;
    }
}

// A result without a readable prize tells no win from a loss: it books the balance, the experience and the
// piggy bank, but counts no mission and shows no gain, and the prize kept is the one known.
void RedBlackRoom::handler_server_notify_uc(Message message) {
    debugLog("handler_server_notify_uc");
    // Set before the check for the player, so the message ends the round here whoever it is meant
    // for.
    phase_ = RB_PHASE_END;
    if (!isMine(message)) return;
    const auto prize = json::findMoney(message, "prize");
    // The summary opened by delayToShowEndView shows this value.
    if (prize) myPrize_ = *prize;
    const auto money = json::findMoney(message, "money");
    refreshMyNode(money);
    setBetBtnState();
    if (mySideId_ >= 0) updatePlayerMoney(mySideId_, money);

    const auto exp = json::findInt(message, "exp");
    if (!prize) {
        if (exp) takeExp(*exp);
    } else if (*prize >= 1) {
        gameModel().onTaskStatis(TASK_WIN_ROUND, 1);
        gameModel().onTaskStatis(TASK_WIN_CHIPS, *prize);
        showExpAdd(winExp_, exp);
    } else {
        showExpAdd(loseExp_, exp);
    }
    updatePiggy(json::findInt(message, "piggy_money"));
}
