#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
// A full-screen picture is decoded into 8 MB that live for a frame. Left to itself the allocator
// raises its mapping limit to the largest buffer freed so far, and such buffers then stay with the
// process. Fixed here, buffers from 4 MB up are mapped on their own and given back when freed, while
// a frame's smaller scratch (a read-back of 1280 x 720 is 3.7 MB) stays in the heap, which is trimmed
// only past twice that.
constexpr int kOwnMappingBytes = 4 * 1024 * 1024;

// From screen coordinates to those of a surface whose y grows downwards.
Transform letterbox(int width, int height) {
    const float scale = std::min(width / kScreen.width, height / kScreen.height);
    return {{scale, 0},
            {0, -scale},
            {(width - kScreen.width * scale) / 2, (height + kScreen.height * scale) / 2}};
}

Transform letterbox(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return letterbox(width, height);
}

// Without a display SDL falls back on a driver that shows nothing; that is fine only when asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const ViewSettings& settings) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        error_ = "no display to open a window on";
        return;
    }
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kOwnMappingBytes);
    decodePicturesAhead();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, settings.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, settings.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, settings.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, settings.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, settings.stencilBits);

    for (const Uint32 openGl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_ = SDL_CreateWindow(settings.name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kStartWidth, kStartHeight,
                                   openGl | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_) break;
    }
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_, -1, 0) : nullptr;
    if (!renderer) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_StopTextInput();
}

Window::~Window() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::draw() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    Canvas canvas(renderer_, letterbox(width, height));
    director().draw(canvas);
}

void Window::present() {
    draw();
    SDL_RenderPresent(renderer_.get());
}

Bitmap Window::capture() {
    if (!renderer_) return {};
    draw();
    Bitmap bitmap;
    SDL_GetRendererOutputSize(renderer_.get(), &bitmap.width, &bitmap.height);
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         bitmap.width * 4);
    return bitmap;
}

bool Window::savePng(const std::string& file) {
    Bitmap bitmap = capture();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGB888);
    const bool saved = surface && !bitmap.pixels.empty() && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Vec2 Window::toScreen(int windowX, int windowY) const {
    return letterbox(window_).inverse()({static_cast<float>(windowX), static_cast<float>(windowY)});
}

void Window::startTextInput(Rect area) {
    const Rect box = letterbox(window_).bounds(area);
    const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                         static_cast<int>(box.height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace engine
