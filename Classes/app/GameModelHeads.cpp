/*
 * Puts a player's head on a sprite, either from a packaged avatar or from the player's own JPEG.
 * An own picture is taken from the local image store when it is there, otherwise fetched over HTTP
 * and added once it lands. An empty child node ties each download to its view, so a late answer
 * finds out whether the view still wants it.
 */
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "engine/widgets/Sprite.h"
#include "net/CCHttpAgent.h"
#include "net/MD5.h"

using engine::Node;
using engine::Sprite;

namespace {

constexpr char kHeadShape[] = "Common/Avater_0.png";
constexpr char kTicketName[] = "head_download";

// The first two pairs of digest characters become two directory levels: a digest beginning "ab12"
// for "7.jpeg" gives "/images/ab/12/7.jpeg".
std::string serverPathOf(const std::string& fileName) {
    const std::string digest = MD5::MD5Str(fileName);
    return fmt::format("/images/{}/{}/{}", digest.substr(0, 2), digest.substr(2, 2), fileName);
}

void addOwnPicture(Node* view, const std::string& fileName) {
    Sprite* picture = GameModel::maskedSprite(Utils::getImageSavePath(fileName));
    if (!picture) return;
    const engine::Size size = view->size();
    picture->setPosition(size.center());
    // Each axis is scaled by itself, so the picture fills the view exactly even if their
    // proportions differ.
    picture->setScale(size.width / picture->size().width, size.height / picture->size().height);
    picture->setName("mask_Sprite");
    view->addChild(picture);
}

void onHeadImageDownloaded(Node* ticket, const std::string& fileName) {
    CCHttpAgent::getInstance()->popPackets(fileName);
    // The ticket is empty once its node is gone, and the parent has to be read before the ticket
    // is removed below.
    Node* view = ticket ? ticket->parent() : nullptr;
    if (!view) return;
    ticket->removeFromParent();
    if (!Utils::hasImageFile(fileName)) {
        debugLog("loading Image error.");
        return;
    }
    addOwnPicture(view, fileName);
}

}  // namespace

// Avatars below 0 and from 11 to 100 match neither branch: the children are cleared and the view's
// own picture stays as it was.
void GameModel::loadHeadImage(Sprite* view, int avatar, int uid, int forceReload) {
    if (!view) return;
    view->removeAllChildren();
    if (avatar >= kOwnPictureAvatar) {
        loadingImageResource(view, uid, forceReload);
    } else if (avatar >= 0 && avatar <= kLastBuiltInAvatar) {
        view->setPicture(Utils::getAvatarUri(avatar));
    }
}

void GameModel::loadingImageResource(Sprite* view, int uid, int forceReload) {
    if (!view) return;
    // Dropping the earlier ticket cuts off a download still under way, whose answer then adds
    // nothing.
    if (Node* earlier = view->findChild(kTicketName)) earlier->removeFromParent();

    const std::string fileName = fmt::format("{}.jpeg", uid);
    if (!forceReload && Utils::hasImageFile(fileName)) {
        addOwnPicture(view, fileName);
        return;
    }
    // An empty child stands for the download. It goes when the view does or turns to another player.
    const engine::Weak<Node> ticket = view->addChild(engine::make<Node>());
    ticket->setName(kTicketName);
    CCHttpAgent::getInstance()->sendHttpImage(
        serverPathOf(fileName), Utils::getImageSavePath(fileName), fileName,
        [ticket](const std::string& tag) { onHeadImageDownloaded(ticket, tag); });
}

Sprite* GameModel::maskedSprite(const std::string& path) {
    const engine::TexturePtr shape = engine::loadTexture(kHeadShape);
    if (!shape) return nullptr;
    const engine::TexturePtr head =
        engine::cutToMask(engine::findTexture(path), shape, shape->size(), shape->size());
    return head ? engine::make<Sprite>(head) : nullptr;
}
