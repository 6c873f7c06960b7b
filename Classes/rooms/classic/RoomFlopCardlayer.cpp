/*
 * Runs the popup for a side bet on three cards. A press on a stake hands the amount to the
 * callback and locks all buttons; the server's answer then comes in through setFlopResult, which
 * turns the cards, names the hand and shows a win. betReady_ spans the time between: awaitResult
 * clears it, and becomeReady sets it again once the cards lie face down. Without a callback a
 * press only moves the mark.
 */
#include "rooms/classic/RoomFlopCardlayer.h"

#include "Utils/Format.h"
#include "Utils/Json.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"
#include "rooms/classic/ClassicRules.h"
#include "rooms/common/Card.h"
#include "rooms/common/Effects.h"

using namespace engine;

namespace {

constexpr PopupSlot kSlot{.name = "RoomFlopCardlayer"};
constexpr int kDefaultBase = 400;
constexpr int kPayoutRows = 6;
constexpr int kLastHighlightedType = 3;
constexpr float kResultTime = 2.5f;
constexpr int kFlopGain = 2;

// The configuration gives multiples in tenths.
std::string multipleText(int tenths) {
    // A ratio of 30 gives "3" and 25 gives "2.5".
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : fmt::format("{:.1f}", tenths / 10.0);
}

void flash(Node* node) {
    // A flash still running from an earlier result is cut off, or its last step would hide the
    // node in the middle of the new one.
    node->stopAllActions();
    node->run(act::sequence(act::delay(0.5f), act::show(), act::fadeIn(0.35f), act::delay(1.5f),
                            act::fadeOut(0.3f), act::hide()));
}

}  // namespace

RoomFlopCardlayer* RoomFlopCardlayer::startFlopCardlayer(int base) {
    return openOnce<RoomFlopCardlayer>(kSlot, base);
}

RoomFlopCardlayer* RoomFlopCardlayer::getInstance() {
    auto* layer = dynamic_cast<RoomFlopCardlayer*>(kSlot.find());
    if (!layer) debugLog("RoomFlopCardlayer getInstance NULL.");
    return layer;
}

// A base below 1 falls back to 400, which gives stakes of 100, 200 and 400.
RoomFlopCardlayer::RoomFlopCardlayer(int base)
    : SlidingPopup("ClassicGame/FlopCardLayer/FlopCardLayer.csb", Edge::Bottom),
      cardsNode_(widget("Node_cards")),
      baseStake_(base < 1 ? kDefaultBase : base) {
    debugLog("RoomFlopCardlayer buildFlopView:{}", baseStake_);
    for (int index = 0; index < kButtonCount; ++index) {
        betButtons_[index] = button(fmt::format("Button_bet{}", index + 1));
        betButtons_[index]->setTitle(GameModel::moneyAutoShowAll(stakeOf(index)));
        betButtons_[index]->onClick([this, index] { onBtnClicked(index); });
    }
    showPayouts();
    // Marks the middle stake without betting it.
    setGameSideBtn(1);
}

void RoomFlopCardlayer::showPayouts() {
    for (int row = 1; row <= kPayoutRows; ++row) {
        const int ratio = json::getInt(json::at(gameModel().flopConf, row - 1), "reward_ratio");
        const std::string pattern = tr(fmt::format("flop_card_rules_{}", row));
        label(fmt::format("Text_info_{}", row))->setString(formatText(pattern, multipleText(ratio)));
    }
}

void RoomFlopCardlayer::setGameSideBtn(int button) {
    for (int index = 0; index < kButtonCount; ++index)
        betButtons_[index]->child("Image_side")->setVisible(index == button);
    const std::string stake = GameModel::moneyAutoShowAll(stakeOf(button));
    label("Text_bettitle")->setString(formatText(tr("flop_card_bet_str"), stake));
}

void RoomFlopCardlayer::onBtnClicked(int button) {
    if (!betReady_) return PlatformHelper::showToast("wait", 0);
    // The mark and the title follow the press even if the chips then do not suffice.
    setGameSideBtn(button);
    const int stake = stakeOf(button);
    debugLog("RoomFlopCardlayer onBtnChicked:{}", stake);
    if (!betCallback_ || stake <= 0) return;
    if (gameModel().money < stake) return PlatformHelper::showToast(tr("not_enough_chips"), 0);
    betCallback_(stake);
    Sound::playEffect("Sound/chaal.mp3");
    awaitResult(button);
}

void RoomFlopCardlayer::awaitResult(int button) {
    betReady_ = false;
    for (Button* each : betButtons_) {
        each->child("Panel_bg")->setVisible(true);
        each->run(act::scaleTo(0.25f, 0.9f));
    }
    fx::setBusy(betButtons_[button], true);
}

// Frees every button, as awaitResult covered all of them and not just the pressed one.
void RoomFlopCardlayer::becomeReady() {
    betReady_ = true;
    for (Button* each : betButtons_) {
        fx::setBusy(each, false);
        each->run(act::scaleTo(0.35f, 1));
    }
}

void RoomFlopCardlayer::setFlopResult(const Json::Value& result) {
    debugLog("RoomFlopCardlayer setFlopResult:{}", result.toStyledString());
    for (Button* each : betButtons_) fx::stopSpinning(each->child("Panel_bg/Image_loading"));
    const Json::Value& cards = json::getArray(result, "flop_cards");
    if (cards.empty()) return;

    const int type = json::getInt(result, "flop_type");
    for (int index = 0; index < kHandSize; ++index) {
        flipCard(index, json::toInt(json::at(cards, index)), type >= 1 && type <= kLastHighlightedType);
    }
    Node* banner = cardsNode_->child("Image_card_type");
    // A type outside this range empties the label, so the name from an earlier result does not
    // stay.
    const bool named = type >= HAND_TRAIL && type <= HAND_HIGH_CARD;
    banner->child<Label>("Text_card_type")
        ->setString(named ? tr(fmt::format("flop_card_type_{}", type)) : "");
    flash(banner);

    // The cards are face down again after 2.4 seconds, just before the buttons open for the next
    // bet.
    after(kResultTime, [this] { becomeReady(); });
    if (json::getInt(result, "flop_state") != 1) return;
    // The amount is copied into the timer, since result is a reference that may be gone when it
    // fires.
    after(0.55f, [this, won = json::getInt(result, "flop_money")] {
        GameModel::showSomeAdd(won, board(), kFlopGain);
    });
}

void RoomFlopCardlayer::flipCard(int index, int card, bool highlighted) {
    auto* image = cardsNode_->child<Sprite>(fmt::format("Image_card{}", index + 1));
    const auto turnTo = [](int byte) { return act::animate({cardPicture(byte)}, 0); };
    const float wait = 0.15f * (index + 1);
    // Narrowing the picture to nothing hides the change of face. The pause is shortened by the
    // card's own wait, so the three open one after another in steps of 0.15 seconds but all turn
    // back together: wait + 0.2 + 0.2 + (2 - wait) = 2.4.
    image->run(act::sequence(act::delay(wait), act::scaleTo(0.2f, 0, 1), turnTo(card), act::scaleTo(0.2f, 1),
                             act::delay(2 - wait), turnTo(Card::kFaceDown)));
    if (highlighted) flash(image->child("Image_cardside"));
}
