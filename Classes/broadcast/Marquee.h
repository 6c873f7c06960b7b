#pragma once

#include "engine/widgets/Widget.h"

// The one-line ticker that shows the broadcast channel's lines in the lobby and at every table.
class Marquee : public engine::Node {
public:
    static Marquee* create() { return engine::make<Marquee>(); }
    // Puts a ticker on the widget, lets a tap on it open the loudspeaker panel and starts the channel.
    static Marquee* mountOn(engine::Widget* strip);

    // Shows the welcome line, and from then on the lines that arrive.
    void initWithSize(int width, int height);

    // The line on show.
    engine::Node* current() const { return current_; }

private:
    void onEnter() override;
    void onExit() override;

    void checkNext(float elapsed);
    void showLastMessage();
    void initCurOne(int index);
    void updateMove();

    engine::Node* current_ = nullptr;
    bool welcomeShown_ = false;
    int shownCount_ = 0;
};
