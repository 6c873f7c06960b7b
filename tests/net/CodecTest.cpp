/*
 * Checks the MD5 and Base64 helpers against published test vectors, then at their edges: reading
 * limits and missing files for MD5, malformed text and short buffers for Base64. The buffer tests
 * fill the output with # beforehand, so a byte written too far becomes visible.
 */
#include <gtest/gtest.h>

#include "engine/services/Files.h"
#include "net/Base64Codec.h"
#include "net/MD5.h"

namespace {

TEST(MD5, MatchesTheRfcSuite) {
    const std::pair<std::string, std::string> suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : suite) EXPECT_EQ(MD5::MD5Str(text), digest);
}

TEST(MD5, DigestsAFileUpToALimit) {
    const std::string path = engine::files::writablePath() + "file";
    const std::string text = std::string(5000, 'a') + std::string(5000, 'b');
    engine::files::write(path, text);

    std::string digest;
    // Limit 0 digests the empty text, 5001 takes in just the first b, and 99999 lies beyond the
    // 10,000 bytes and so digests the whole file.
    for (const int limit : {0, 4096, 5001, 10000, 99999}) {
        EXPECT_EQ(MD5::MD5Cal(path, limit, digest), 0);
        EXPECT_EQ(digest, MD5::MD5Str(text.substr(0, limit))) << limit;
    }
    EXPECT_EQ(MD5::MD5Cal(path + "-absent", digest), -1);
    // A file that cannot be read leaves the previous digest in place, here that of the whole text
    // from the last round.
    EXPECT_EQ(digest, MD5::MD5Str(text));
}

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    // The last vector yields the six-bit values 62, 63, 62, 63 and so covers both + and /, which
    // the letters before it never reach.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xbf", "+/+/"},
    };
    for (const auto& [bytes, text] : vectors) {
        char* out = nullptr;
        EXPECT_EQ(base64_encode_alloc(bytes.data(), bytes.size(), &out), text.size());
        EXPECT_EQ(out, text);
        // The caller owns the allocated buffer, on encoding as on decoding, and releases it with
        // free.
        free(out);

        size_t length = 0;
        ASSERT_TRUE(base64_decode_alloc(text.data(), text.size(), &out, &length));
        EXPECT_EQ(std::string(out, length), bytes);
        free(out);
    }
}

TEST(Base64, StopsAtABadGroupAndAtTheEndOfTheBuffer) {
    char out[6] = "#####";
    for (const std::string_view text : {"Zm9vY", "Zm9v\nYmE", "Zm9vYg==Zg==", "Zm9vY===", "Zm9vYg=E"}) {
        // The length is the room on entry and the number of bytes written on return, so it must be
        // set again for each text. Every text breaks in its second group, which leaves the three
        // bytes of the first.
        size_t length = sizeof out;
        EXPECT_FALSE(base64_decode(text.data(), text.size(), out, &length)) << text;
        EXPECT_EQ(std::string(out, length), "foo") << text;
    }

    // Room for 4 of the 6 decoded bytes ends the output in the middle of a group and leaves the
    // fifth byte alone.
    size_t room = 4;
    base64_decode("Zm9vYmFy", 8, out, &room);
    EXPECT_STREQ(out, "foob#");
    base64_encode("foo", 3, out, 2);
    // Only Z and m fit into 2 bytes; no terminator is added, so "ob#" remains from before.
    EXPECT_STREQ(out, "Zmob#");
}

}  // namespace
