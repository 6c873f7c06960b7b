/*
 * Converts between bytes and base64 text in C buffers, with engine::base64Encode for one direction
 * and decodeGroup, four characters at a time, for the other. The _alloc functions size and
 * allocate a buffer, then call the plain ones.
 */
#include "net/Base64Codec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/services/Base64.h"

namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;

// At most two pad characters are cut off, and only where allowed; one left over fails the alphabet
// test. The n characters that remain give n - 1 bytes: "TQ==" leaves T (19) and Q (16), whose bits
// shifted right by 16 give 77, the letter M.
std::optional<std::string> decodeGroup(std::string_view group, bool mayBePadded) {
    if (group.size() < kGroupCharacters) return std::nullopt;
    while (mayBePadded && group.size() > 2 && group.back() == '=') group.remove_suffix(1);
    if (!std::ranges::all_of(group, isbase64)) return std::nullopt;

    size_t bits = 0;
    for (size_t i = 0; i < group.size(); ++i) bits |= engine::kBase64Alphabet.find(group[i]) << (18 - 6 * i);
    std::string bytes;
    for (size_t i = 0; i + 1 < group.size(); ++i) bytes += static_cast<char>(bits >> (16 - 8 * i));
    return bytes;
}

}  // namespace

void base64_encode(const char* in, size_t inLength, char* out, size_t outLength) {
    const size_t written = engine::base64Encode({in, inLength}).copy(out, outLength);
    if (written < outLength) out[written] = '\0';
}

size_t base64_encode_alloc(const char* in, size_t inLength, char** out) {
    *out = nullptr;
    // Rounds up without adding to inLength first, which could overflow: 4 bytes make 2 groups, so
    // 8 characters.
    const size_t groups = inLength / kGroupBytes + (inLength % kGroupBytes != 0);
    if (groups > SIZE_MAX / kGroupCharacters) return 0;
    const size_t length = groups * kGroupCharacters;
    *out = static_cast<char*>(std::malloc(length + 1));
    if (*out) base64_encode(in, inLength, *out, length + 1);
    return length;
}

bool isbase64(char c) {
    return engine::kBase64Alphabet.find(c) != std::string_view::npos;
}

bool base64_decode(const char* in, size_t inLength, char* out, size_t* outLength) {
    const size_t room = std::exchange(*outLength, 0);
    // A short last group returns false before remove_prefix could run past the end.
    for (std::string_view rest(in, inLength); !rest.empty(); rest.remove_prefix(kGroupCharacters)) {
        const auto bytes = decodeGroup(rest.substr(0, kGroupCharacters), rest.size() == kGroupCharacters);
        if (!bytes) return false;
        *outLength += bytes->copy(out + *outLength, room - *outLength);
    }
    return true;
}

bool base64_decode_alloc(const char* in, size_t inLength, char** out, size_t* outLength) {
    // The 2 extra bytes keep the size above zero for empty input, where malloc(0) might return
    // null and look like a lack of memory.
    size_t length = kGroupBytes * (inLength / kGroupCharacters) + 2;
    *out = static_cast<char*>(std::malloc(length));
    if (!*out) return true;
    if (!base64_decode(in, inLength, *out, &length)) {
        std::free(std::exchange(*out, nullptr));
        return false;
    }
    if (outLength) *outLength = length;
    return true;
}
