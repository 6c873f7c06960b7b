/*
 * Centres a loaded layout on the screen and passes taps and the back key on to handlers.
 */
#include "ui/Screen.h"

#include "app/Sound.h"

Screen::Screen(std::string_view layout) : root_(addChild(engine::loadLayout(layout))) {
    root_->setAnchor({0.5f, 0.5f});
    root_->setPosition(engine::kScreen.center());
}

void Screen::onTap(std::string_view path, std::function<void()> handler) {
    ::onTap(widget<engine::Widget>(path), std::move(handler));
}

void Screen::onBackKey(std::function<void()> handler) {
    setKeyListener([handler = std::move(handler)](engine::KeyEvent& event) {
        // Any other key is left alone, so that other listeners still get it.
        if (event.key != engine::Key::Back) return;
        event.stopPropagation();
        handler();
    });
}

void onTap(engine::Widget* widget, std::function<void()> handler) {
    widget->onClick([handler = std::move(handler)] {
        // The sound goes first, as the handler may remove the screen that holds the widget.
        Sound::getInstance()->playChickEffect();
        handler();
    });
}
