#include <fmt/core.h>

#include "Utils/Json.h"
#include "app/AlertDialog.h"
#include "app/GameModel.h"
#include "engine/services/Settings.h"
#include "lobby/GameHall.h"
#include "lobby/PrivacyLayer.h"
#include "platform/PlatformHelper.h"
#include "shop/BonusLayer.h"

using namespace engine;

namespace {

constexpr int kForcedUpdate = 2;
constexpr int kStarFrames = 9;
constexpr int kPopupZ = 10;

// `side` says from where, in the node's own width and height.
void slideFrom(Node* node, Vec2 side) {
    const Vec2 home = node->position();
    node->setPosition(home + Vec2{side.x * node->size().width, side.y * node->size().height});
    node->run(act::easeSineOut(act::moveTo(0.5f, home)));
}

}  // namespace

void GameHall::visitAction() {
    if (gameModel().privacyOpen == 1 && settings::getInt(PrivacyLayer::kConsentKey, 0) == 0) {
        return after(0.5f, [this] { addChild(PrivacyLayer::startPrivacy(), kPopupZ); });
    }
    if (std::exchange(gameModel().hallVisited, 1) == 1) return;
    slideIn();
    if (gameModel().isGet == 0) offerBonus();
}

void GameHall::slideIn() {
    slideFrom(gameListView_, {1, 0});
    slideFrom(imageModel_, {-1, 0});
    slideFrom(topBar_, {0, 1});
    slideFrom(bottomBar_, {0, -1});
    slideFrom(button("Button_fblogin"), {1, 0});
}

// A present leaps from the bonus button and opens into today's login reward.
void GameHall::offerBonus() {
    const Vec2 at = bottomBar_->child("Button_bonus")->position();
    auto* present = bottomBar_->addChild(make<Sprite>("GameHall/bonus_icon.png"), kPopupZ);
    present->setAnchor({1, 0.5f});
    present->setPosition(at);
    present->run(act::sequence(
        act::delay(0.7f), act::jumpTo(0.5f, at + Vec2{0, 100}, 120, 1), act::delay(0.2f),
        act::spawn(act::scaleTo(0.5f, 1.8f), act::easeSineOut(act::moveTo(0.5f, at + Vec2{0, 290})),
                   act::fadeOut(0.5f)),
        act::call([this] { addChild(BonusLayer::startBonusLayer(), kPopupZ); }), act::removeSelf()));
}

void GameHall::delayDoThing() {
    if (gameModel().updateOpen > 0) button("Button_update")->setVisible(true);
    if (gameModel().updateOpen != kForcedUpdate) return;
    AlertDialog::createDialog()->AlertForceTip("Upgrade the game？",
                                               [](int) { PlatformHelper::openUpgradeUrl(); });
}

// The video button draws attention to itself.
void GameHall::onUpdateAction() {
    if (json::getInt(gameModel().admodConf, "open") != 1) return;
    Node* icon = widget("Image_adicon");
    icon->run(act::sequence(act::skewTo(0.1f, 0, 10), act::skewTo(0.1f, 0, 0), act::skewTo(0.1f, 0, -10),
                            act::skewTo(0.1f, 0, 0), act::jumpTo(0.2f, icon->position(), 20, 1)));
    playStarAction(icon);
}

void GameHall::playStarAction(Node* node) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kStarFrames; ++frame)
        frames.push_back(fmt::format("Common/star{}.png", frame));
    auto* star = node->addChild(make<Sprite>(frames.front()));
    star->setPosition(node->position());
    star->run(act::sequence(act::animate(frames, 1.5f / kStarFrames), act::removeSelf()));
}
