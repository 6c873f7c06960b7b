/*
 * Drives the scene graph in simulated time and checks the order in which things happen as well as
 * the end state. Tests put nodes under the running scene, let the stage step frames or send input,
 * then read node state or the list of noted events. Weak references show when a node has really
 * been destroyed, and handles keep nodes alive outside the tree. Many checks hold only after a
 * step, because removal and scene changes take effect later than the call that asks for them.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SceneTest : public testing::Test {
protected:
    // The scene holds the new node, so the returned pointer is good only until the node is
    // removed. Tests that outlive the node keep it in a Weak instead.
    template <class T = Node>
    T* add(int z = 0) {
        return runningScene()->addChild(make<T>(), z);
    }
    // Nothing is recorded here: the returned callback appends the event each time it runs, so the
    // list shows run order, not set-up order.
    auto note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Stage stage;
    std::vector<std::string> events;
};

TEST_F(SceneTest, ANodeMayRemoveItselfInAnyCallback) {
    using Leave = std::function<void()>;
    // Each entry makes a different kind of callback run the same leave function, which takes the
    // node off the stage while that callback is still being served.
    const std::function<void(Layer*, Leave)> triggers[] = {
        [](Layer* node, Leave leave) { node->after(0, leave); },
        [](Layer* node, Leave leave) { node->schedule("tick", 0.01f, [leave](float) { leave(); }); },
        [](Layer* node, Leave leave) {
            node->observe("go", leave);
            notify("go");
            // The second notification must find no observer, or calls would reach 2.
            notify("go");
        },
        [this](Layer* node, Leave leave) {
            node->setKeyListener([leave](KeyEvent&) { leave(); });
            stage.pressBack();
        },
        [this](Layer* node, Leave leave) {
            // The comma runs leave first and then yields true, which a touch-began listener has to
            // return.
            node->setTouchListener({.began = [leave](const Touch&) { return leave(), true; }});
            stage.tap(node);
        },
    };
    for (const auto& trigger : triggers) {
        const Weak node = add<Layer>();
        stage.step();
        int calls = 0;
        trigger(node, [&] {
            node->removeFromParent();
            // Touches the node after its removal, so the node has to live until the callback has
            // returned.
            node->setName("still alive");
            ++calls;
        });
        // Long enough for about ten ticks of the 0.01 s timer, so a timer that outlived the
        // removal would show in calls.
        stage.wait(0.1f);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(node);
    }
}

TEST_F(SceneTest, ChildrenAreOrderedByZThenByInsertionAndSoughtByDepth) {
    // Added first but with the highest z, so it must come last. The other two share z 0 and keep
    // their insertion order.
    Node* late = add(1);
    Node* first = add();
    Node* second = add();
    EXPECT_THAT(runningScene()->children(), ElementsAre(first, second, late));

    Node* deep = first->addChild(make<Label>());
    deep->setName("Text_1");
    late->setName("Text_1");
    EXPECT_EQ(runningScene()->findChild("Text_1"), late);
    // The search goes down into first before it reaches late, so the nested label wins although
    // late is nearer to the root.
    EXPECT_EQ(runningScene()->findDescendant("Text_1"), deep);
    // The only direct child of that name is a plain Node, and the type asked for must match too.
    EXPECT_EQ(runningScene()->findChild<Label>("Text_1"), nullptr);
}

TEST_F(SceneTest, ActionsKeepTheirOrderAndEndExactly) {
    const Weak node = add();
    // The parts last 0.5 + 2 × 0.01 + 0.5 = 1.02 s, so after one second the node is still in the
    // delay. The elastic move has to end exactly on 100 for the two hops to give x = 102. The last
    // call runs although the node has just removed itself.
    node->run(act::sequence(act::spawn(act::easeElasticOut(act::moveTo(0.5f, {100, 50})), act::fadeOut(0),
                                       act::call(note("begun"))),
                            act::repeat(act::sequence(act::moveBy(0.01f, {1, 0}), act::call(note("hop"))), 2),
                            act::delay(0.5f), act::removeSelf(), act::call(note("gone"))));
    stage.wait(1);
    EXPECT_EQ(node->position(), (Vec2{102, 50}));
    EXPECT_EQ(node->opacity(), 0);
    stage.step();
    EXPECT_FALSE(node);
    EXPECT_THAT(events, ElementsAre("begun", "hop", "hop", "gone"));
}

// A flight toward a point that moves on the way lands where the point is when it arrives.
TEST_F(SceneTest, AMoveTowardAMovingPointEndsWhereThePointIs) {
    Node* node = add();
    Vec2 target{100, 0};
    // The target is captured by reference and asked for again during the flight, so the assignment
    // below bends a move that is already under way.
    node->run(act::moveTo(1, [&] { return target; }));
    stage.wait(0.5f);
    EXPECT_NEAR(node->position().x, 50, 5);
    target = {0, 200};
    stage.wait(0.6f);
    EXPECT_EQ(node->position(), target);
}

TEST_F(SceneTest, EndlessActionsDoNotDriftAndCanBeStopped) {
    Node* node = add();
    node->run(act::forever(act::sequence(act::delay(0.25f), act::call(note("beat")))));
    stage.wait(10);
    node->stopAllActions();
    stage.wait(1);
    // 10 s / 0.25 s = 40 beats. Losing the part of a frame left over at each beat would give
    // fewer, and a loop that was not stopped would add four.
    EXPECT_EQ(events.size(), 40u);
}

TEST_F(SceneTest, TimersKeepTheirRateAndWaitOffStage) {
    // Without a parent, the handle is what keeps the node alive.
    const Handle node = make<Node>();
    int ticks = 0;
    node->schedule("tick", 0.02f, [&](float) { ++ticks; });
    stage.wait(1);
    EXPECT_EQ(ticks, 0);

    runningScene()->addChild(node.get());
    stage.wait(1);
    // 1 s / 0.02 s = 50: the second spent off stage is not made up for.
    EXPECT_EQ(ticks, 50);

    // Scheduling under a key already in use keeps the old callback and takes the new interval,
    // hence two more ticks in the next second.
    node->schedule("tick", 0.5f, [](float) { FAIL() << "only the interval changes"; });
    stage.wait(1);
    EXPECT_EQ(ticks, 52);
}

TEST_F(SceneTest, ATimerMayReplaceItselfFromItsTick) {
    Object model;
    model.schedule("poll", 0.1f, [&](float) {
        // The running callback drops its own timer and then still uses its captures, so the
        // closure must survive until it returns.
        model.unschedule("poll");
        model.scheduleOnce("poll", 0.1f, note("second"));
        events.emplace_back("first");
    });
    stage.wait(1);
    EXPECT_THAT(events, ElementsAre("first", "second"));
    EXPECT_FALSE(model.isScheduled("poll"));
}

TEST_F(SceneTest, NotificationsNestAndSkipObserversRemovedMeanwhile) {
    Object first;
    Object second;
    first.observe("outer", [&] {
        notify("inner", "7");
        second.stopObserving("outer");
    });
    // The same object already observes this name, so the second registration is ignored and the
    // first callback stays.
    first.observe("outer", note("registered twice"));
    second.observe("outer", note("removed"));
    second.observe("inner", [&](const Notification& n) { events.push_back(n.text.value()); });
    // Delivery is immediate: "inner" reaches second in the middle of "outer", and second is then
    // taken off "outer" before its turn comes.
    notify("outer");
    EXPECT_THAT(events, ElementsAre("7"));
}

TEST_F(SceneTest, TheSceneChangesAtTheEndOfTheFrameAndAFadeKeepsBoth) {
    const Weak first = runningScene();
    const Weak skipped = make<Scene>();
    auto* second = make<Scene>();
    director().replaceScene(skipped);
    // The later request in the same frame replaces the earlier one, and the skipped scene is freed
    // without being shown.
    director().replaceScene(second, 0.3f);
    EXPECT_EQ(runningScene(), first);

    stage.wait(0.2f);
    EXPECT_EQ(runningScene(), second);
    EXPECT_FALSE(skipped);
    // At 0.2 s of the 0.3 s fade the old scene is still needed for drawing; by 0.4 s it is
    // released.
    EXPECT_TRUE(first);
    stage.wait(0.2f);
    EXPECT_FALSE(first);
}

TEST_F(SceneTest, TheCensusCountsClonesAndForgetsRemovedNodes) {
    const int before = Node::liveCount();
    Node* parent = add();
    parent->addChild(make<Label>());
    const Handle copy = parent->clone();
    // Parent and label make two, and the clone copies the child as well, which makes four. The
    // handle keeps the cloned pair counted after the originals go.
    EXPECT_EQ(Node::liveCount(), before + 4);

    parent->removeFromParent();
    stage.step();
    EXPECT_EQ(Node::liveCount(), before + 2);
}

TEST_F(SceneTest, KeysGoTopMostFirstUntilStopped) {
    add()->setKeyListener([&](KeyEvent&) { events.emplace_back("bottom"); });
    // Added out of z order, so that insertion order cannot pass for the right answer.
    add(2)->setKeyListener([&](KeyEvent&) { events.emplace_back("top"); });
    add(1)->setKeyListener([&](KeyEvent& event) {
        events.emplace_back("middle");
        event.stopPropagation();
    });
    stage.pressBack();
    EXPECT_THAT(events, ElementsAre("top", "middle"));
}

}  // namespace
