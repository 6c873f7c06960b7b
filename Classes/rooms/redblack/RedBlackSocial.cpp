/*
 * Shows what people at the table say and give to each other. Chat and face messages are recorded
 * first and then go by their side: a seat shows its own line, while a negative side sends the line
 * across the table. Gifts and tips are turned into a starting point on the screen and animated
 * from there, and the message then goes to updatePlayerMoney. In these messages -1 stands for
 * anybody without a seat, so the own player is told apart by uid or isMine.
 */
#include "Utils/Utils.h"
#include "app/ChatRecord.h"
#include "app/GameModel.h"
#include "rooms/redblack/RedBlackRoom.h"

using namespace engine;

namespace {

enum SideLine { kTextLine = 1, kFaceLine = 2 };

constexpr Size kSideLine{180, 66};
constexpr float kSideLineFont = 45;
// Dark edges keep the line readable over the felt, the cards and the seats it passes.
constexpr float kSideLineOutline = 3;
constexpr int kSideLineZ = 5;
constexpr float kLongSideLine = 650;
constexpr int kSideNameWidth = 8;
constexpr int kSideTextWidth = 64;
constexpr Vec2 kOwnPoint{80, 70};

Color colourOfSex(int sex) {
    if (sex == 1) return {65, 105, 225};
    if (sex == 2) return {249, 66, 249};
    return {255, 0, 0};
}

}  // namespace

// A line whose side is no number goes only into the history: it comes from no seat, nor from the rail.
void RedBlackRoom::handler_server_chat_bc(Message message) {
    recordChat(message, avatarOf(message));
    const auto side = json::findSeat(message, "side_id");
    if (!side) return;
    if (*side < 0) return showChatSideView(kTextLine, message);
    // A side above the table's range has no seat to speak from, so its line ends in the history.
    if (sideOf(*side)) seat(*side).showChatView(json::getString(message, "text"));
}

void RedBlackRoom::handler_server_face_bc(Message message) {
    const int face = json::getInt(message, "faceid");
    // Faces count from 1. A number outside the range is dropped before recordChat, so it does not
    // reach the history either.
    if (face < 1 || face > kFaceCount) return;
    recordChat(message, avatarOf(message), face);
    const auto side = json::findSeat(message, "side_id");
    if (!side) return;
    if (*side < 0) return showChatSideView(kFaceLine, message);
    if (sideOf(*side)) seat(*side).showFaceView(face, look_.faceScale);
}

// What somebody without a seat says runs across the table, from right to left.
void RedBlackRoom::showChatSideView(int kind, Message message) {
    // Checked before the node is added, or an unknown kind would leave a line on the panel with a
    // name and the wrong content.
    if (kind != kTextLine && kind != kFaceLine) return;
    auto* line = panelTip_->addChild(make<Node>(), kSideLineZ);
    float x = 5;
    // Puts parts side by side, with x as the left edge of the next one. A badge 100 wide at scale
    // 1.4 with gap 0 moves x from 5 to 145. The width is read here, so a part must have its scale
    // before it is placed.
    const auto place = [&](Node* part, float gap) {
        line->addChild(part);
        part->setAnchor({0, 0.5f});
        part->setPosition({x, kSideLine.height / 2});
        x += part->size().width * part->scale().x + gap;
    };
    if (json::getInt(message, "vip_card") > 0) {
        auto* badge = make<Sprite>("Common/vip_all.png");
        badge->setScale(1.4f);
        place(badge, 0);
    }
    const std::string name = Utils::parseName(kSideNameWidth, json::getString(message, "name")) + ":";
    const TextStyle nameStyle{.size = kSideLineFont,
                              .color = colourOfSex(json::getInt(message, "sex")),
                              .outline = kSideLineOutline};
    place(make<Label>(name, nameStyle), 3);
    if (kind == kTextLine) {
        const std::string text = Utils::parseName(kSideTextWidth, json::getString(message, "text"));
        const TextStyle textStyle{
            .size = kSideLineFont, .color = {38, 218, 186}, .outline = kSideLineOutline};
        place(make<Label>(text, textStyle), 3);
    } else {
        // handler_server_face_bc has already checked that the number lies between 1 and
        // kFaceCount.
        auto* face = make<Sprite>(facePicture(json::getInt(message, "faceid")));
        face->setScale(0.8f);
        place(face, 3);
    }

    // The real width is needed below: the line travels to -width, so even a long one has left the
    // screen completely before it fades.
    const float width = std::max(x, kSideLine.width);
    line->setSize({width, kSideLine.height});
    // On a screen 720 high the line runs at a height between 260 and 600.
    const float y = static_cast<float>(
        Utils::Random(static_cast<int>(kScreen.height / 2 - 100), static_cast<int>(kScreen.height - 120)));
    line->setAnchor({0, 1});
    line->setPosition({kScreen.width, y});
    // A line has to cover its own width besides the screen, so one of 700 gets 11 to 15 seconds
    // instead of 8 to 12.
    const int seconds = width > kLongSideLine ? Utils::Random(11, 15) : Utils::Random(8, 12);
    // The node removes itself at the end; nothing else here keeps hold of it.
    line->run(act::sequence(act::delay(0.2f), act::moveTo(static_cast<float>(seconds), {-width, y}),
                            act::delay(0.1f), act::fadeTo(0.1f, 100), act::removeSelf()));
}

void RedBlackRoom::sendGiftReq(int side, int giftId, bool toAll) {
    // The target is named by the side_id in the seat's record, not by the argument, which only
    // picks the seat and must be in range.
    send(RB_CLIENT_GIFT_REQ,
         json::object(
             {{"target_seatid", seat(side).get("side_id")}, {"gift_id", giftId}, {"all", toAll ? 1 : 0}}));
}

Vec2 RedBlackRoom::getBigFacePos(int side, int uid) const {
    // The own player is tested first, because other people without a seat come with -1 as well and
    // would share the point for the seatless. Any other side outside the table gives the zero
    // point.
    if (side == -1 && uid == gameModel().uid) return kOwnPoint;
    if (sideOf(side)) return seat(side).position();
    if (side == -1) return getMoveBetPt(kOtherSeatless, false);
    return {};
}

void RedBlackRoom::handler_server_gifts_bc(Message message) {
    const Vec2 from = getBigFacePos(seatOf(message, "side_id"), json::getInt(message, "uid"));
    // One message may name several receivers. Each gets its own picture from the same starting
    // point, and places where nobody sits are passed over.
    for (const int target : json::getSeats(message, "target_seatid")) {
        if (const auto sitter = sitterAt(target))
            showBigFaceNew(from, *sitter, json::getInt(message, "gift_id"));
    }
    updatePlayerMoney(message);
}

void RedBlackRoom::handler_server_tip_bc(Message message) {
    thankForTip(message);
    updatePlayerMoney(message);
    int side = seatOf(message, "side_id");
    // Left at -1 it would mean the own player without a seat, so the tip of a stranger gets the
    // separate marker before the starting point is looked up.
    if (side == -1 && !isMine(message)) side = kOtherSeatless;
    tipFollowBetAction(getMoveBetPt(side, false), json::getInt(message, "tip_money"));
}
