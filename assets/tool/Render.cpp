/*
 * Draws an SVG text into a PNG file with librsvg and cairo. Each <emoji> is first replaced by an
 * <image> that carries its own small PNG, drawn by Pango, as a data URL. The changed document is
 * then written out as text again, since that is what librsvg reads. Objects of the C libraries are
 * held in Owned, so they are released even when an Error is thrown halfway.
 */
#include "Render.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <memory>

#include "Sources.h"

namespace assets {
namespace {

// The size of the colour font's own bitmaps.
constexpr int kEmojiPixels = 136;
constexpr const char* kEmojiFont = "Noto Color Emoji 109px";

// The release function is part of the type: the constant converts to it when unique_ptr calls its
// deleter, so no function has to be passed along with the pointer.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct Canvas {
    Canvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          context(cairo_create(surface.get())) {}

    std::string toPng() const {
        std::string png;
        // cairo hands the PNG over in pieces. The lambda captures nothing, so that it can serve as
        // a C callback, and gets the string through `target`.
        const auto append = [](void* target, const unsigned char* data, unsigned length) {
            static_cast<std::string*>(target)->append(data, data + length);
            return CAIRO_STATUS_SUCCESS;
        };
        const auto status = cairo_surface_write_to_png_stream(surface.get(), append, &png);
        if (status != CAIRO_STATUS_SUCCESS) throw Error(cairo_status_to_string(status));
        return png;
    }

    // The context draws on the surface, so the order matters: members are built from the top and
    // released from the bottom.
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> context;
};

const guint8* bytesOf(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

std::string emojiDataUrl(const char* emoji) {
    const Canvas canvas(kEmojiPixels, kEmojiPixels);
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(canvas.context.get()));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kEmojiFont));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji, -1);

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // Centres the glyph: a layout 120 pixels wide starts at (136 - 120) / 2 = 8. One larger than
    // the canvas gets a negative start and is cut evenly on both sides.
    cairo_move_to(canvas.context.get(), (kEmojiPixels - width) / 2.0, (kEmojiPixels - height) / 2.0);
    pango_cairo_show_layout(canvas.context.get(), layout.get());

    const std::string png = canvas.toPng();
    const Owned<gchar, g_free> encoded(g_base64_encode(bytesOf(png), png.size()));
    return std::string("data:image/png;base64,") + encoded.get();
}

// librsvg would draw a colour emoji black, so Pango draws it and it goes in as an image.
void turnIntoImage(pugi::xml_node emoji) {
    const double size = emoji.attribute("size").as_double(kEmojiPixels);
    for (const char* axis : {"x", "y"}) {
        const double centre = emoji.attribute(axis).as_double();
        // append_attribute doesn't look for an existing one, so without this the element would
        // have the attribute twice.
        emoji.remove_attribute(axis);
        // An <emoji> is placed by its centre, an <image> by its top left corner: x = 100 with size
        // 40 becomes 80.
        emoji.append_attribute(axis) = centre - size / 2;
    }
    emoji.append_attribute("width") = size;
    emoji.append_attribute("height") = size;
    // Has to come before the children are removed, as the character is the element's text.
    emoji.append_attribute("href") = emojiDataUrl(emoji.child_value()).c_str();
    emoji.remove_children();
    emoji.set_name("image");
}

}  // namespace

void renderPng(const std::string& svg, const std::string& path) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    for (const auto& emoji : document.select_nodes("//emoji")) turnIntoImage(emoji.node());
    const std::string text = toText(document);

    const auto root = document.document_element();
    const RsvgRectangle viewport{0, 0, root.attribute("width").as_double(),
                                 root.attribute("height").as_double()};
    // toSvg writes the size in whole numbers, so the casts lose nothing.
    const Canvas canvas(static_cast<int>(viewport.width), static_cast<int>(viewport.height));

    g_autoptr(GError) error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(bytesOf(text), text.size(), &error));
    // Without a handle nothing is rendered, so `error` holds the failure of whichever step went
    // wrong.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context.get(), &viewport, &error)) {
        throw Error(error->message);
    }
    writeFile(canvas.toPng(), path);
}

}  // namespace assets
