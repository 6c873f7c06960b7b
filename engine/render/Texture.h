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

// A picture of a known size. Its pixels are produced when it is first drawn.
class Texture {
public:
    Texture(Size size, std::function<Bitmap()> source) : size_(size), source_(std::move(source)) {}

    Size size() const { return size_; }
    Bitmap pixels() const { return source_(); }

private:
    friend class Canvas;

    Size size_;
    std::function<Bitmap()> source_;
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

// Frees the cached pictures that nothing shows, but for those shown last that fit in a spare budget.
void releaseUnusedTextures();

}  // namespace engine
