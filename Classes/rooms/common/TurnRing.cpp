/*
 * Drains a ring over one turn with a timer on the holder, 20 ticks a second, and changes its
 * colour at two fixed ticks. start() ends any earlier run and counts from zero; the first tick
 * past the end calls stop(), which also hides the holder.
 */
#include "rooms/common/TurnRing.h"

#include "app/Sound.h"
#include "rooms/common/Effects.h"

namespace {

constexpr std::string_view kTimer = "updateProgressTimer";
constexpr int kTicksPerSecond = 20;
// Fixed, however long the turn is.
constexpr int kYellowTick = 175;
// Tick 175 falls at 8.75 seconds and tick 290 at 14.5, so a turn of 10 seconds, 200 ticks, turns
// yellow but never red.
constexpr int kRedTick = 290;

}  // namespace

TurnRing::TurnRing(engine::Node* holder, std::string_view picture)
    : holder_(holder), turnTimer_(holder->addChild(engine::make<engine::RadialProgress>(picture), 10000)) {
    turnTimer_->setName("time_progress");
    turnTimer_->setPosition(holder->size().center());
    turnTimer_->setReversed(true);
    stop();
}

void TurnRing::start(int seconds, bool ownTurn) {
    stop();
    seconds_ = seconds;
    ownTurn_ = ownTurn;
    turnTimerTicks_ = 0;
    turnTimer_->setColor({0, 255, 0});
    turnTimer_->setPercent(100);
    holder_->setVisible(true);
    holder_->schedule(kTimer, 1.0f / kTicksPerSecond, [this](float) { updateProgressTimer(); });
}

void TurnRing::stop() {
    holder_->unschedule(kTimer);
    holder_->setVisible(false);
}

void TurnRing::updateProgressTimer() {
    const float allTicks = static_cast<float>(seconds_) * kTicksPerSecond;
    if (++turnTimerTicks_ > allTicks) return stop();
    // Halfway through 10 seconds, tick 100 of 200 leaves 50 percent.
    turnTimer_->setPercent(100 * (1 - turnTimerTicks_ / allTicks));
    colorProgressTimer();
}

void TurnRing::colorProgressTimer() {
    if (turnTimerTicks_ == kYellowTick) alarm({255, 255, 0}, "Sound/turn.mp3", 0.2f);
    if (turnTimerTicks_ == kRedTick) alarm({255, 0, 0}, "Sound/deda.mp3", 0.5f);
}

void TurnRing::alarm(engine::Color color, const char* sound, float vibration) {
    turnTimer_->setColor(color);
    if (!ownTurn_) return;
    Sound::playEffect(sound);
    fx::vibrate(vibration);
}
