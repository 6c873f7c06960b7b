/*
 * Converts integers to and from byte strings by shifting, so the results do not depend on the
 * machine's own byte order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Unsigned integers of up to four bytes, as they travel.
namespace bytes {

// Width 2 keeps the low 16 bits: 0x1234 gives the bytes 34 12. The width must not exceed 4.
inline std::string littleEndian(std::uint32_t value, size_t width = 4) {
    std::string result;
    for (size_t i = 0; i < width; ++i) result += static_cast<char>(value >> (8 * i));
    return result;
}

inline std::string bigEndian(std::uint32_t value) {
    const std::string reversed = littleEndian(value);
    return {reversed.rbegin(), reversed.rend()};
}

inline std::uint32_t readLittleEndian(std::string_view data, size_t offset, size_t width = 4) {
    std::uint32_t value = 0;
    // Goes from the highest byte down. The cast keeps a byte such as 0xFF from being sign-extended
    // over the bits above it. The caller ensures that offset + width lies within data.
    for (size_t i = width; i > 0; --i) value = value << 8 | static_cast<unsigned char>(data[offset + i - 1]);
    return value;
}

inline std::uint32_t readBigEndian(std::string_view data, size_t offset) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[offset + i]);
    return value;
}

}  // namespace bytes
