/*
 * Queues named events from any thread and sends them out from a 0.1 s timer, so observers run
 * where the timer runs.
 */
#include "app/MyNotification.h"

#include "engine/core/Log.h"

namespace {

constexpr float kDeliveryInterval = 0.1f;

}  // namespace

void XMessage::handerMessage() const {
    // An empty text is still sent as a text; an absent one gives a notification without any.
    if (text) {
        engine::notify(name, *text);
    } else {
        engine::notify(name);
    }
}

MyNotification* MyNotification::getInstance() {
    // Never destroyed: a Java thread may still call while the process ends.
    static auto* const instance = new MyNotification;
    return instance;
}

MyNotification::MyNotification() {
    schedule("post", kDeliveryInterval, [this](float) { post(); });
}

void MyNotification::postNotify(std::string name, std::optional<std::string> text) {
    messages_.put_msg({std::move(name), std::move(text)});
}

void MyNotification::post() {
    // Takes one message per tick, so ten queued at once need about a second.
    const auto message = messages_.pop_msg();
    if (!message) return;
    message->handerMessage();
    engine::log("MyNotification::post");
}
