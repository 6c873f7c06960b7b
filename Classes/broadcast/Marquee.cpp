/*
 * Shows the broadcast lines one at a time: the new line slides up and fades in while the old one
 * slides out, and a line too wide for the strip scrolls. checkNext runs every 0.2 s and compares
 * shownCount_ with the channel's messageCount to find waiting lines; after a quiet spell it goes
 * back to the welcome line. The time since the last change is kept in LabaModel, so tickers that
 * exist together share it.
 */
#include "broadcast/Marquee.h"

#include <algorithm>

#include "app/Events.h"
#include "broadcast/LabaModel.h"
#include "broadcast/MarqueeChatLayer.h"

namespace act = engine::act;

namespace {

// No position in the queue is negative, so -1 is free to stand for the welcome line.
constexpr int kWelcomeLine = -1;
constexpr float kCheckInterval = 0.2f;
constexpr float kShortestStay = 1.5f;
constexpr float kWelcomeAfterIdle = 15;
constexpr float kSlideTime = 0.2f;

constexpr char kScrollTimer[] = "updateMove";
constexpr float kScrollInterval = 0.02f;
constexpr float kScrollStep = 2.5f;

struct LineColors {
    engine::Color title;
    engine::Color text;
};

LineColors colorsOf(int sex) {
    if (sex == 1) return {{65, 105, 225}, {93, 193, 255}};
    if (sex == 2) return {{249, 66, 249}, {255, 137, 173}};
    return {{255, 0, 0}, {199, 199, 199}};
}

std::string onOneLine(std::string text) {
    // Each break character becomes a blank of its own, so a carriage return with a line feed
    // leaves two.
    std::ranges::replace_if(
        text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

engine::Node* makeLine(const MsgData& message) {
    const LineColors colors = colorsOf(message.sex);
    auto* line = engine::make<engine::RichText>();
    if (message.vipCard > 0) line->addPicture("Common/vip_all.png");
    line->addText(onOneLine(message.title), {.size = 40, .color = colors.title});
    if (!message.text.empty()) line->addText(onOneLine(message.text), {.size = 38, .color = colors.text});
    return line;
}

}  // namespace

Marquee* Marquee::mountOn(engine::Widget* strip) {
    Marquee* ticker = strip->addChild(create(), 10);
    // On a strip 600 wide the ticker is 595 wide and starts at 2, which leaves 2 free on the left
    // and 3 on the right.
    ticker->initWithSize(static_cast<int>(strip->size().width) - 5, static_cast<int>(strip->size().height));
    ticker->setPosition({2, 0});
    strip->onClick([] { MarqueeChatLayer::getInstance()->setChatLayerVisible(true); });
    // Host and port must be set in LabaModel before a strip is mounted, as the connection is
    // opened here.
    LabaModel::getInstance()->start();
    return ticker;
}

void Marquee::initWithSize(int width, int height) {
    // initCurOne takes its slide distance and its width test from this size, so it has to be set
    // first.
    setSize({static_cast<float>(width), static_cast<float>(height)});
    setClips(true);
    schedule("checkNext", kCheckInterval, [this](float elapsed) { checkNext(elapsed); });
    initCurOne(kWelcomeLine);
    // Lines that came before count as shown, so a new ticker does not replay them.
    shownCount_ = LabaModel::getInstance()->messageCount;
}

void Marquee::onEnter() {
    observe(events::kShowLastMessage, [this] { showLastMessage(); });
}

void Marquee::onExit() {
    stopObserving(events::kShowLastMessage);
}

void Marquee::checkNext(float elapsed) {
    LabaModel& channel = *LabaModel::getInstance();
    channel.marqueeElapsed += elapsed;
    if (channel.marqueeElapsed <= kShortestStay) return;

    if (shownCount_ < channel.messageCount) {
        setVisible(true);
        welcomeShown_ = false;
        const int newest = static_cast<int>(channel.messages.size()) - 1;
        // The count can run past the end of the full queue: with 80 lines shown and 75 queued,
        // position 80 becomes 74, the newest line.
        initCurOne(std::min(shownCount_++, newest));
        channel.marqueeElapsed = 0;
    } else if (channel.marqueeElapsed >= kWelcomeAfterIdle && !welcomeShown_) {
        // Keeps the welcome line from sliding in again every 15 s while nothing arrives; the next
        // message clears it.
        welcomeShown_ = true;
        initCurOne(kWelcomeLine);
        channel.marqueeElapsed = 0;
    }
}

// Cuts the current line's stay short.
void Marquee::showLastMessage() {
    // With the 1 passed below this makes 3 s, which is over the shortest stay of 1.5 s but under
    // the 15 s that would bring the welcome line.
    LabaModel::getInstance()->marqueeElapsed = 2;
    checkNext(1);
}

void Marquee::initCurOne(int index) {
    const float height = size().height;
    // updateMove moves whatever line is current, so a timer left over from a wide line would
    // scroll the next one even if it fits.
    unschedule(kScrollTimer);
    if (current_) {
        current_->stopAllActions();
        // The old line removes itself after its fade; current_ already points to the new line by
        // then.
        current_->run(act::sequence(
            act::spawn(act::moveBy(kSlideTime, {0, height}), act::fadeOut(kSlideTime)), act::removeSelf()));
    }

    const LabaModel& channel = *LabaModel::getInstance();
    current_ = addChild(makeLine(index == kWelcomeLine ? channel.systemMsg : channel.messages[index]));
    current_->setAnchor({0, 0.5f});
    // The anchor is at half the line's height, so the line starts centred on the bottom edge and
    // the slide by half the height brings it to the middle.
    current_->setPosition({10, 0});
    current_->setOpacity(0);
    current_->run(act::spawn(act::moveBy(kSlideTime, {0, height / 2}), act::fadeIn(kSlideTime)));
    if (current_->size().width > size().width) {
        schedule(kScrollTimer, kScrollInterval, [this](float) { updateMove(); });
    }
}

void Marquee::updateMove() {
    const float x = current_->position().x - kScrollStep;
    current_->setX(x <= -current_->size().width ? size().width : x);
}
