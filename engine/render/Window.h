#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// A resizable window that shows the whole screen, with black bars where the proportions differ.
class Window {
public:
    explicit Window(const ViewSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why the window could not be opened; empty when it is open.
    const std::string& error() const { return error_; }

    // Draws the director's scene and shows it.
    void present();
    // Draws the director's scene and reads it back.
    Bitmap capture();
    bool savePng(const std::string& file);

    Vec2 toScreen(int windowX, int windowY) const;
    // Lets the input method work on a text in that part of the screen.
    void startTextInput(Rect area);

private:
    void draw();

    SDL_Window* window_ = nullptr;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::string error_;
};

}  // namespace engine
