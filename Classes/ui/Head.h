#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The silver frame for membership card 1, the gold one for 2; hidden for any other.
void showMembershipBadge(engine::Sprite* badge, int vipCard);

// Fills the "Image_head" and "Image_viphead" below the node, as the layout "Common/Head" has them.
void showHead(engine::Node* holder, int avatar, int uid, int vipCard);
