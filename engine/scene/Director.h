#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Owns the running scene and advances the game frame by frame.
class Director {
public:
    // Null until the end of the frame in which the first scene was given.
    Scene* runningScene() const { return running_; }
    // Takes effect at the end of the frame; of several scenes given in one frame the last is shown.
    // With a fade the old scene stays on stage for that long, darkening, and no input is taken.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isFading() const { return leaving_ != nullptr; }
    // Drawn over every scene and outlives them all; it takes no input.
    Node* overlay();

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    // Asks the main loop to stop.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    // One frame: results from other threads, actions, timers, a change of scene, then the release of
    // what is no longer owned. Nothing moves while paused.
    void step(float seconds);
    void draw(Canvas& canvas);
    // Takes every scene off the stage.
    void clear();

private:
    void changeScene();
    void dismiss(Handle<Scene>& scene);

    Handle<Scene> running_;
    Handle<Scene> next_;
    Handle<Scene> leaving_;
    Handle<Node> overlay_;
    float nextFade_ = 0;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    float frameInterval_ = 1.0f / 30;
    bool sceneGone_ = false;
    bool paused_ = false;
    bool ended_ = false;
};

Director& director();

inline Scene* runningScene() {
    return director().runningScene();
}

// A new scene that holds one layer.
Scene* sceneWith(Node* layer);

}  // namespace engine
