/*
 * Encodes bytes in groups of three, each packed into 24 bits and read out as four 6-bit indices
 * into the alphabet.
 */
#include "engine/services/Base64.h"

#include <cstdint>

namespace engine {

std::string base64Encode(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (size_t i = 0; i < group.size(); ++i) bits |= static_cast<std::uint8_t>(group[i]) << (16 - 8 * i);
        for (size_t i = 0; i < 4; ++i) {
            // A group of n bytes fills n + 1 characters: the single byte "A" gives "QQ==".
            text += i <= group.size() ? kBase64Alphabet[(bits >> (18 - 6 * i)) & 63] : '=';
        }
    }
    return text;
}

}  // namespace engine
