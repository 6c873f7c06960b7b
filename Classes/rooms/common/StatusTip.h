#pragma once

#include "engine/widgets/Label.h"

// The line in the middle of the table that counts down to the next game or tells the last event.
class StatusTip {
public:
    // The box holds the label "Text_1".
    explicit StatusTip(engine::Node* box);

    // Shows the text for what is left of a running tip, or else for two seconds.
    void show(std::string text) { show(std::move(text), tipSeconds_); }
    void show(std::string text, int seconds);
    // Shows nothing when there are no seconds to count.
    void countDown(int seconds);
    void stopTip();

private:
    void startTip();
    void updateTip();
    std::string getTipText() const;

    engine::Node* box_;
    engine::Label* label_;
    int tipSeconds_ = 0;
    bool tipUsesText_ = false;
    std::string tipText_;
};
