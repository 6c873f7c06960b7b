/*
 * Plays short visual and sound effects on nodes that the caller passes in. Tips, gifts and rising
 * texts are added as children and end their own sequence with removeSelf, so no caller has to
 * track them; a chip from addBetChip stays until its caller moves or removes it. A gift goes
 * through two stages: flyGift carries a picture to the target, then playGiftAnimation loads the
 * layout there and reports the arrival.
 */
#include "rooms/common/Effects.h"

#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"

using namespace engine;

namespace fx {
namespace {

constexpr Color kAmountColor{253, 197, 50};
constexpr Color kGainColor{253, 240, 142};
constexpr float kMeterStepTime = 0.2f;
constexpr int kChipZ = 10;
constexpr float kEdgeMargin = 16;
constexpr int kGiftZ = 11111;

constexpr int kLastGift = 10;
constexpr int kGiftBesideSeat = 1;
constexpr int kGiftThatFloatsAway = 8;

bool spinsInFlight(int gift) {
    return gift == 4 || gift == 5 || gift == 9;
}

Sprite* addChip(Node* parent, std::string_view picture, Vec2 position) {
    auto* chip = parent->addChild(make<Sprite>(picture), kChipZ);
    chip->setPosition(position);
    return chip;
}

Label* addAmount(Sprite* chip, std::int64_t amount, float fontSize) {
    const TextStyle style{.size = fontSize, .color = kAmountColor, .align = Align::Center};
    return chip->addChild(make<Label>(GameModel::moneyAutoShowAll(amount), style), 1);
}

// The text rises by `first`, then goes on to `second` as it fades.
void addRisingText(Node* parent, std::string_view text, float fontSize, Vec2 start, float first,
                   float second) {
    const TextStyle style{.size = fontSize, .color = kGainColor, .outline = 2};
    auto* label = parent->addChild(make<Label>(text, style), 1);
    label->setPosition(start);
    // A text beside the screen's edge comes in far enough to be read whole.
    const Rect box = label->boundsOnScreen();
    // A box that starts at -4 gives 16 + 4 = 20 to the right; one too close to the right edge
    // gives a negative shift. The box is measured in screen units, so the shift is applied there
    // and converted back to the parent's.
    const float inward =
        std::max(0.0f, kEdgeMargin - box.x) - std::max(0.0f, box.right() + kEdgeMargin - kScreen.width);
    start = parent->fromScreen(parent->toScreen(start) + Vec2{inward, 0});
    label->setPosition(start);
    // Both heights count from the corrected start: with 30 and 70 the second leg covers only 40
    // more.
    label->run(act::sequence(act::moveTo(1.5f, start + Vec2{0, first}),
                             act::spawn(act::moveTo(1.5f, start + Vec2{0, second}), act::fadeOut(1.5f)),
                             act::removeSelf()));
}

void playGiftAnimation(Node* parent, const GiftFlight& flight, const std::function<void()>& onGiftArrived) {
    const std::string layout = fmt::format("ClassicGame/GiftLayer/giftaction/giftNode_{}.csb", flight.gift);
    Node* node = parent->addChild(loadLayout(layout));
    node->setAnchor({0.5f, 0.5f});
    node->setScale(flight.scale);
    node->setPosition(flight.to());
    const Action animation = act::sequence(loadTimeline(layout), act::call(onGiftArrived));
    // This gift plays its timeline while a second sequence lifts and removes it. The others are
    // removed only after the timeline has ended and onGiftArrived has been called.
    if (flight.gift == kGiftThatFloatsAway) {
        node->run(animation);
        node->run(act::sequence(act::fadeIn(1.5f), act::moveBy(0.6f, {0, 500}), act::removeSelf()));
    } else {
        node->run(act::sequence(animation, act::removeSelf()));
    }
    Sound::playEffect(fmt::format("Sound/gifts/giftSound_{}.mp3", flight.gift));
}

}  // namespace

void vibrate(float seconds) {
    if (gameModel().vibrate == 1) PlatformHelper::device_vibrate(seconds);
}

void spin(Node* node, float secondsPerTurn) {
    // Without the stop, a second call would add another endless rotation to the first.
    node->stopAllActions();
    node->setVisible(true);
    node->run(act::forever(act::rotateBy(secondsPerTurn, 360)));
}

void stopSpinning(Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}

void setBusy(Node* button, bool busy) {
    Node* cover = button->child("Panel_bg");
    cover->setVisible(busy);
    if (busy) return spin(cover->child("Image_loading"), 1);
    stopSpinning(cover->child("Image_loading"));
}

// The level is held between 0 and the slider's maximum, and at most one of the two loops runs.
// From 0 to 3 the values 1, 2 and 3 come after 0.2, 0.4 and 0.6 seconds; from 5 to 3 the values 4
// and 3 come after 0.2 and 0.4.
void stepMeter(Slider* meter, int level) {
    const auto onMeterActionCallBack = [meter](int step, int waitSteps) {
        meter->after(waitSteps * kMeterStepTime, [meter, step] { meter->setValue(step); });
    };
    meter->setVisible(true);
    const int current = meter->value();
    for (int step = current + 1; step <= std::min(level, meter->maximum()); ++step)
        onMeterActionCallBack(step, step);
    for (int step = current - 1; step >= std::max(level, 0); --step)
        onMeterActionCallBack(step, current - step);
}

void resetMeter(Slider* meter) {
    meter->stopAllActions();
    meter->setValue(0);
    meter->setVisible(false);
}

Sprite* addBetChip(Node* parent, Vec2 position, std::int64_t amount) {
    Sprite* chip = addChip(parent, "ClassicGame/Game/player_bet_bg.png", position);
    addAmount(chip, amount, 40)->setPosition(chip->size().center() + Vec2{26, 0});
    return chip;
}

void flyTip(Node* parent, Vec2 from, Vec2 to, int amount, const TipLook& look) {
    Sprite* chip = addChip(parent, look.picture, from);
    Label* label = addAmount(chip, amount, 36);
    label->setAnchor({0, 0.5f});
    label->setPosition({83, chip->size().height / 2});
    // With the default look the chip sets off at 0.35 seconds, lands at 0.85, grows until 1.35 and
    // is gone at 2.1.
    chip->run(act::sequence(act::delay(look.wait), act::spawn(act::moveTo(0.5f, to), act::scaleTo(1, 1.3f)),
                            act::delay(look.linger), act::removeSelf()));
    Sound::playEffect("Sound/tipchip.mp3");
}

std::string giftPicture(int gift) {
    return fmt::format("ClassicGame/GiftLayer/gift_{}.png", gift);
}

void flyGift(Node* parent, GiftFlight flight, std::function<void()> onGiftArrived) {
    // A gift turned away here never calls onGiftArrived.
    if (flight.gift < 0 || flight.gift > kLastGift || !findTexture(giftPicture(flight.gift))) return;
    // The old target moves into the lambda before flight.to is replaced, so the new function asks
    // the old one and not itself.
    if (flight.gift == kGiftBesideSeat)
        flight.to = [to = std::move(flight.to)] { return to() - Vec2{100, 0}; };

    auto* picture = parent->addChild(make<Sprite>(giftPicture(flight.gift)), kGiftZ);
    picture->setPosition(flight.from);
    picture->setOpacity(0);
    // The layout takes over after 0.5 + 0.6 = 1.1 seconds, just before the picture removes itself.
    // The call captures by value because the arguments of flyGift are gone by then.
    picture->run(act::sequence(
        act::fadeIn(0.5f),
        act::spawn(act::moveTo(0.6f, flight.to), act::rotateBy(0.6f, spinsInFlight(flight.gift) ? 720 : 0)),
        act::call([=] { playGiftAnimation(parent, flight, onGiftArrived); }), act::removeSelf()));
}

void showExpNote(Node* model, int gain) {
    // The text is set before the model is cloned, so that the copy carries it.
    model->child<Label>("Text_1")->setString(fmt::format("+{} EXP", gain));
    Node* note = model->parent()->addChild(model->clone());
    note->setVisible(true);
    note->run(act::sequence(act::delay(2),
                            act::spawn(act::easeSineOut(act::moveBy(0.6f, {0, 60})), act::fadeOut(0.6f)),
                            act::removeSelf()));
}

void glowPiggy(Node* piggyButton, int amount, std::string_view pictures) {
    auto* glow = piggyButton->child<Sprite>("Image_effect");
    const auto changeTo = [&](int number) {
        return act::sequence(act::fadeOut(0.35f),
                             act::animate({fmt::format("{}{}.png", pictures, number)}, 0),
                             act::fadeIn(0.55f));
    };
    // The first picture fades in, holds for 3.5 seconds and gives way to the second. A stem
    // "glow_" would load glow_1.png, then glow_2.png.
    glow->run(act::sequence(changeTo(1), act::delay(3.5f), changeTo(2)));

    const std::string text = fmt::format("Gullak +{}", GameModel::moneyAutoShowAll(amount));
    addRisingText(piggyButton, text, 26, glow->position() + Vec2{0, 10}, 30, 70);
}

void raiseText(Node* parent, Vec2 seatPoint, std::string_view text) {
    addRisingText(parent, text, 42, seatPoint + Vec2{0, 50}, 70, 130);
    Sound::playEffect("Sound/sound_huodejinbi.mp3");
}

}  // namespace fx
