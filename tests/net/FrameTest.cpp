/*
 * Checks the byte layout of the socket protocols in both directions. JPacket scrambles a JSON text
 * and puts its length in front, framing::pack builds the binary headers, and framing::Reader
 * collects incoming bytes until a frame is complete or its length proves impossible. Expected
 * frames are literals with the s suffix, because they contain zero bytes that would otherwise end
 * the string.
 */
#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "Utils/Json.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"
#include "net/Frame.h"
#include "net/Framing.h"
#include "net/JPacket.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(JPacket, FramesTheScrambledStyledTextBehindItsLength) {
    JPacket packet;
    packet.tojson()["cmd"] = 1;
    // There is nothing to send until end() has built the frame.
    EXPECT_EQ(packet.tostring(), "");
    packet.end();

    std::string body = "{\n\t\"cmd\" : 1\n}\n";
    // The XOR changes no length and undoes itself, so the same 15 bytes (0x0F) are counted and
    // parse can restore them. The length in front stays unscrambled, lowest byte first: 300 is
    // 0x012C and gives 2C 01 00 00.
    for (char& byte : body) byte = static_cast<char>(byte ^ build::kScrambleByte);
    EXPECT_EQ(packet.tostring(), "\x0F\0\0\0"s + body);
    EXPECT_EQ(JPacket::codeStr(std::string(300, 'x')).substr(0, 4), "\x2C\x01\0\0"s);

    JPacket received;
    EXPECT_EQ(received.parse(body), 0);
    EXPECT_EQ(received.sefe_check(), 1);
}

TEST(JPacket, KeepsNothingOfATextThatIsNoObject) {
    // The first text holds a readable cmd before it breaks off, and even that must not survive.
    // The 5,000 brackets check that deep nesting is rejected as an error.
    for (const std::string& text : {R"({"cmd": 4004, "money":)"s, "[1]"s, "7"s, std::string(5000, '[')}) {
        JPacket packet;
        EXPECT_EQ(packet.noxor_parse(text), -1) << text;
        EXPECT_EQ(packet.sefe_check(), -2);
    }
}

TEST(JPacket, LogsNoSecrets) {
    std::string log;
    engine::setLogHandler([&](std::string_view line) { log += line; });
    GameModel::getInstance()->logDisabled = 0;
    JPacket().noxor_parse(R"({"cmd": 4000, "skey": "hidden"})");
    JPacket().noxor_parse(R"({"password": "hidden)");
    // The handler refers to the local log and has to be removed before that goes out of scope.
    engine::setLogHandler({});

    EXPECT_THAT(log, HasSubstr("4000"));
    EXPECT_THAT(log, HasSubstr("noxor_parse: error"));
    EXPECT_THAT(log, Not(HasSubstr("hidden")));
}

TEST(Framing, PacksEachHeader) {
    GameModel& model = *GameModel::getInstance();
    model.uid = 0x0102;
    model.phoneImei = "im";
    model.userKey = "k";
    // The sequence number is wider than any header field: the big-endian header keeps its low 32
    // bits, 0x00000A0B, and the third header only 16. The big-endian length of 0x29 = 41 counts
    // nine words of 4 bytes, itself included, plus "im", "k" and "hi".
    const CCTcpRequest request{.data = "hi", .cmd = 7, .seq = 0x1'0000'0A0B};

    EXPECT_EQ(framing::pack(FRAME_HEADER_BE, request),
              "\0\0\0\x29\0\0\x03\xE8\0\0\0\7\0\0\0\1\0\0\1\2\0\0\x0A\x0B\0\0\0\0\0\0\0\2im\0\0\0\1khi"s);
    EXPECT_EQ(framing::pack(FRAME_HEADER2, request), "\7\0\0\0\2\0\0\0hi"s);
    EXPECT_EQ(framing::pack(FRAME_HEADER3_BASE64, request), "\7\0\0\0\2\0\2\1\0\0\x0B\x0Ahi"s);
    // 65,529 bytes behind an 8-byte header make 65,537, one more than 65,536.
    EXPECT_EQ(framing::pack(FRAME_HEADER2, {.data = std::string(65529, 'x')}), std::nullopt);
}

// The result of pack is dereferenced unchecked, so rest must be short enough to fit a frame.
std::string bigEndianFrame(int cmd, const std::string& rest) {
    return *framing::pack(FRAME_HEADER_BE, {.data = rest, .cmd = cmd, .seq = 9});
}

TEST(Framing, ReadsEachModeOneByteAtATime) {
    // Incoming frames differ from outgoing ones: with cmd 7 four bytes are skipped before the
    // data, with cmd 2 none. In the third header uuuu is passed over, and the 16 bits after it are
    // read as signed, so FE FF gives -2 for both seq and extra.
    const struct {
        TcpFramingMode mode;
        std::string stream;
        CCTcpResponse expected;
    } cases[] = {
        {FRAME_JSON, "\3\0\0\0a\0b"s, {.data = "a\0b"s}},
        {FRAME_HEADER_BE, bigEndianFrame(7, "skiphi"), {.data = "hi", .cmd = 7, .seq = 9}},
        {FRAME_HEADER_BE, bigEndianFrame(2, "hi"), {.data = "hi", .cmd = 2, .seq = 9}},
        {FRAME_HEADER2, "\7\0\0\0\2\0\0\0hi"s, {.data = "hi", .cmd = 7}},
        {FRAME_HEADER2_BASE64, "\7\0\0\0\2\0\0\0hi"s, {.data = "aGk=", .cmd = 7}},
        {FRAME_HEADER3_BASE64,
         "\7\0\0\0\2\0uuuu\xFE\xFFhi"s,
         {.data = "aGk=", .cmd = 7, .seq = -2, .extra = -2}},
        {FRAME_HEADER3_BASE64, "\7\0\0\0\0\0uuuu\1\0"s, {.cmd = 7, .seq = 1, .extra = 1}},
    };
    const auto fields = [](const CCTcpResponse& r) {
        return std::tuple(r.kind, r.data, r.cmd, r.seq, r.extra);
    };
    for (const auto& [mode, stream, expected] : cases) {
        SCOPED_TRACE(mode);
        framing::Reader reader(mode);
        for (const char byte : stream) {
            EXPECT_FALSE(reader.next());
            reader.feed({&byte, 1});
        }
        const auto response = reader.next();
        ASSERT_TRUE(response);
        EXPECT_EQ(fields(*response), fields(expected));
    }
}

TEST(Framing, RefusesLengthsThatDoNotFit) {
    // The lengths are zero, too large (65,537), too small to hold their own header, or larger than
    // what the frame contains. Offset 28 is the length word of the first text, behind seven words
    // of 4 bytes. Zero is refused by the second header although the third accepts it.
    const std::pair<TcpFramingMode, std::string> cases[] = {
        {FRAME_JSON, "\0\0\0\0"s},
        {FRAME_JSON, "\1\0\1\0"s},
        {FRAME_HEADER_BE, "\0\1\0\1"s},
        {FRAME_HEADER_BE, "\0\0\0\2"s},
        {FRAME_HEADER_BE, bigEndianFrame(7, "hi")},
        {FRAME_HEADER_BE, bigEndianFrame(2, "hi").replace(28, 4, "\xFF\xFF\xFF\xFF")},
        {FRAME_HEADER2, "\7\0\0\0\0\0\0\0"s},
        {FRAME_HEADER2, "\7\0\0\0\1\0\1\0"s},
        {FRAME_HEADER3_BASE64, "\7\0\0\0\0\x80uuuu\0\0"s},
    };
    for (const auto& [mode, stream] : cases) {
        framing::Reader reader(mode);
        reader.feed(stream);
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.isBroken()) << mode << " " << testing::PrintToString(stream);
    }
}

}  // namespace
