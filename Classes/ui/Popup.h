#pragma once

#include "ui/Screen.h"

// The ways in which pop-ups differ.
struct PopupOptions {
    // The layout springs up from nothing while its backdrop, if it has one, fades in behind it.
    bool springsOpen = true;
    std::string_view board;  // the widget that springs, if not the whole layout
    std::string_view backdrop = "Panel_1";
    float backdropFadeTime = 0.8f;
    bool swallowsTouches = true;
    bool closesOnBackKey = true;
    bool backKeyClicks = false;
};

// A screen that lies over another until it closes itself.
class Popup : public Screen {
public:
    // What the back key does; override it to report to the opener first.
    virtual void close() { removeFromParent(); }

protected:
    explicit Popup(std::string_view layout, const PopupOptions& options = {});

    // A tap on the widget plays the click and closes the pop-up.
    void closeOnTap(std::string_view path = "Button_close");

private:
    void springOpen(const PopupOptions& options);
};
