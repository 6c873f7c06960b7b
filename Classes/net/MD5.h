#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

// The running state of one digest.
struct MD5Context {
    std::array<std::uint32_t, 4> state{};
    std::uint64_t byteCount = 0;
    std::array<unsigned char, 64> block{};
};

// RFC 1321. Digests are given as 32 lower-case hexadecimal digits.
class MD5 {
public:
    using Digest = std::array<unsigned char, 16>;

    // Of the text up to its first NUL.
    static std::string MD5Str(const std::string& text);
    // Of a file, or of its first `limit` bytes: 0, or -1 with `out` untouched when it cannot be read.
    static int MD5Cal(const std::string& path, long long limit, std::string& out);
    static int MD5Cal(const std::string& path, std::string& out) {
        return MD5Cal(path, std::numeric_limits<long long>::max(), out);
    }

    static void MD5Init(MD5Context& context);
    static void MD5Update(MD5Context& context, const void* data, size_t length);
    static Digest MD5Final(MD5Context& context);

private:
    static void MD5Transform(MD5Context& context);
};
