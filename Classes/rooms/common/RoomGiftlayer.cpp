/*
 * Fills a panel that slides in from the right with a picture and a price for each entry of
 * gameModel().giftsConf, and hands the picture that is tapped to the callback. The grid is built
 * once, in the constructor. The check box only changes sendToAll_, which is read when a gift is
 * tapped, together with the seat set from outside.
 */
#include "rooms/common/RoomGiftlayer.h"

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/common/Effects.h"

using namespace engine;

namespace {

constexpr Size kRowSize{535, 202};
constexpr float kColumns[] = {0.27f, 0.72f};

}  // namespace

RoomGiftlayer* RoomGiftlayer::startRoomGiftlayer() {
    return openOnce<RoomGiftlayer>({.name = "RoomGiftlayer"});
}

RoomGiftlayer::RoomGiftlayer() : SlidingPopup("ClassicGame/GiftLayer/GiftLayer.csb", Edge::Right) {
    label("Image_bg/Text_1")->setString(tr("gifts"));
    auto* toAll = widget<CheckBox>("CheckBox_1");
    toAll->setName("sendToAll");
    toAll->child<Label>("Text_2")->setString(tr("send_to_all"));
    toAll->onToggle([this](bool ticked) { sendToAll_ = ticked; });
    buildGiftView();
}

void RoomGiftlayer::buildGiftView() {
    auto* giftList = widget<ListView>("ListView_right");
    const int count = static_cast<int>(json::elements(gameModel().giftsConf).size());
    Node* row = nullptr;
    for (int index = 0; index < count; ++index) {
        // Two gifts share a row: indexes 0 and 1 fill the first, and index 4 opens the third. An
        // odd count leaves the right half of the last row empty.
        if (index % 2 == 0) row = giftList->append(make<Panel>(kRowSize));
        // Index 3 lands at x = 535 * 0.72 = 385.2 and y = 101 in the second row.
        row->addChild(makeItem(index))
            ->setPosition({kRowSize.width * kColumns[index % 2], kRowSize.height / 2});
    }
}

Node* RoomGiftlayer::makeItem(int index) {
    auto& model = gameModel();
    const Json::Value& gift = json::at(model.giftsConf, index);
    const int id = json::getInt(gift, "id");

    Node* item = loadLayout("ClassicGame/GiftLayer/GiftItem.csb");
    auto* picture = item->child<Sprite>("Image_bg/Image_gift");
    picture->setTexture(findTexture(fx::giftPicture(id)));
    picture->setTag(index);
    picture->onClick([this, id] { giftChick(id); });
    item->child<Label>("Image_bg/Text_1")
        ->setString(GameModel::moneyAutoShowAll(json::getInt(gift, "price"), 1));
    return item;
}

void RoomGiftlayer::giftChick(int giftId) {
    // Without a callback the tap just closes the panel.
    if (giftCallback_) giftCallback_(playerViewid_, giftId, sendToAll_);
    close();
}

void RoomGiftlayer::closeCallBack() {
    Sound::playChickEffect();
    close();
}
