/*
 * Sets a pop-up going as its options ask: the opening animation, the block on touches and the back
 * key. The back key and closeOnTap both end in the virtual close(), so an override catches either.
 */
#include "ui/Popup.h"

#include "app/Sound.h"

namespace act = engine::act;

namespace {

constexpr float kSpringTime = 0.5f;
constexpr float kSpringPeriod = 0.95f;
constexpr float kBackdropDelay = 0.2f;

}  // namespace

Popup::Popup(std::string_view layout, const PopupOptions& options) : Screen(layout) {
    if (options.springsOpen) springOpen(options);
    if (options.swallowsTouches) swallowTouches();
    if (!options.closesOnBackKey) return;
    // The flag is copied, since the options may be gone by the time the key is pressed.
    onBackKey([this, clicks = options.backKeyClicks] {
        if (clicks) Sound::playChickEffect();
        close();
    });
}

void Popup::closeOnTap(std::string_view path) {
    onTap(path, [this] { close(); });
}

void Popup::springOpen(const PopupOptions& options) {
    Node* board = options.board.empty() ? root() : widget(options.board);
    board->setScale(0);
    board->run(act::easeElasticOut(act::scaleTo(kSpringTime, 1), kSpringPeriod));
    if (Node* panel = root()->findChild(options.backdrop)) {
        // Hidden first, so that nobody sees the backdrop fade out; that step only brings its
        // opacity to zero for the fade-in.
        panel->run(act::sequence(act::hide(), act::fadeOut(kBackdropDelay), act::show(),
                                 act::fadeIn(options.backdropFadeTime)));
    }
}
