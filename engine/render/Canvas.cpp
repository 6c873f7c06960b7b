/*
 * Draws rectangles and textured fans through SDL, using a running state of transform, tint and
 * pixel clip. fill(), draw() and drawFan() end in submit(), which turns points into pixels,
 * applies the clip and sends triangles. Textures reach the renderer through upload(), which stores
 * copies at up to three sizes in the Texture and picks one by how small it will appear. Uploaded
 * pixels are already multiplied by their alpha, and both blending and tinting depend on that.
 */
#include "engine/render/Canvas.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// Below this many pixels per texel, plain filtering skips texels and a half-size copy looks better.
constexpr float kHalfSizeBelow = 0.45f;

// A texture dies with its renderer, so it is destroyed here only while that still exists.
struct Upload {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<SDL_Renderer> renderer;

    ~Upload() {
        if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
    }
};

// Source colours already carry their alpha, so they are added as they are and just the background
// is scaled by what remains.
SDL_BlendMode premultipliedBlending() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Rounds to the nearest: 100 by 99 gives 39, where plain division would give 38. 255 leaves the
// other value unchanged, so white is a neutral tint.
std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color times(Color a, Color b) {
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

// Sizes round up, so 5 pixels become 3, and an odd last row or column is averaged with itself.
// Premultiplied pixels can be averaged channel by channel without colour bleeding in from
// transparent ones.
Bitmap halved(const Bitmap& full) {
    Bitmap half{(full.width + 1) / 2, (full.height + 1) / 2, {}};
    half.pixels.resize(static_cast<size_t>(half.width) * half.height);
    // Averages four channels at once, as the shared bits plus half of the differing ones. The mask
    // drops the lowest bit of each channel so that the shift cannot spill into its neighbour: 5
    // and 8 give 0 + 12 / 2 = 6.
    const auto average = [](std::uint32_t a, std::uint32_t b) {
        return (a & b) + (((a ^ b) & 0xFEFEFEFE) >> 1);
    };
    std::uint32_t* out = half.pixels.data();
    for (int y = 0; y < full.height; y += 2) {
        const std::uint32_t* upper = &full.pixels[static_cast<size_t>(y) * full.width];
        const std::uint32_t* lower = y + 1 < full.height ? upper + full.width : upper;
        for (int x = 0; x < full.width; x += 2) {
            const int next = std::min(x + 1, full.width - 1);
            *out++ = average(average(upper[x], upper[next]), average(lower[x], lower[next]));
        }
    }
    return half;
}

SDL_Texture* createTexture(SDL_Renderer* renderer, const Bitmap& bitmap) {
    // A picture that could not be decoded arrives empty.
    if (bitmap.pixels.empty()) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The software renderer refuses; there, translucent pixels come out a little dark.
    if (SDL_SetTextureBlendMode(texture, premultipliedBlending()) != 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

std::array<Canvas::Vertex, 4> corners(Rect area, Rect part) {
    return {{{{area.x, area.y}, {part.x, part.y}},
             {{area.right(), area.y}, {part.right(), part.y}},
             {{area.right(), area.top()}, {part.right(), part.top()}},
             {{area.x, area.top()}, {part.x, part.top()}}}};
}

}  // namespace

Canvas::Canvas(std::shared_ptr<SDL_Renderer> renderer, const Transform& toPixels)
    : renderer_(std::move(renderer)),
      state_{toPixels, kWhite, toPixels.bounds({0, 0, kScreen.width, kScreen.height})} {
    // Governs fills, which have no texture to carry a blend mode of its own.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Canvas::tint(Color color) {
    state_.tint = times(state_.tint, color);
}

// The clip is an upright box in pixels, so a turned area clips to its bounds. It can only shrink
// until a Scope restores it.
bool Canvas::clip(Rect area) {
    state_.clip = state_.clip.intersection(state_.toPixels.bounds(area));
    return !state_.clip.empty();
}

void Canvas::fill(Rect area, Color color) {
    if (color.a > 0) submit(nullptr, corners(area, {}), times(state_.tint, color));
}

void Canvas::draw(const Texture& texture, Rect area, Rect part) {
    if (area.empty()) return;
    // Takes the axis that is stretched more, so that neither loses detail. The abs allows for
    // mirrored parts, whose width or height is negative. A square of 200 units showing a whole 400
    // texel picture gives 0.5; at zoom 0.8 that is 0.4 pixels per texel, which selects the
    // half-size copy.
    const float stretch = std::max(area.width / std::abs(part.width * texture.size().width),
                                   area.height / std::abs(part.height * texture.size().height));
    const float zoom = std::max(state_.toPixels.xAxis.length(), state_.toPixels.yAxis.length());
    if (SDL_Texture* uploaded = upload(texture, stretch * zoom))
        submit(uploaded, corners(area, part), state_.tint);
}

void Canvas::drawFan(const Texture& texture, std::span<const Vertex> vertices) {
    // One pixel per texel selects the full-size copy, however small the fan is drawn.
    if (SDL_Texture* uploaded = upload(texture, 1)) submit(uploaded, vertices, state_.tint);
}

SDL_Texture* Canvas::upload(const Texture& texture, float pixelsPerTexel) {
    // Each level halves both sides once more: 0.3 gives level 1, and 0.2, being below 0.225, gives
    // level 2.
    const int level = pixelsPerTexel < kHalfSizeBelow / 2 ? 2 : pixelsPerTexel < kHalfSizeBelow ? 1 : 0;
    auto upload = std::static_pointer_cast<Upload>(texture.uploads_[level]);
    // A copy belongs to one renderer, so it is made anew when that has changed or gone. A failed
    // upload is stored too, with a null texture, and is not tried again on every draw.
    if (!upload || upload->renderer.lock() != renderer_) {
        Bitmap bitmap = texture.pixels();
        for (int i = 0; i < level; ++i) bitmap = halved(bitmap);
        texture.uploads_[level] = upload = std::make_shared<Upload>();
        upload->texture = createTexture(renderer_.get(), bitmap);
        upload->renderer = renderer_;
    }
    return upload->texture;
}

void Canvas::submit(SDL_Texture* texture, std::span<const Vertex> fan, Color color) {
    if (state_.clip.empty()) return;
    // The old clip is compared while the new one takes its place, so SDL hears of changes alone.
    // Setting the renderer's clip elsewhere while this canvas draws would leave appliedClip_
    // wrong.
    if (std::exchange(appliedClip_, state_.clip) != state_.clip) {
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        const SDL_Rect clip{whole(appliedClip_.x), whole(appliedClip_.y), whole(appliedClip_.width),
                            whole(appliedClip_.height)};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
    }
    // Vertex colours multiply premultiplied texels, so they need the same form: white at alpha 128
    // becomes 128 in all four channels. Fills without a texture use ordinary alpha blending and
    // keep their colour.
    if (texture) color = times(color, {color.a, color.a, color.a, 255});

    std::vector<SDL_Vertex> triangles;
    // A fan of n points makes n - 2 triangles, and fewer than three points make none.
    for (size_t i = 2; i < fan.size(); ++i) {
        for (const Vertex& vertex : {fan[0], fan[i - 1], fan[i]}) {
            const Vec2 pixel = state_.toPixels(vertex.point);
            // Vertex counts from the bottom and SDL from the top, hence 1 - y. The clamp absorbs
            // rounding, as SDL rejects places outside 0 to 1.
            const Vec2 texel{std::clamp(vertex.inTexture.x, 0.0f, 1.0f),
                             std::clamp(1 - vertex.inTexture.y, 0.0f, 1.0f)};
            triangles.push_back(
                {{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {texel.x, texel.y}});
        }
    }
    SDL_RenderGeometry(renderer_.get(), texture, triangles.data(), static_cast<int>(triangles.size()),
                       nullptr, 0);
}

}  // namespace engine
