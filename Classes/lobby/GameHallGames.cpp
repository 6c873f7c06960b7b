#include "Utils/Json.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "lobby/GameHall.h"
#include "lobby/PrivateLayer.h"
#include "lobby/SecondLayer.h"

using namespace engine;

namespace {

constexpr Size kTileSize{389, 528};
constexpr int kLastUngroupedParent = 100;
constexpr int kLastRoomVid = 8;
constexpr int kGroupZ = 10;

Sprite* addPicture(Node* tile, std::string_view name, std::string_view picture, Vec2 position) {
    auto* sprite = tile->addChild(make<Sprite>(picture));
    sprite->setName(name);
    sprite->setPosition(position);
    return sprite;
}

}  // namespace

void GameHall::buildGameBtn() {
    for (const Json::Value& venue : json::elements(gameModel().venueConf)) {
        if (isListed(venue) && json::getInt(venue, "parent_vid") <= kLastUngroupedParent)
            gameListView_->append(makeTile(venue));
    }
    gameListView_->onEvent([this](ListEvent event) {
        event == ListEvent::Scrolled ? scroolItemEvent() : selectedItemEvent(event);
    });
}

void GameHall::selectedItemEvent(ListEvent event) {
    const int vid = gameListView_->item(gameListView_->selectedIndex())->tag();
    if (event == ListEvent::SelectionStarted) debugLog("select child start index = {}", vid);
    if (event != ListEvent::SelectionEnded) return;
    debugLog("select child end index = {}", vid);
    onGameImageChilck(vid);
}

void GameHall::scroolItemEvent() {
    scroolModeImage(-gameListView_->offset());
}

Node* GameHall::makeTile(const Json::Value& venue) {
    auto* tile = make<Panel>(kTileSize);
    tile->setTag(json::getInt(venue, "vid"));
    tile->setTouchable(true);
    addPicture(tile, "pic_image", known("GameHall/" + json::getString(venue, "icon_name")),
               kTileSize.center());
    addTitle(tile, venue, 42);
    Sprite* dots = addPicture(tile, "three_point", "GameHall/three_point.png", {kTileSize.width / 2, 123});
    dots->setAnchor({0.5f, 0});
    dots->setScale(1.2f);
    dots->setVisible(tile->tag() == VENUE_VARIANTS);
    return tile;
}

void GameHall::retitleTiles() {
    for (Node* tile : gameListView_->children()) {
        const Json::Value* venue = findVenue(tile->tag());
        if (venue)
            tile->child<Sprite>("title_image")
                ->setPicture(titlePicture(json::getString(*venue, "language_key")));
    }
}

// The figure fades as the tiles slide over it.
void GameHall::scroolModeImage(float x) {
    if (x <= 0 && imageModelPos_.x + x >= -145) imageModel_->setOpacity(static_cast<int>(x / 1.75 + 255));
}

void GameHall::onGameImageChilck(int vid) {
    playOpenSound();
    if (vid == VENUE_VARIANTS) addChild(SecondLayer::create(vid), kGroupZ);
    if (vid == VENUE_PRIVATE) addChild(PrivateLayer::create(vid), kGroupZ);
    if (vid >= 1 && vid <= kLastRoomVid && chooseVenue(vid)) enterTable(ROOM_ENTER_NORMAL);
    if (vid != VENUE_VARIANTS && vid != VENUE_PRIVATE && (vid < 1 || vid > kLastRoomVid))
        debugLog("onGameImageChilck tag:{}", vid);
}
