/*
 * Creates sprites and animations, cuts pictures to masks and fetches pictures that are not at
 * hand. Cut pictures pass through cutToFittedMask or directly through engine::cutToMask, and sizes
 * are mostly set by scaling in stretchTo. For a picture from the server the caller gets a sprite
 * with the default picture at once; download replaces it later, if that sprite still exists.
 */
#include <fmt/core.h>

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "engine/widgets/Sprite.h"
#include "net/CCHttpAgent.h"

namespace Utils {
namespace {

using engine::Size;
using engine::Sprite;
using engine::TexturePtr;

constexpr int kLargestTagNumber = 9999;

// Scales each axis on its own: a node of 50 by 100 stretched to 100 by 100 gets the scales 2 and
// 1. A node without a size keeps its scale, as there is nothing to divide by.
void stretchTo(engine::Node* node, Size size) {
    const Size own = node->size();
    if (own.width > 0 && own.height > 0) node->setScale(size.width / own.width, size.height / own.height);
}

// The mask keeps its proportions and is as large as fits into the picture.
TexturePtr cutToFittedMask(std::string_view pictureName, std::string_view maskName) {
    const TexturePtr picture = engine::loadTexture(pictureName);
    const TexturePtr mask = engine::loadTexture(maskName);
    if (!picture || !mask) return nullptr;
    const Size size = picture->size();
    const Size maskSize = mask->size();
    // The smaller ratio makes the mask fit both ways: for a picture of 200 by 100 and a mask of 50
    // by 50 it is 2, so the mask becomes 100 by 100.
    const float scale = std::min(size.width / maskSize.width, size.height / maskSize.height);
    return engine::cutToMask(picture, mask, size, {maskSize.width * scale, maskSize.height * scale});
}

// Fetches the picture into the cache, then hands its path to `show` if the sprite still exists.
void download(const std::string& fileName, engine::Weak<Sprite> sprite,
              std::function<void(Sprite*, const std::string& path)> show) {
    const std::string path = getImageSavePath(fileName);
    // The callback may run after the scene has dropped the sprite, so it holds a weak reference
    // and copies of everything else. The packet is popped in either case.
    const auto onSaved = [sprite, path, show = std::move(show)](const std::string& tag) {
        CCHttpAgent::getInstance()->popPackets(tag);
        if (sprite) show(sprite, path);
    };
    // The time and a random number help to tell apart requests for the same picture.
    const std::string tag = fmt::format("{}_{}_{}", fileName, getCurrentTime(), Random(0, kLargestTagNumber));
    CCHttpAgent::getInstance()->sendHttpImage(fileName, path, tag, onSaved);
}

}  // namespace

std::string getAvatarUri(int index) {
    return fmt::format("Common/Avater_{}.png", index);
}

engine::Action getCCAnimate(std::string_view pattern, std::span<const int> frameIds, float delay, int loops) {
    std::vector<std::string> pictures;
    // The pattern is known only at run time, so formatText fills it: "fire_%02d.png" with id 7
    // gives "fire_07.png".
    for (const int id : frameIds) pictures.push_back(formatText(pattern, id));
    return engine::act::repeat(engine::act::animate(std::move(pictures), delay), std::max(loops, 1));
}

Sprite* CirCleSprite(std::string_view picture, std::string_view mask, Size size) {
    TexturePtr cut = cutToFittedMask(picture, mask);
    if (!cut) return nullptr;
    auto* sprite = engine::make<Sprite>(std::move(cut));
    stretchTo(sprite, size);
    return sprite;
}

void makeCircleSprite(Sprite* target, std::string_view picture, std::string_view mask, Size size) {
    // The new picture goes in before the scaling, because stretchTo works from the size the sprite
    // has at that moment.
    if (TexturePtr cut = cutToFittedMask(picture, mask)) target->setTexture(std::move(cut));
    stretchTo(target, size);
}

Sprite* createMaskedSprite(const Sprite* source, std::string_view mask) {
    if (!source) return nullptr;
    // The source's size is passed for the mask as well, so the mask loses its own proportions,
    // unlike in cutToFittedMask.
    TexturePtr cut =
        engine::cutToMask(source->texture(), engine::loadTexture(mask), source->size(), source->size());
    return cut ? engine::make<Sprite>(std::move(cut)) : nullptr;
}

Sprite* createNormalImage(const std::string& fileName, std::string_view defaultPicture) {
    const std::string cached = getImageSavePath(fileName);
    if (engine::findTexture(cached)) return engine::make<Sprite>(cached);
    auto* view = engine::make<Sprite>(defaultPicture);
    download(fileName, view, [](Sprite* sprite, const std::string& path) {
        // If the saved file yields no texture, the default picture stays.
        if (engine::findTexture(path)) sprite->setPicture(path);
    });
    return view;
}

Sprite* createCircleAvatar(const std::string& fileName, std::string_view defaultPicture,
                           const std::string& mask, Size size) {
    // Used for the default, the cached and the downloaded picture alike. It can outlive this call,
    // so it owns a copy of the mask's name; `defaultPicture` is a view and is used only before
    // returning.
    const auto show = [mask, size](Sprite* sprite, std::string_view picture) {
        makeCircleSprite(sprite, picture, mask, size);
    };
    auto* avatar = engine::make<Sprite>(defaultPicture);
    show(avatar, defaultPicture);
    if (hasImageFile(fileName)) {
        // If the cached file does not load, makeCircleSprite leaves the masked default in place.
        show(avatar, getImageSavePath(fileName));
    } else {
        download(fileName, avatar, show);
    }
    return avatar;
}

Sprite* createCircleImage(const std::string& fileName, std::string_view defaultPicture,
                          const std::string& mask, Size size) {
    return createCircleAvatar(fileName, defaultPicture, mask, size);
}

Sprite* createDialogBG(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    // The frame has the size but no scale of its own; only the background child is stretched, so
    // whatever else is added to the frame keeps its proportions.
    auto* frame = engine::make<Sprite>();
    frame->setSize(size);
    Sprite* background = frame->addChild(engine::make<Sprite>("Common/common-bg.png"));
    background->setPosition(size.center());
    stretchTo(background, size);
    return frame;
}

engine::Node* findNode(engine::Node* root, std::string_view name) {
    if (!root) return nullptr;
    return root->name() == name ? root : root->findDescendant(name);
}

// Fills the screen even at the cost of the node's proportions. A node without a size is still
// moved, but not scaled.
void scaleAll(engine::Node* node) {
    stretchTo(node, engine::kScreen);
    node->setAnchor({});
    node->setPosition({});
}

}  // namespace Utils
