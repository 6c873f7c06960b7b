/*
 * Finds, decodes and caches pictures, and hands out their pixels on demand as premultiplied ARGB.
 * findTexture() reads just the size of a packaged picture from its header; decoding waits until
 * pixels() is called, or goes to a worker through produceAhead() once decodePicturesAhead() has
 * switched that on. The cache, the waiting list and the counters are for the main thread, while a
 * worker touches the Ahead record and the decoder. dropUntakenPictures() marks the passing of a
 * frame, and releaseUnusedTextures() trims the cache.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/render/Painter.h"
#include "engine/services/Files.h"

namespace engine {

// Whoever sets `taken` first produces the pixels: a worker, or the main thread that cannot wait.
struct Texture::Ahead {
    std::atomic_flag taken;
    std::promise<Bitmap> promise;
    std::future<Bitmap> future = promise.get_future();
};

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Pictures that nothing shows stay while they fit in this, so that a scene that comes back finds them.
constexpr double kSpareBytes = 32.0 * 1024 * 1024;

struct Cached {
    TexturePtr texture;
    // When something last showed it, counted in releases.
    long lastShown = 0;
};

// Decoded pictures waiting to be drawn may hold at most this much.
constexpr double kAheadBytes = 64.0 * 1024 * 1024;

struct Waiting {
    std::weak_ptr<const Texture> texture;
    long frame = 0;
};

// The transparent comparison lets findTexture() look up a string_view without building a string.
std::map<std::string, Cached, std::less<>> cache;
long releases = 0;
bool decodingAhead = false;
std::vector<Waiting> waiting;
// A picture found in one frame may be taken until the end of the next.
long frames = 0;

// Four bytes for each pixel at full size, whether or not the pixels have been produced yet.
double bytesOf(const Texture& texture) {
    return 4.0 * texture.size().width * texture.size().height;
}

double bytesWaiting() {
    double bytes = 0;
    for (const Waiting& entry : waiting) {
        if (const auto texture = entry.texture.lock()) bytes += bytesOf(*texture);
    }
    return bytes;
}

std::uint32_t argb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// A colour under its alpha, rounded down as SDL does it.
std::uint32_t times(std::uint32_t color, std::uint32_t alpha) {
    // 200 under alpha 128 gives 100, with the fraction cut off.
    return color * alpha / 255;
}

// The two formats that pictures come in, each in one pass; any other through SDL's conversions.
void copyPixels(const SDL_Surface& from, Bitmap& to) {
    std::uint32_t* out = to.pixels.data();
    for (int y = 0; y < from.h; ++y) {
        // Rows are found by pitch because SDL may pad them, while the bitmap is packed.
        const auto* row =
            static_cast<const std::uint8_t*>(from.pixels) + static_cast<ptrdiff_t>(y) * from.pitch;
        if (from.format->format == SDL_PIXELFORMAT_RGB24) {
            for (int x = 0; x < from.w; ++x, row += 3) *out++ = argb(255, row[0], row[1], row[2]);
        } else {
            for (int x = 0; x < from.w; ++x, row += 4) {
                const std::uint32_t alpha = row[3];
                *out++ = argb(alpha, times(row[0], alpha), times(row[1], alpha), times(row[2], alpha));
            }
        }
    }
}

// Any thread may call this.
Bitmap decode(const std::string& path) {
    // The 1 hands the open file to SDL_image, which closes it even when loading fails.
    const Surface file(IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1), SDL_FreeSurface);
    // An empty bitmap stands for failure; textureOf() turns it into null.
    if (!file) return {};
    Bitmap bitmap{file->w, file->h, std::vector<std::uint32_t>(static_cast<size_t>(file->w) * file->h)};
    const auto format = file->format->format;
    // copyPixels() treats whatever is not RGB24 as RGBA32, so no other format may reach it.
    if (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32) {
        copyPixels(*file, bitmap);
        return bitmap;
    }
    const Surface argb(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return {};
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), argb->w * 4);
    return bitmap;
}

// A PNG file states its size in its first 24 bytes.
std::optional<Size> pngSize(const std::string& path) {
    std::array<unsigned char, 24> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size()) || head[1] != 'P') return std::nullopt;
    // Width and height are big-endian numbers of four bytes, of which the lower two are read: 2
    // and 128 give 640.
    const auto number = [&](int at) { return static_cast<float>(head[at + 2] << 8 | head[at + 3]); };
    return Size{number(16), number(20)};
}

TexturePtr textureOf(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return nullptr;
    const Size size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // The function returns a copy, so the pixels can be asked for again, for another size or a new
    // renderer.
    return std::make_shared<Texture>(size, [bitmap = std::move(bitmap)] { return bitmap; });
}

// Takes the bitmap by value because Cairo reads straight from its memory, which has to last until
// cairo_restore() lets go of the source. The restore also undoes the scaling for the next picture.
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

Bitmap Texture::pixels() const {
    // Taking ahead_ out first makes its future serve a single call. If the flag was already set, a
    // worker has the job and this waits for its result; otherwise this call claims the job, the
    // worker will skip it, and the source runs here.
    if (const auto ahead = std::exchange(ahead_, nullptr); ahead && ahead->taken.test_and_set())
        return ahead->future.get();
    return source_();
}

void Texture::produceAhead() const {
    ahead_ = std::make_shared<Ahead>();
    // The worker gets a copy of the source and a weak handle, so the Texture may die meanwhile. A
    // job that has not begun when the record is dropped does nothing.
    workers::run([source = source_, weak = std::weak_ptr(ahead_)] {
        const auto ahead = weak.lock();
        if (ahead && !ahead->taken.test_and_set()) ahead->promise.set_value(source());
    });
}

void decodePicturesAhead() {
    decodingAhead = true;
}

void dropUntakenPictures() {
    ++frames;
    std::erase_if(waiting, [](const Waiting& entry) {
        // The count has just gone up. A picture found in frame 7 stays when it reaches 8, as 7 >=
        // 7, and is dropped when it reaches 9.
        if (entry.frame >= frames - 1) return entry.texture.expired();
        if (const auto texture = entry.texture.lock()) texture->forgetAhead();
        return true;
    });
}

TexturePtr findTexture(std::string_view name) {
    const std::string path = files::fullPath(name);
    // A full path is decoded at once and not cached, so a second call reads the file again.
    if (name.starts_with('/')) return textureOf(decode(path));
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second.texture;

    const auto size = pngSize(path);
    if (!size) return nullptr;
    Cached& entry = cache[std::string(name)];
    // Starting from the current release count ranks a new picture among the most recently shown.
    entry = {std::make_shared<Texture>(*size, [path] { return decode(path); }), releases};
    // A picture that would exceed the limit is decoded when its pixels are first needed.
    if (decodingAhead && bytesWaiting() + bytesOf(*entry.texture) <= kAheadBytes) {
        entry.texture->produceAhead();
        waiting.push_back({entry.texture, frames});
    }
    return entry.texture;
}

TexturePtr loadTexture(std::string_view name) {
    if (name.empty()) return nullptr;
    TexturePtr texture = findTexture(name);
    // Only packaged pictures are reported; a full path that cannot be read quietly gives null.
    if (!texture && !name.starts_with('/')) reportMissing("picture", name);
    return texture;
}

TexturePtr cutToMask(const TexturePtr& picture, const TexturePtr& mask, Size size, Size maskSize) {
    if (!picture || !mask) return nullptr;
    // Centres the mask: one 60 wide in a size 100 wide starts at 20.
    const Vec2 maskCorner = size.center() - maskSize.center();
    return textureOf(paint(size, [&](cairo_t* cairo) {
        paintStretched(cairo, mask->pixels(), {maskCorner.x, maskCorner.y, maskSize.width, maskSize.height});
        // IN keeps the picture as far as what is already painted is opaque, so the mask has to
        // come first.
        cairo_set_operator(cairo, CAIRO_OPERATOR_IN);
        paintStretched(cairo, picture->pixels(), {0, 0, size.width, size.height});
    }));
}

// The longest unshown go first.
void releaseUnusedTextures() {
    ++releases;
    std::vector<std::pair<long, std::string_view>> unused;
    for (auto& [name, entry] : cache) {
        // The cache holds one reference itself, so a higher count means that something else still
        // uses the texture.
        if (entry.texture.use_count() > 1) {
            entry.lastShown = releases;
        } else {
            unused.emplace_back(entry.lastShown, name);
        }
    }
    // The most recently shown come first and use up the allowance. Of three pictures with 16 MB
    // each, the first two fill the 32 MB exactly and stay, and the third goes, as would any older
    // one after it.
    std::ranges::sort(unused, std::greater());
    double bytes = 0;
    std::vector<std::string> goners;
    for (const auto& [lastShown, name] : unused) {
        bytes += bytesOf(*cache.find(name)->second.texture);
        // Copies the name, because unused merely views the keys that erase() destroys.
        if (bytes > kSpareBytes) goners.emplace_back(name);
    }
    for (const std::string& name : goners) cache.erase(name);
}

}  // namespace engine
