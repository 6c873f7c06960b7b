/*
 * Holds the scenes on stage and moves the game on by one frame at a time. A new scene waits in
 * next_ until step() has run the actions and timers, then becomes running_, while the old one
 * stays in leaving_ as long as a fade lasts.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Canvas.h"

namespace engine {

Director& director() {
    // Never destroyed, so it stays usable while other static objects are torn down.
    static auto& instance = *new Director;
    return instance;
}

Scene* sceneWith(Node* layer) {
    auto* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    // A scene still waiting from an earlier call gives way to this one.
    dismiss(next_);
    next_ = scene;
    nextFade_ = fadeSeconds;
}

Node* Director::overlay() {
    if (!overlay_) {
        overlay_ = make<Layer>();
        overlay_->enter();
    }
    return overlay_;
}

void Director::step(float seconds) {
    if (paused_) return;
    clock::advance(seconds);
    runMainThreadTasks();
    Node::advanceActions(seconds);
    scheduler::advance(seconds);

    fadeTime_ += seconds;
    if (fadeTime_ + kTimeTolerance >= fadeLength_) dismiss(leaving_);
    if (next_) changeScene();
    releaseFrameObjects();
    // Comes after the release above, since the nodes freed there may have been the last to show a
    // picture.
    if (std::exchange(sceneGone_, false)) releaseUnusedTextures();
    dropUntakenPictures();
}

void Director::changeScene() {
    // Emptied before enter(), so a scene asked for in there is kept for the next frame.
    const Handle<Scene> scene = std::exchange(next_, nullptr);
    fadeLength_ = nextFade_;
    fadeTime_ = 0;
    input::cancelTouch();
    // A fade still under way is cut short.
    dismiss(leaving_);
    if (fadeLength_ > 0) {
        leaving_ = running_;
    } else {
        dismiss(running_);
    }
    running_ = scene;
    scene->enter();
}

void Director::dismiss(Handle<Scene>& scene) {
    if (!scene) return;
    keepForThisFrame(scene.get());
    scene->leave();
    scene = nullptr;
    sceneGone_ = true;
}

void Director::draw(Canvas& canvas) {
    const float progress = isFading() ? fadeTime_ / fadeLength_ : 1;
    if (Scene* scene = progress < 0.5f ? leaving_ : running_) scene->drawTree(canvas);
    if (isFading()) {
        // Darkest halfway, where the scenes swap: progress 0.25 gives 0.5, and 0.5 gives full
        // black.
        const float darkness = 1 - std::abs(2 * progress - 1);
        canvas.fill({0, 0, kScreen.width, kScreen.height},
                    {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    }
    if (overlay_) overlay_->drawTree(canvas);
}

void Director::clear() {
    input::cancelTouch();
    dismiss(leaving_);
    dismiss(running_);
    dismiss(next_);
    if (overlay_) overlay_->removeAllChildren();
    releaseFrameObjects();
}

}  // namespace engine
