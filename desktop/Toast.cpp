/*
 * Shows messages as nodes on the director's overlay, whose list of children, oldest first, is the
 * only record of what is on screen. showToast makes room by removing a toast with the same text or
 * else the oldest, adds the new one and places them all again. From then on each toast runs its
 * own sequence of actions and removes itself at the end.
 */
#include "desktop/Toast.h"

#include <algorithm>

#include "Utils/Format.h"
#include "app/MultiLanguage.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kShortSeconds = 2;
constexpr float kLongSeconds = 3.5f;
constexpr float kFadeSeconds = 0.15f;

constexpr size_t kMaxShown = 3;
constexpr size_t kMaxTextBytes = 900;
constexpr float kMaxTextWidth = 1400;
constexpr Size kPadding{48, 22};
constexpr float kBottom = 190;
constexpr float kGap = 12;

const std::string& textOf(Node* toast) {
    // Called for each child of the overlay until a text matches, so a child without this label
    // would break the search.
    return toast->descendant<Label>("Text_toast")->string();
}

Node* createToast(const std::string& text) {
    Node* toast = loadLayout("Desktop/Toast.csb");
    auto* frame = toast->child<Sprite>("Image_toast");
    auto* label = frame->child<Label>("Text_toast");
    label->setString(text);
    // The wrap has to be set before the size is read, as the frame is fitted to the wrapped text.
    if (label->unwrappedWidth() > kMaxTextWidth) label->setWrapWidth(kMaxTextWidth);

    // Padding counts on both sides: a label of 300 by 40 gets a frame of 396 by 84.
    const Size size{label->size().width + 2 * kPadding.width, label->size().height + 2 * kPadding.height};
    frame->setSize(size);
    label->setPosition({size.width / 2, size.height / 2});
    // stackNewestLowest reads the height from the toast, not from its frame.
    toast->setSize({0, size.height});
    return toast;
}

void stackNewestLowest(Node& overlay) {
    float y = kBottom;
    const auto& toasts = overlay.children();
    // Runs backwards from the newest. With a height of 84 it stands at 190 and the one before it
    // at 190 + 84 + 12 = 286.
    for (auto toast = toasts.rbegin(); toast != toasts.rend(); ++toast) {
        (*toast)->setPosition({kScreen.width / 2, y});
        y += (*toast)->size().height + kGap;
    }
}

}  // namespace

void showToast(const std::string& text, bool isLong) {
    if (text.empty()) return;
    // Cut before the search, so that a long text shown again matches the shortened one on screen.
    const std::string shown = cutToBytes(text, kMaxTextBytes);
    Node& overlay = *director().overlay();
    const auto& toasts = overlay.children();
    if (const auto same = std::ranges::find(toasts, shown, textOf); same != toasts.end()) {
        (*same)->removeFromParent();
    }
    // Tested after the equal toast has gone, so renewing a text does not push out the oldest as
    // well.
    if (toasts.size() == kMaxShown) toasts.front()->removeFromParent();

    Node* toast = overlay.addChild(createToast(shown));
    toast->setOpacity(0);
    toast->run(act::sequence(act::fadeIn(kFadeSeconds), act::delay(isLong ? kLongSeconds : kShortSeconds),
                             act::fadeOut(kFadeSeconds), act::removeSelf()));
    stackNewestLowest(overlay);
}

void showToastOf(const char* languageKey) {
    showToast(tr(languageKey));
}

}  // namespace desktop
