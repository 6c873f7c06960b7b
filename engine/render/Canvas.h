#pragma once

#include <span>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws in the coordinates of the node at hand.
class Canvas {
    struct State {
        Transform toPixels;
        Color tint;
        Rect clip;  // in pixels
    };

public:
    // A corner of a shape, and the place in the texture that it shows (0 to 1, from the bottom left).
    struct Vertex {
        Vec2 point;
        Vec2 inTexture;
    };

    // Undoes every transform, tint and clip made during its life.
    class Scope {
    public:
        explicit Scope(Canvas& canvas) : canvas_(canvas), saved_(canvas.state_) {}
        ~Scope() { canvas_.state_ = saved_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Canvas& canvas_;
        State saved_;
    };

    Canvas(std::shared_ptr<SDL_Renderer> renderer, const Transform& toPixels);

    void transform(const Transform& local) { state_.toPixels = state_.toPixels * local; }
    void tint(Color color);
    // Answers whether anything can still be seen.
    bool clip(Rect area);

    void fill(Rect area, Color color);
    void draw(const Texture& texture, Rect area, Rect part = {0, 0, 1, 1});
    // Triangles that share the first vertex.
    void drawFan(const Texture& texture, std::span<const Vertex> vertices);

private:
    SDL_Texture* upload(const Texture& texture, float pixelsPerTexel);
    void submit(SDL_Texture* texture, std::span<const Vertex> fan, Color color);

    std::shared_ptr<SDL_Renderer> renderer_;
    State state_;
    Rect appliedClip_;
};

}  // namespace engine
