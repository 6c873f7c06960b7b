#pragma once

#include <string>

namespace assets {

// Draws an SVG document, which may hold <emoji> elements, into a PNG file.
void renderPng(const std::string& svg, const std::string& path);

}  // namespace assets
