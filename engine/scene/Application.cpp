/*
 * Opens the window, starts the game and runs the main loop until the director has ended. Each
 * frame takes the waiting SDL events to the input functions, then steps the director, then draws,
 * and sleeps for what is left of the frame. In the background only events are handled, so the game
 * stands still until the window comes back.
 */
#include "engine/scene/Application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game takes up where it was, rather than rush through the time it missed.
constexpr float kLongestFrame = 0.25f;

// The mouse is the finger, Escape the back key, and a minimised window the background.
class MainLoop {
public:
    MainLoop(Application& application, Window& window) : application_(application), window_(window) {}

    void run() {
        auto last = Clock::now();
        while (!director().hasEnded()) {
            const auto start = Clock::now();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (!inBackground_) {
                director().step(std::min(Seconds(start - last).count(), kLongestFrame));
                followFocus();
                window_.present();
            }
            // Kept up to date in the background too, so the time spent minimised is not handed to
            // the director on return.
            last = start;
            // At an interval of 1/30 s, a frame that took 10 ms sleeps about 23 ms. A frame that
            // took too long gives a negative time, which does not wait at all.
            std::this_thread::sleep_for(Seconds(director().frameInterval()) - (Clock::now() - start));
        }
        // As on a phone, the way out leads through the background, where the game saves its state.
        setBackground(true);
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            // Only marks the end; the current frame is still finished before the loop stops.
            case SDL_QUIT: return director().end();
            case SDL_WINDOWEVENT: return handleWindow(event.window);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button);
            case SDL_MOUSEMOTION:
                pointer_ = window_.toScreen(event.motion.x, event.motion.y);
                return input::touchMoved(pointer_);
            case SDL_MOUSEWHEEL: return input::wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
            case SDL_TEXTINPUT: return input::typeText(event.text.text);
            // Handled on the press, which SDL repeats while a key is held, so holding Backspace
            // goes on erasing.
            case SDL_KEYDOWN: return handleEditingKey(event.key.keysym);
            case SDL_KEYUP:
                return input::keyReleased(event.key.keysym.sym == SDLK_ESCAPE ? Key::Back : Key::Other);
            default: return;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) setBackground(true);
        // Several of these may arrive for one return of the window; setBackground ignores the
        // repeats.
        if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.event == SDL_WINDOWEVENT_SHOWN) {
            setBackground(false);
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        pointer_ = window_.toScreen(event.x, event.y);
        if (event.state == SDL_PRESSED) return input::touchBegan(pointer_);
        input::touchEnded(pointer_);
        followFocus();
    }

    static void handleEditingKey(const SDL_Keysym& key) {
        if (key.sym == SDLK_BACKSPACE) input::eraseCharacter();
        if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) input::pressReturn();
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
            // SDL hands over ownership of this text, and it must be freed with SDL_free.
            const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
            input::typeText(pasted.get());
        }
    }

    // Brings SDL's text input in line with the focused edit box. It compares before it acts, so
    // calling it every frame is cheap; the area is passed on only when text input starts.
    void followFocus() {
        const EditBox* box = EditBox::focused();
        if (box && !SDL_IsTextInputActive()) window_.startTextInput(box->boundsOnScreen());
        if (!box && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    void setBackground(bool background) {
        // Only a real change reaches the game, so leaving while minimised does not report the
        // background twice.
        if (std::exchange(inBackground_, background) == background) return;
        if (!background) return application_.willEnterForeground();
        // The release may never arrive here, so the touch is cancelled before the game is told.
        input::cancelTouch();
        application_.didEnterBackground();
    }

    Application& application_;
    Window& window_;
    Vec2 pointer_;
    bool inBackground_ = false;
};

}  // namespace

std::optional<std::string> run(Application& application) {
    Window window(application.viewSettings());
    if (!window.error().empty()) return window.error();
    if (!application.didFinishLaunching()) return "the game could not start";
    MainLoop(application, window).run();
    // The scenes leave while the window and its renderer still exist; the window is destroyed on
    // return.
    director().clear();
    return std::nullopt;
}

}  // namespace engine
