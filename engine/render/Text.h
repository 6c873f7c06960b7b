#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

enum class Align { Start, Center, End };

// Every text is set in the installed sans face, with fallbacks for other scripts and emoji.
struct TextStyle {
    float size = 36;
    Color color = kWhite;
    bool bold = false;
    Align align = Align::Start;
    float wrapWidth = 0;  // 0: lines break only at line feeds
    float outline = 0;
    Color outlineColor = kBlack;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Bytes that are not UTF-8 show as replacement characters.
Size measureText(std::string_view text, const TextStyle& style);
// Where the next character would go: from the left edge, and from the top to the middle of its line.
Vec2 measureTextEnd(std::string_view text, const TextStyle& style);

// The texture is larger than measureText() by textMargin() on every side.
TexturePtr renderText(std::string_view text, const TextStyle& style);
float textMargin(const TextStyle& style);

}  // namespace engine
