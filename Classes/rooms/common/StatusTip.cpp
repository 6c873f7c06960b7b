/*
 * Shows a box with one line for some seconds, either a fixed text or a countdown. The seconds and
 * the kind of text must be set before startTip(), which draws them at once and then ticks once a
 * second.
 */
#include "rooms/common/StatusTip.h"

#include "Utils/Format.h"
#include "app/MultiLanguage.h"

namespace {

constexpr std::string_view kTimer = "updateTip";
constexpr int kDefaultSeconds = 2;

}  // namespace

StatusTip::StatusTip(engine::Node* box) : box_(box), label_(box->child<engine::Label>("Text_1")) {
    stopTip();
}

void StatusTip::show(std::string text, int seconds) {
    tipText_ = std::move(text);
    tipUsesText_ = true;
    tipSeconds_ = seconds > 0 ? seconds : kDefaultSeconds;
    startTip();
}

void StatusTip::countDown(int seconds) {
    tipSeconds_ = std::max(seconds, 0);
    // A tip that is still up is not cut off here; its count is now 0, so its next tick hides it.
    if (tipSeconds_ == 0) return;
    tipUsesText_ = false;
    startTip();
}

void StatusTip::startTip() {
    stopTip();
    box_->setVisible(true);
    label_->setString(getTipText());
    box_->schedule(kTimer, 1, [this](float) { updateTip(); });
}

void StatusTip::stopTip() {
    box_->unschedule(kTimer);
    box_->setVisible(false);
}

void StatusTip::updateTip() {
    if (--tipSeconds_ > 0) return label_->setString(getTipText());
    tipSeconds_ = 0;
    stopTip();
}

std::string StatusTip::getTipText() const {
    return tipUsesText_ ? tipText_ : formatText(tr("game_starting_in"), tipSeconds_);
}
