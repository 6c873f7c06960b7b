/*
 * Draws a player's portrait as a 24-bit bitmap in memory. pictureAt() first checks the path
 * against the MD5 digest of its last part, then picks a backdrop by that digest and asks pixel()
 * for the colour of each point, row by row from the bottom. Nothing is stored or random, so a path
 * yields the same bytes each time.
 */
#include "practice/Pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "net/MD5.h"

namespace practice {
namespace {

constexpr int kSize = 192;  // a multiple of four, so that rows need no padding

// Blue first, as a bitmap has it.
using Colour = std::array<double, 3>;
constexpr std::array<Colour, 3> kBackdrops = {{{150, 84, 200}, {190, 130, 40}, {60, 130, 230}}};

// In a square of side 1, from the bottom left.
struct Oval {
    // The centre and the reach from it: a width of .27 extends .27 to either side of x.
    double x, y, width, height;
    Colour colour;
};
constexpr Colour kSkin = {130, 170, 222};
constexpr Colour kHair = {28, 30, 44};
constexpr Oval kPortrait[] = {
    {.50, .55, .27, .31, kHair},  {.50, .02, .42, .26, {110, 60, 30}},  {.50, .29, .08, .11, kSkin},
    {.50, .53, .19, .22, kSkin},  {.46, .74, .20, .09, kHair},          {.43, .56, .02, .025, kHair},
    {.57, .56, .02, .025, kHair}, {.50, .44, .07, .045, {70, 60, 170}}, {.50, .465, .08, .035, kSkin},
};

Colour pixel(double x, double y, Colour colour) {
    for (double& channel : colour) channel *= 0.6 + 0.4 * y;
    // Later ovals cover earlier ones, so the order of kPortrait matters: the face has to come
    // after the hair behind it.
    for (const Oval& oval : kPortrait) {
        const double inside = 1 - std::hypot((x - oval.x) / oval.width, (y - oval.y) / oval.height);
        // Turns the distance from the edge into pixels and blends over about one of them, for a
        // smooth outline: the cover is 0.5 on the edge itself.
        const double cover = std::clamp(inside * oval.width * kSize + 0.5, 0.0, 1.0);
        for (size_t i = 0; i < colour.size(); ++i) colour[i] = std::lerp(colour[i], oval.colour[i], cover);
    }
    return colour;
}

std::string bitmapHeader() {
    constexpr int kHeaderSize = 54;
    constexpr int kPixelBytes = kSize * kSize * 3;
    // Two 16-bit fields in one: the planes in the low half, the bits per pixel in the high half.
    constexpr int kOnePlaneOf24Bits = 1 | 24 << 16;
    std::string header = "BM";
    // Thirteen fields of four bytes and the two letters make up the 54 bytes. The positive height
    // means that the bottom row comes first.
    for (const std::uint32_t field : {kHeaderSize + kPixelBytes, 0, kHeaderSize, 40, kSize, kSize,
                                      kOnePlaneOf24Bits, 0, kPixelBytes, 0, 0, 0, 0}) {
        for (const int shift : {0, 8, 16, 24}) header += static_cast<char>(field >> shift);
    }
    return header;
}

}  // namespace

std::optional<std::string> pictureAt(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string digest = MD5::MD5Str(name);
    if (path != fmt::format("/images/{}/{}/{}", digest.substr(0, 2), digest.substr(2, 2), name)) return {};

    // The character's code decides: 'a' is 97, and 97 % 3 is 1, the second backdrop.
    const Colour& backdrop = kBackdrops[digest[0] % kBackdrops.size()];
    std::string file = bitmapHeader();
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const Colour colour = pixel((column + 0.5) / kSize, (row + 0.5) / kSize, backdrop);
            for (const double channel : colour) file += static_cast<char>(std::lround(channel));
        }
    }
    return file;
}

}  // namespace practice
