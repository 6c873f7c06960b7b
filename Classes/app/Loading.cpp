/*
 * Shows a dimmed, touch-blocking layer with a turning wheel on the running scene and takes it away
 * again by its node name.
 */
#include "app/Loading.h"

#include "ui/Screen.h"

namespace {

constexpr std::string_view kNodeName = "loadingview";
constexpr int kZOrder = 10;
constexpr engine::Color kDimming{0, 0, 0, 25};

}  // namespace

Loading* Loading::startLoading() {
    return openOnScene<Loading>(kZOrder);
}

void Loading::stopLoading() {
    // With no running scene, or no spinner on it, the call does nothing.
    const engine::Scene* scene = engine::runningScene();
    if (Node* spinner = scene ? scene->findChild(kNodeName) : nullptr) spinner->removeFromParent();
}

engine::Node* Loading::makeWheel() {
    auto* wheel = engine::make<engine::Sprite>("Loading/loading.png");
    wheel->setPosition(engine::kScreen.center());
    wheel->setScale(1.1f);
    // One full turn a second, until the node goes.
    wheel->run(engine::act::forever(engine::act::rotateBy(1, 360)));
    return wheel;
}

void Loading::init() {
    // stopLoading finds the layer by this name.
    setName(kNodeName);
    addChild(engine::make<engine::Panel>(engine::kScreen, kDimming));
    addChild(makeWheel());
    maskSwllowTouch();
}
