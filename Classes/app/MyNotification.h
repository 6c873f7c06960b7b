#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "net/Queue.h"

struct XMessage {
    void handerMessage() const;

    std::string name;
    std::optional<std::string> text;
};

// Carries the Java part's events to the main thread, where each becomes a notification of the same
// name: one every 0.1 s, oldest first.
class MyNotification : public engine::Object {
public:
    // The first call starts the timer, so start-up makes it on the main thread.
    static MyNotification* getInstance();

    // Any thread may call this.
    void postNotify(std::string name, std::optional<std::string> text);

private:
    MyNotification();
    void post();

    Queue<XMessage> messages_;
};
