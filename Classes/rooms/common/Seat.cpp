/*
 * Keeps the server's record of one player and draws it on the widgets of his place at the table.
 * The record decides what is shown: "uid" -1 means an empty seat, and name, head and membership
 * are read from it at each drawing. Replacing the record draws nothing, so showPlayer or hideMarks
 * has to follow. After a redraw, keepKnown fills the gaps of the new record from the old one, and
 * it has to run after setRecord.
 */
#include "rooms/common/Seat.h"

#include <fmt/core.h>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "rooms/common/Effects.h"

using namespace engine;

namespace {

constexpr int kNameWidth = 7;

// What a redraw keeps of the player it draws again when his record leaves it out.
constexpr const char* kCounts[] = {"exp", "total_board", "total_win"};
constexpr const char* kChips[] = {"money", "stake"};
constexpr const char* kBets[] = {"bet", "all_bet", "bahar_bet", "andar_bet"};

}  // namespace

Seat::Seat(Node* node, std::string_view bubbleName, std::string_view ringPicture)
    : node_(node), frame_(node->child<Sprite>("Image_frame")), bubble_(node->descendant<Sprite>(bubbleName)) {
    if (Node* holder = frame_->findChild("Node_ProgressTimer")) ring_.emplace(holder, ringPicture);
    clearRecord();
}

void Seat::setRecord(const Json::Value& record) {
    record_ = record;
    if (!record_.isObject()) clearRecord();
}

void Seat::clearRecord() {
    // Only -1 means empty. A record whose "uid" cannot be read still counts as an occupied seat.
    record_ = json::object({{"uid", -1}});
}

void Seat::vacate() {
    set("uid", -1);
    // These are reset because they belong to the hand of the player who left; his name and the
    // other keys stay readable.
    for (const char* key : {"see", "betting", "status"}) set(key, 0);
}

void Seat::takeCounts(const Json::Value& message) {
    for (const char* key : {"total_board", "total_win"}) {
        if (const auto count = json::findInt(message, key)) set(key, *count);
    }
}

void Seat::keepKnown(const Json::Value& before, bool handGoesOn) {
    const auto id = uid();
    // A vacated record holds -1, which cannot match the id of a seated player, so nothing passes
    // from it to the next one.
    if (!id || isEmpty() || json::findInt(before, "uid") != id) return;
    const auto keep = [&](const char* key) {
        // A value in the new record wins, even if it is 0; only a key that cannot be read there is
        // filled in.
        if (!json::findMoney(record_, key) && json::findMoney(before, key)) record_[key] = before[key];
    };
    for (const char* key : kCounts) keep(key);
    if (*id != gameModel().uid) {
        for (const char* key : kChips) keep(key);
    }
    if (!handGoesOn) return;
    for (const char* key : kBets) keep(key);
}

void Seat::forgetBets() {
    for (const char* key : kBets) record_.removeMember(key);
}

std::string Seat::name() const {
    return Utils::parseName(kNameWidth, json::getString(record_, "name"));
}

int Seat::avatar() const {
    return avatarOf(record_);
}

void Seat::startRing(int seconds, bool ownTurn) {
    if (ring_) ring_->start(seconds, ownTurn);
}

void Seat::stopRing() {
    if (ring_) ring_->stop();
}

void Seat::showPlayer(std::string_view vipFrames) {
    node_->child("Image_null")->setVisible(false);
    frame_->setVisible(true);
    part("Button_gift")->setVisible(true);
    part("Image_gift")->setVisible(false);
    part<Label>("Text_name")->setString(name());
    // A picture of his own is found by his uid; without one he wears the built-in head.
    const auto id = uid();
    // With an unreadable uid, an avatar number below kOwnPictureAvatar is still used, and only a
    // higher one falls back to kDefaultAvatar.
    GameModel::loadHeadImage(part<Sprite>("Image_head"),
                             id || avatar() < kOwnPictureAvatar ? avatar() : kDefaultAvatar, id.value_or(0),
                             0);

    const int card = get("vip_card");
    auto* vipFrame = part<Sprite>("Image_viphead");
    vipFrame->setVisible(card == 1 || card == 2);
    // The card number completes the file name: the stem "a/vip" and card 2 give "a/vip2.png". Any
    // card but 1 and 2 hides the frame instead.
    if (vipFrame->isVisible()) vipFrame->setPicture(fmt::format("{}{}.png", vipFrames, card));
}

void Seat::showMoney(std::int64_t amount) {
    part<Label>("Image_betbg/Text_money")->setString(GameModel::moneyAutoShowAll(amount));
}

engine::Sprite* Seat::card(std::string_view group, int index) const {
    // The widgets are numbered from 1, so index 0 is "Image_card1".
    return part<engine::Sprite>(fmt::format("{}/Image_card{}", group, index + 1));
}

void Seat::showCards(std::string_view group, int count) const {
    for (int index = 0; index < count; ++index) {
        engine::Sprite* shown = card(group, index);
        shown->setVisible(true);
        shown->child("Panel_1")->setVisible(false);
    }
}

void Seat::hideMarks() {
    frame_->setVisible(!isEmpty());
    if (isEmpty()) {
        part("Image_gift")->setVisible(false);
        part("Image_viphead")->setVisible(false);
    }
    stopRing();
    bubble_->setVisible(false);
    for (const char* name : {"Image_zhuang", "Image_see", "Image_crown", "Image_opt_bg", "Image_packed",
                             "Image_win_effect", "Image_effect"}) {
        // Searched for and not taken for granted, so a layout may lack some of these marks.
        if (Node* mark = frame_->findChild(name)) fx::stopSpinning(mark);
    }
}

void Seat::showAction(std::string_view text, float scale) {
    Node* plate = part("Image_opt_bg");
    plate->setVisible(true);
    plate->child<Label>("Text_1")->setString(text);
    if (scale == 0) {
        // Takes the width's scale for the height too, which undoes the flattening that an
        // unrolling plate starts from.
        plate->setScale(plate->scale().x);
        return;
    }
    // Only the height starts at 0, so the plate opens vertically at its full width.
    plate->setScale(scale, 0);
    plate->run(act::scaleTo(0.3f, scale));
}

// A bubble that hangs by its right edge belongs to a seat on the right.
void Seat::showChatView(std::string_view text) {
    showSeatBubble(bubble_, text, bubble_->anchor().x > 0.5f ? BubbleTail::Right : BubbleTail::Left);
}

void Seat::showFaceView(int face, float scale) {
    const Vec2 head = part("Image_head")->position();
    auto* picture = frame_->addChild(make<Sprite>(facePicture(face)));
    picture->setPosition(head);
    picture->setScale(scale);
    const Action hop = act::sequence(act::moveTo(0.6f, head + Vec2{0, 45}), act::moveTo(0.6f, head));
    // Two hops of 1.2 seconds and a fade of 0.3 make 2.7 seconds, after which the picture removes
    // itself. Each face is a sprite of its own, so several can overlap.
    picture->run(act::sequence(hop, hop, act::fadeTo(0.3f, 100), act::removeSelf()));
}

void Seat::showGift(int gift) {
    auto* picture = part<Sprite>("Image_gift");
    picture->setPicture(fx::giftPicture(gift));
    picture->setVisible(true);
    part("Button_gift")->setVisible(false);
}

std::string facePicture(int face) {
    // Numbers below ten get a leading zero: face 7 is "Common/face07.png".
    return fmt::format("Common/face{:02}.png", face);
}
