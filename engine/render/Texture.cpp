#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pictures that nothing shows stay while they fit in this, so that a scene that comes back finds them.
constexpr double kSpareBytes = 96.0 * 1024 * 1024;

struct Cached {
    TexturePtr texture;
    // When something last showed it, counted in releases.
    long lastShown = 0;
};

std::map<std::string, Cached, std::less<>> cache;
long releases = 0;

Bitmap decode(const std::string& path) {
    const Surface file(IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), SDL_FreeSurface);
    if (!file) return {};
    const Surface argb(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return {};
    Bitmap bitmap{argb->w, argb->h, std::vector<std::uint32_t>(static_cast<size_t>(argb->w) * argb->h)};
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), argb->w * 4);
    return bitmap;
}

// A PNG file states its size in its first 24 bytes.
std::optional<Size> pngSize(const std::string& path) {
    std::array<unsigned char, 24> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size()) || head[1] != 'P') return std::nullopt;
    const auto number = [&](int at) { return static_cast<float>(head[at + 2] << 8 | head[at + 3]); };
    return Size{number(16), number(20)};
}

TexturePtr textureOf(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return nullptr;
    const Size size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return std::make_shared<Texture>(size, [bitmap = std::move(bitmap)] { return bitmap; });
}

void paintStretched(cairo_t* cairo, Bitmap bitmap, Rect area) {
    if (bitmap.pixels.empty()) return;
    cairo_save(cairo);
    cairo_translate(cairo, area.x, area.y);
    cairo_scale(cairo, area.width / bitmap.width, area.height / bitmap.height);
    cairo_set_source_surface(cairo, surfaceOf(bitmap).get(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

}  // namespace

TexturePtr findTexture(std::string_view name) {
    const std::string path = files::fullPath(name);
    if (name.starts_with('/')) return textureOf(decode(path));
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second.texture;

    const auto size = pngSize(path);
    if (!size) return nullptr;
    Cached& entry = cache[std::string(name)];
    entry = {std::make_shared<Texture>(*size, [path] { return decode(path); }), releases};
    return entry.texture;
}

TexturePtr loadTexture(std::string_view name) {
    if (name.empty()) return nullptr;
    TexturePtr texture = findTexture(name);
    if (!texture && !name.starts_with('/')) reportMissing("picture", name);
    return texture;
}

TexturePtr cutToMask(const TexturePtr& picture, const TexturePtr& mask, Size size, Size maskSize) {
    if (!picture || !mask) return nullptr;
    const Vec2 maskCorner = size.center() - maskSize.center();
    return textureOf(paint(size, [&](cairo_t* cairo) {
        paintStretched(cairo, mask->pixels(), {maskCorner.x, maskCorner.y, maskSize.width, maskSize.height});
        cairo_set_operator(cairo, CAIRO_OPERATOR_IN);
        paintStretched(cairo, picture->pixels(), {0, 0, size.width, size.height});
    }));
}

// The longest unshown go first.
void releaseUnusedTextures() {
    ++releases;
    std::vector<std::pair<long, std::string_view>> unused;
    for (auto& [name, entry] : cache) {
        if (entry.texture.use_count() > 1) {
            entry.lastShown = releases;
        } else {
            unused.emplace_back(entry.lastShown, name);
        }
    }
    std::ranges::sort(unused, std::greater());
    double bytes = 0;
    std::vector<std::string> goners;
    for (const auto& [lastShown, name] : unused) {
        const Size size = cache.find(name)->second.texture->size();
        bytes += 4.0 * size.width * size.height;
        if (bytes > kSpareBytes) goners.emplace_back(name);
    }
    for (const std::string& name : goners) cache.erase(name);
}

}  // namespace engine
