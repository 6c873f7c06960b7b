/*
 * Looks venues up in the game model's list, draws their titles and decides whether the player may
 * go to a table. A screen calls chooseVenue first, which stores the game id and asks admits, and
 * goes on to enterTable only on true, since enterTable tests nothing itself. A player short of
 * chips gets an offer, whose answer comes back through onFunctionCallback.
 */
#include "lobby/TablePicker.h"

#include <fmt/core.h>

#include "Utils/Json.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Scenes.h"
#include "app/Sound.h"
#include "platform/PlatformHelper.h"
#include "shop/ChipOffers.h"
#include "shop/ShopLayer.h"
#include "shop/Video.h"

namespace {

constexpr int kLastOpenStatus = 1;
// Status 2 lies between the two limits: such a venue is listed, yet admits answers it with the
// toast.
constexpr int kUnlistedStatus = 3;
constexpr float kFreeChipsDelay = 0.5f;
constexpr float kShopDelay = 0.3f;
constexpr int kShopZ = 1000;

}  // namespace

const Json::Value* TablePicker::findVenue(int vid) {
    for (const Json::Value& venue : json::elements(gameModel().venueConf)) {
        if (json::getInt(venue, "vid") == vid) return &venue;
    }
    return nullptr;
}

bool TablePicker::isListed(const Json::Value& venue) {
    return json::getInt(venue, "status") != kUnlistedStatus;
}

std::string TablePicker::known(std::string picture) {
    return engine::findTexture(picture) ? std::move(picture) : "";
}

std::string TablePicker::titlePicture(std::string_view stem) {
    // Hindi and Bengali use their own number; any other language uses 0, so the stem "abc" gives
    // GameHall/abc_0.png.
    const int language = gameModel().curLanguage;
    return known(fmt::format("GameHall/{}_{}.png", stem,
                             language == LANG_HINDI || language == LANG_BENGALI ? language : 0));
}

void TablePicker::addTitle(engine::Node* tile, const Json::Value& venue, float y) {
    auto* title =
        tile->addChild(engine::make<engine::Sprite>(titlePicture(json::getString(venue, "language_key"))), 1);
    title->setName("title_image");
    // Anchored at the middle of the bottom edge, so y is where the title's lower side sits.
    title->setAnchor({0.5f, 0});
    title->setPosition({tile->size().width / 2, y});
}

void TablePicker::playOpenSound() {
    Sound::playEffect("Sound/open_game.mp3");
}

bool TablePicker::admits(int vid) {
    const Json::Value* venue = findVenue(vid);
    if (!venue) return false;
    if (json::getInt(*venue, "status") > kLastOpenStatus) {
        PlatformHelper::showToast("Coming soon...", 0);
        return false;
    }
    const int minimum = json::getInt(*venue, "min_money");
    // Having exactly the minimum is enough.
    if (gameModel().money >= minimum) return true;
    ChipsLessLayer* offer = ChipsLessLayer::startChipsLess();
    offer->setData(minimum);
    // The offer may outlive this screen, so it holds the picker weakly and a late answer is
    // dropped.
    offer->setFunction([picker = engine::Weak(this)](int code) {
        if (picker) picker->onFunctionCallback(code);
    });
    return false;
}

void TablePicker::onFunctionCallback(int code) {
    debugLog("onFunctionCallback:{}", code);
    if (code == ShopLayer::kClosed && video::isOn()) {
        after(kFreeChipsDelay, [] { FreeChipsLayer::startFreeChips(); });
    } else if (code == ChipsLessLayer::kShopChosen) {
        after(kShopDelay, [this] { addChild(ShopLayer::create(SHOP_CHIPS), kShopZ); });
    }
}

bool TablePicker::chooseVenue(int vid) {
    gameModel().gameId = ROOM_ID_BASE + vid;
    return admits(vid);
}

void TablePicker::enterTable(int mode) {
    gameModel().roomEnterMode = mode;
    scenes::showRoomEntry();
}
