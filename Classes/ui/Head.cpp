/*
 * Fills a head widget by looking up its two sprites by name below the holder: one gets the avatar,
 * the other the membership badge.
 */
#include "ui/Head.h"

#include "app/GameModel.h"
#include "engine/widgets/Sprite.h"

void showMembershipBadge(engine::Sprite* badge, int vipCard) {
    // For any other card the old picture stays on the sprite, unseen.
    badge->setVisible(vipCard == 1 || vipCard == 2);
    if (vipCard == 1) badge->setPicture("GameHall/GameHall_viphead1.png");
    if (vipCard == 2) badge->setPicture("GameHall/GameHall_viphead2.png");
}

void showHead(engine::Node* holder, int avatar, int uid, int vipCard) {
    GameModel::loadHeadImage(holder->descendant<engine::Sprite>("Image_head"), avatar, uid);
    showMembershipBadge(holder->descendant<engine::Sprite>("Image_viphead"), vipCard);
}
