/*
 * Turns a chat record into a list row. The uid picks the left or right layout, the bubble is sized
 * around a face or a text, and the height that results sets the size of the row. The content must
 * therefore be filled in before the row is made.
 */
#include "ui/ChatRow.h"

#include <fmt/core.h>

#include <cmath>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "engine/Engine.h"
#include "ui/Head.h"

using engine::Node;

namespace {

constexpr int kMaxRows = 50;
constexpr int kFaceCount = 20;
constexpr float kSideMargin = 40;
constexpr float kTextRowHeight = 200;
constexpr float kWrapWidth = 940;

// The bubble's tail points at the head, so the two sides pad their content differently.
struct Side {
    // anchorX is also the side of the row the layout hangs from: 1 for the right, 0 for the left.
    const char* layout;
    float anchorX;
    float contentX;
    float textPadding;
    float textLift;
};

constexpr Side kOwnSide{"Chat/chatRightNode.csb", 1, 10, 35, 7};
constexpr Side kOtherSide{"Chat/chatLeftNode.csb", 0, 35, 40, 5};

// The content is anchored at its left middle, so x is its left edge and lift moves it up from the
// bubble's centre line.
void putInBubble(Node* bubble, Node* content, engine::Size size, float x, float lift) {
    bubble->setSize(size);
    content->setAnchor({0, 0.5f});
    content->setPosition({x, size.height / 2 + lift});
    bubble->addChild(content);
}

// Each of these fills the bubble and gives the height of its row.

float fillWithFace(Node* bubble, const Side& side, int faceId) {
    // Ids are padded to two digits, so 7 gives face07.png; an id above 20 names no picture.
    const std::string picture = faceId <= kFaceCount ? fmt::format("Common/face{:02}.png", faceId) : "";
    auto* face = engine::make<engine::Sprite>(picture);
    const engine::Size size = face->size();
    putInBubble(bubble, face, {size.width + 30, size.height}, side.contentX, 0);
    return std::floor(size.height + 55);
}

float fillWithText(Node* bubble, const Side& side, const std::string& text) {
    auto* label = engine::make<engine::Label>(text, engine::TextStyle{.size = 40, .wrapWidth = kWrapWidth});
    label->setName("Text_line");
    // A text that wraps fills the wrap; a shorter one keeps a margin to the bubble's edge.
    const float unwrapped = std::floor(label->unwrappedWidth());
    // On the own side a text 500 wide gets 515 and a bubble of 550; one of 1000 wraps at 940 in a
    // bubble of 975.
    const float width = unwrapped > kWrapWidth ? kWrapWidth : unwrapped + 15;
    const float height = std::floor(label->textSize().height);
    putInBubble(bubble, label, {width + side.textPadding, height + 30}, side.contentX, side.textLift);
    // Two lines fit a row of the usual height.
    constexpr float kTallestInUsualRow = 140;
    // A text 150 high makes a row of 270; up to 140 the row stays at 200.
    return height > kTallestInUsualRow ? height + 120 : kTextRowHeight;
}

}  // namespace

void appendChatRow(engine::ListView* list, const T_ChatRecord& line, const ChatRowStyle& style) {
    const bool own = line.uid == gameModel().uid;
    const Side& side = own ? kOwnSide : kOtherSide;
    Node* node = engine::loadLayout(side.layout);
    showHead(node, line.avatar, line.uid, line.vipCard);
    node->child<engine::Label>("Text_nametime")
        ->setString(style.showsTime ? line.name + "@" + Utils::getTimeFormat3(line.ts) : line.name);

    Node* bubble = node->child("Image_bg");
    const float height = style.showsFaces && line.faceid > 0 ? fillWithFace(bubble, side, line.faceid)
                                                             : fillWithText(bubble, side, line.text);
    const float width = list->size().width;
    auto* row = engine::make<engine::Panel>(engine::Size{width, height});
    node->setAnchor({side.anchorX, 1});
    // Placed by its top corner, measured down from the top edge; in a list 1200 wide an own line
    // hangs at 1160.
    node->setPosition({own ? width - kSideMargin : kSideMargin, height - style.topMargin});
    row->addChild(node);

    list->append(row);
    // Each call adds one row, so removing the oldest one is enough to keep the limit.
    if (list->itemCount() > kMaxRows) list->removeItem(0);
    list->jumpToEnd();
}
