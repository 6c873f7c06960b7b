#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

// Scrambles or unscrambles: the two are the same operation.
char* xorfuncByJpacket(std::string& text);

// The wire format of the game and broadcast channels, both ways: the body's length in four
// little-endian bytes, then the scrambled styled text of a JSON object.
namespace frame {

inline constexpr size_t kLengthSize = 4;
inline constexpr size_t kMaxBodySize = 65536;

std::string encode(const Json::Value& message);
std::string encodeText(std::string_view text);

// The message in a scrambled body; nothing unless it is a JSON object.
std::optional<Json::Value> decode(std::string body);

// Cuts one connection's stream into bodies.
class Reader {
public:
    void feed(std::string_view bytes) { unread_ += bytes; }
    // The next whole body, still scrambled.
    std::optional<std::string> next();
    // True once next() has met a length of 0 or above kMaxBodySize: close the connection.
    bool isBroken() const { return broken_; }
    // True when the stream stopped inside a body, its length already read.
    bool isInBody() const { return unread_.size() >= kLengthSize; }

private:
    std::string unread_;
    bool broken_ = false;
};

}  // namespace frame
