#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

// Premultiplied ARGB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A picture of a known size. Its pixels are produced when it is first drawn, or ahead of that on a
// worker thread when asked.
class Texture {
public:
    Texture(Size size, std::function<Bitmap()> source) : size_(size), source_(std::move(source)) {}

    Size size() const { return size_; }
    // Those produced ahead, if any, else produced now.
    Bitmap pixels() const;
    // Starts producing the pixels on a worker thread; the next call of pixels() takes them.
    void produceAhead() const;
    // Drops pixels produced ahead that nobody has taken.
    void forgetAhead() const { ahead_.reset(); }

private:
    friend class Canvas;
    struct Ahead;

    Size size_;
    std::function<Bitmap()> source_;
    mutable std::shared_ptr<Ahead> ahead_;
    // The canvas's copies at full, half and quarter size.
    mutable std::shared_ptr<void> uploads_[3];
};

using TexturePtr = std::shared_ptr<const Texture>;

// A packaged picture by its name (cached), or a file by its absolute path (read each time).
// Null when there is no such picture.
TexturePtr findTexture(std::string_view name);
// The same, but an absent packaged picture is reported. An empty name is no picture.
TexturePtr loadTexture(std::string_view name);

// The picture, stretched to `size`, showing only where the mask is opaque. The mask is stretched to
// `maskSize` and centred. Null when either is.
TexturePtr cutToMask(const TexturePtr& picture, const TexturePtr& mask, Size size, Size maskSize);

// From now on a packaged picture starts decoding on a worker thread as soon as it is found, so that
// the pictures of a new scene decode side by side before its first frame needs them. What that frame
// does not take is dropped in the next. Whoever opens a window turns this on.
void decodePicturesAhead();
// Once a frame: drops what was decoded ahead for an earlier frame and not taken.
void dropUntakenPictures();

// Frees the cached pictures that nothing shows, but for those shown last that fit in a spare budget.
void releaseUnusedTextures();

}  // namespace engine
