/*
 * Shows one tile for each listed venue of a parent group and leads to the table of the tile
 * chosen. The constructor wires the buttons and then fills the list; each tile carries its venue's
 * vid as its tag, which the selection handler reads back. A choice of a known variant goes through
 * chooseVenue and, if that admits the player, on to enterTable.
 */
#include "lobby/SecondLayer.h"

#include <algorithm>

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr Size kTileSize{366, 498};
constexpr int kFirstGroupVid = 100;

}  // namespace

SecondLayer::SecondLayer(int parentVid) : TablePicker("GameHall/SecondLayer.csb") {
    label("Image_title/Text_title")->setString(tr("variation_tables"));
    button("Button_close")->onClick([this] { closeCallBack(); });
    onBackKey([this] { closeCallBack(); });
    swallowTouches();
    listView_->onSelect([this](int index) {
        const int vid = listView_->item(index)->tag();
        engine::log("select child end index = {}", vid);
        onGameImageChilck(vid);
    });
    // With a smaller id the list stays empty, as when scene() passes 0.
    if (parentVid >= kFirstGroupVid) initView(parentVid);
}

void SecondLayer::initView(int parentVid) {
    for (const Json::Value& venue : json::elements(gameModel().venueConf)) {
        if (!isListed(venue) || json::getInt(venue, "parent_vid") != parentVid) continue;
        auto* tile = listView_->append(make<Panel>(kTileSize));
        tile->setTag(json::getInt(venue, "vid"));
        auto* picture =
            tile->addChild(make<Sprite>(known("GameHall/2_" + json::getString(venue, "icon_name"))));
        picture->setName("bg_image");
        picture->setPosition(kTileSize.center());
        addTitle(tile, venue, 48);
    }
}

void SecondLayer::onGameImageChilck(int vid) {
    playOpenSound();
    constexpr int kVariants[] = {GAME_JOKER, GAME_MUFLIS, GAME_HUKAM, GAME_AK47};
    // Other tiles are only logged, and gameModel().gameId stays as it was.
    if (std::ranges::find(kVariants, ROOM_ID_BASE + vid) == std::end(kVariants))
        return engine::log("onGameImageChilck tag:{}", vid);
    if (chooseVenue(vid)) enterTable(ROOM_ENTER_NORMAL);
}

void SecondLayer::closeCallBack() {
    playOpenSound();
    removeFromParent();
}
