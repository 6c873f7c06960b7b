/*
 * Computes MD5 digests of texts and files. The work runs through MD5Init, then MD5Update as often
 * as there is data, then MD5Final; all progress lives in the caller's context. MD5Final pads
 * through MD5Update and so alters the context, which needs MD5Init before it serves again.
 */
#include "net/MD5.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kLengthOffset = 56;
constexpr long long kFilePiece = 4096;
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The RFC's table T, by its definition.
const std::array<std::uint32_t, 64> kSines = [] {
    std::array<std::uint32_t, 64> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        // Scales the sine by 2^32 and drops the fraction: entry 0 comes from sin(1) = 0.84147...
        // and is 0xd76aa478.
        table[i] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(static_cast<double>(i + 1))), 32));
    }
    return table;
}();

// Reads four bytes, lowest first: 01 02 03 04 gives 0x04030201. The index may exceed 15: step 20
// asks for 5 * 20 + 1 = 101, which is word 5.
std::uint32_t wordAt(const MD5Context& context, int index) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | context.block[index % 16 * 4 + i];
    return word;
}

// The round's function of three state words, plus the step's word of the block.
std::uint32_t mix(const MD5Context& context, int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / 16) {
        case 0: return ((b & c) | (~b & d)) + wordAt(context, step);
        case 1: return ((b & d) | (c & ~d)) + wordAt(context, 5 * step + 1);
        case 2: return (b ^ c ^ d) + wordAt(context, 3 * step + 5);
        default: return (c ^ (b | ~d)) + wordAt(context, 7 * step);
    }
}

std::string toHex(const MD5::Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string MD5::MD5Str(const std::string& text) {
    MD5Context context;
    MD5Init(context);
    MD5Update(context, text.data(), std::strlen(text.c_str()));
    return toHex(MD5Final(context));
}

int MD5::MD5Cal(const std::string& path, long long limit, std::string& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return -1;
    MD5Context context;
    MD5Init(context);
    std::array<char, kFilePiece> piece{};
    // A limit of 5000 reads 4096 bytes and then 904. At the end of the file the last read falls
    // short, and gcount() still tells how many bytes it gave.
    for (; file && limit > 0; limit -= file.gcount()) {
        file.read(piece.data(), std::min(limit, kFilePiece));
        MD5Update(context, piece.data(), file.gcount());
    }
    // Tests bad() alone, because reaching the end of the file also sets the fail bit.
    if (file.bad()) return -1;
    out = toHex(MD5Final(context));
    return 0;
}

void MD5::MD5Init(MD5Context& context) {
    context = {.state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void MD5::MD5Update(MD5Context& context, const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i) {
        // byteCount modulo 64 is the next free place in the block, so a part-filled block carries
        // over to the next call.
        context.block[context.byteCount % kBlockSize] = bytes[i];
        if (++context.byteCount % kBlockSize == 0) MD5Transform(context);
    }
}

MD5::Digest MD5::MD5Final(MD5Context& context) {
    const auto put = [&](unsigned char byte) { MD5Update(context, &byte, 1); };
    // Taken before the padding, which raises byteCount too.
    const std::uint64_t bitCount = context.byteCount * 8;
    // The marker byte is added even to a full block. After 3 bytes, it and 52 zeros reach offset
    // 56; after 60, the padding runs on into another block.
    put(0x80);
    while (context.byteCount % kBlockSize != kLengthOffset) put(0);
    // The eighth of these bytes fills the block and so triggers the last transform. The state is
    // final only after this loop.
    for (int i = 0; i < 8; ++i) put(bitCount >> (8 * i) & 0xff);

    Digest digest{};
    for (size_t i = 0; i < digest.size(); ++i) digest[i] = context.state[i / 4] >> (i % 4 * 8) & 0xff;
    return digest;
}

void MD5::MD5Transform(MD5Context& context) {
    // Copies the state, as the old values are still needed for the additions at the end.
    auto [a, b, c, d] = context.state;
    for (int step = 0; step < 64; ++step) {
        // The sum needs all four old words, so it comes before they move. The moves run from a to
        // c, so that no word is overwritten before it is copied.
        const std::uint32_t sum = a + mix(context, step, b, c, d) + kSines[step];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[step / 16][step % 4]);
    }
    context.state[0] += a;
    context.state[1] += b;
    context.state[2] += c;
    context.state[3] += d;
}
