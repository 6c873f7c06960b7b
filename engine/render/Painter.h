#pragma once

#include <cairo.h>

#include "engine/render/Texture.h"

namespace engine {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A view of the bitmap's pixels for Cairo.
inline CairoSurface surfaceOf(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * 4),
            cairo_surface_destroy};
}

// A transparent bitmap after `draw(cairo)` has worked on it.
template <class Draw>
Bitmap paint(Size size, Draw draw) {
    Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
    cairo_t* cairo = cairo_create(surfaceOf(bitmap).get());
    draw(cairo);
    cairo_destroy(cairo);
    return bitmap;
}

}  // namespace engine
