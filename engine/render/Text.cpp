/*
 * Lays out text with Pango and paints it with Cairo into textures. Measuring and painting both go
 * through layOut(), so they agree on line breaks and size. renderText() measures at once to fix
 * the texture's size, but leaves the painting to a function stored in the texture, which lays the
 * text out again when the pixels are wanted. The painted text sits inside a margin that the
 * measuring functions leave out.
 */
#include "engine/render/Text.h"

#include <pango/pangocairo.h>

#include "engine/render/Painter.h"

namespace engine {
namespace {

// Pango tries the families in this order.
constexpr const char* kFontFamily = "Noto Sans,sans-serif";
// No screen can show more, and a texture cannot be larger.
constexpr size_t kMaxBytes = 8192;
constexpr float kMaxExtent = 8000;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Without hinting a text keeps its proportions at every size.
PangoContext* context() {
    // Made on first use and then shared by the layouts; it is not freed.
    static PangoContext* const instance = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        // Glyphs may fall between pixels, so that widths grow evenly with the font size.
        pango_context_set_round_glyph_positions(created, false);
        return created;
    }();
    return instance;
}

Layout layOut(std::string_view text, const TextStyle& style) {
    Layout layout(pango_layout_new(context()), g_object_unref);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFontFamily);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size does not depend on the screen's resolution. Pango counts in 1024ths, so 36
    // becomes 36864.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    if (style.wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(style.wrapWidth));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), style.align == Align::Start    ? PANGO_ALIGN_LEFT
                                             : style.align == Align::Center ? PANGO_ALIGN_CENTER
                                                                            : PANGO_ALIGN_RIGHT);

    // The cut may fall inside a character, whose remains then become a replacement character like
    // other invalid bytes. Pango keeps its own copy of the text, so this one can be freed.
    gchar* valid = g_utf8_make_valid(std::string(text.substr(0, kMaxBytes)).c_str(), -1);
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
    return layout;
}

Rect extentsOf(const Layout& layout) {
    PangoRectangle box;
    // Asks for the logical box, not the ink, so spaces count and an empty text still has the
    // height of a line.
    pango_layout_get_pixel_extents(layout.get(), nullptr, &box);
    return {static_cast<float>(box.x), static_cast<float>(box.y), std::min<float>(box.width, kMaxExtent),
            std::min<float>(box.height, kMaxExtent)};
}

void useColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void paintText(cairo_t* cairo, std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    const Rect box = extentsOf(layout);
    // Centred or right-aligned text in a wrap width does not start at 0. Subtracting the corner of
    // its box brings it to the margin, whatever the alignment.
    cairo_translate(cairo, textMargin(style) - box.x, textMargin(style) - box.y);
    if (style.outline > 0) {
        pango_cairo_layout_path(cairo, layout.get());
        useColor(cairo, style.outlineColor);
        // Half of a stroke lies inside the glyph, where the fill painted afterwards covers it, so
        // an outline of 3 needs a line of 6.
        cairo_set_line_width(cairo, 2 * style.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    useColor(cairo, style.color);
    pango_cairo_show_layout(cairo, layout.get());
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    const Rect box = extentsOf(layOut(text, style));
    return {box.width, box.height};
}

Vec2 measureTextEnd(std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    // Taken from the layout's own text, because the cut and the replaced bytes can make its length
    // differ from the argument's.
    const auto length = static_cast<int>(std::string_view(pango_layout_get_text(layout.get())).size());
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout.get(), length, &caret, nullptr);
    return Vec2{static_cast<float>(caret.x) / PANGO_SCALE - extentsOf(layout).x,
                (caret.y + caret.height / 2.0f) / PANGO_SCALE};
}

// Room for the outline, and for marks that reach beyond their line.
float textMargin(const TextStyle& style) {
    // Size 36 with an outline of 2 gives 8. Rounding up keeps the sides of the texture whole
    // numbers.
    return std::ceil(style.outline + style.size / 6);
}

TexturePtr renderText(std::string_view text, const TextStyle& style) {
    const Size inner = measureText(text, style);
    const Size size{inner.width + 2 * textMargin(style), inner.height + 2 * textMargin(style)};
    // The function runs later, when the view may have ended, so it holds its own copy of the text.
    return std::make_shared<Texture>(size, [size, style, text = std::string(text)] {
        return paint(size, [&](cairo_t* cairo) { paintText(cairo, text, style); });
    });
}

}  // namespace engine
