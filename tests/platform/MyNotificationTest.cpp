/*
 * Posts events to the notification queue, from one thread and from several, and moves the
 * scheduler on by hand to check what an observer hears and when.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/MyNotification.h"
#include "engine/core/Scheduler.h"

using testing::ElementsAre;

namespace {

class JavaEvents : public testing::Test {
protected:
    JavaEvents() {
        observer.observe("event", [this](const engine::Notification& event) {
            heard.push_back(event.text.value_or("no text"));
            // Posts from inside a delivery, so the queue has to accept a new event while it hands
            // one out.
            if (event.text == "again") queue->postNotify("event", "");
        });
    }

    static void tick() { engine::scheduler::advance(0.1f); }

    MyNotification* queue = MyNotification::getInstance();
    engine::Object observer;
    std::vector<std::string> heard;
};

TEST_F(JavaEvents, ArriveOnePerTickOldestFirst) {
    queue->postNotify("event", "again");
    queue->postNotify("unobserved", "lost");
    queue->postNotify("event", std::nullopt);
    // The first tick delivers "again", whose observer appends "" behind the two waiting events.
    // The second goes to the unobserved event, the third gives "no text" and the fourth "".
    tick();
    tick();
    EXPECT_THAT(heard, ElementsAre("again"));
    tick();
    tick();
    EXPECT_THAT(heard, ElementsAre("again", "no text", ""));
}

TEST_F(JavaEvents, MayComeFromSeveralThreadsAtOnce) {
    constexpr int kEach = 50;
    const auto post = [this](const char* text) {
        for (int i = 0; i < kEach; ++i) queue->postNotify("event", text);
    };
    {
        // Both threads are joined at the end of this block, so the 100 ticks after it meet a queue
        // that no longer grows.
        const std::jthread first(post, "first");
        const std::jthread second(post, "second");
        for (int i = 0; i < kEach; ++i) tick();
    }
    for (int i = 0; i < 2 * kEach; ++i) tick();
    EXPECT_EQ(std::ranges::count(heard, "first"), kEach);
    EXPECT_EQ(std::ranges::count(heard, "second"), kEach);
}

}  // namespace
