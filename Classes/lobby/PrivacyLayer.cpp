#include "lobby/PrivacyLayer.h"

#include "app/GameModel.h"
#include "app/Scenes.h"
#include "engine/services/Settings.h"

namespace act = engine::act;

namespace {

constexpr float kDropTime = 0.5f;

}  // namespace

PrivacyLayer::PrivacyLayer()
    : Popup("Privacy/PrivacyLayer.csb", {.springsOpen = false, .closesOnBackKey = false}) {
    Node* dialog = widget("Image_bg");
    const engine::Vec2 home = dialog->position();
    dialog->setY(home.y + dialog->size().height);
    dialog->run(act::easeSineOut(act::moveTo(kDropTime, home)));

    onTap("Button_yes", [this] { accept(); });
    onTap("Button_no", decline);
}

void PrivacyLayer::accept() {
    gameModel().privacyOpen = 0;
    engine::settings::setInt(kConsentKey, 1);
    engine::settings::flush();
    close();
}

void PrivacyLayer::decline() {
    scenes::signOut();
}
