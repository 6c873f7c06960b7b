#pragma once

#include "engine/scene/Node.h"

// The spinner that covers the running scene, and takes its touches, while a request is out.
class Loading : public engine::Layer {
public:
    static Loading* create() { return engine::make<Loading>(); }

    // Each call adds one spinner to the running scene, and each stopLoading removes one.
    static Loading* startLoading();
    static void stopLoading();

    // The turning wheel alone, at the centre of the screen.
    static Node* makeWheel();

private:
    void init() override;
    void maskSwllowTouch() { swallowTouches(); }
};
