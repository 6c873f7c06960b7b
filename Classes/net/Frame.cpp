#include "net/Frame.h"

#include "BuildSettings.h"
#include "Utils/Json.h"
#include "net/Bytes.h"

char* xorfuncByJpacket(std::string& text) {
    for (char& byte : text) byte = static_cast<char>(byte ^ build::kScrambleByte);
    return text.data();
}

namespace frame {

std::string encode(const Json::Value& message) {
    return encodeText(message.toStyledString());
}

std::string encodeText(std::string_view text) {
    std::string body(text);
    xorfuncByJpacket(body);
    return bytes::littleEndian(body.size()) + body;
}

std::optional<Json::Value> decode(std::string body) {
    xorfuncByJpacket(body);
    return json::parseObject(body);
}

std::optional<std::string> Reader::next() {
    if (unread_.size() < kLengthSize) return std::nullopt;
    const size_t length = bytes::readLittleEndian(unread_, 0);
    broken_ = length == 0 || length > kMaxBodySize;
    if (broken_ || unread_.size() < kLengthSize + length) return std::nullopt;

    std::string body = unread_.substr(kLengthSize, length);
    unread_.erase(0, kLengthSize + length);
    return body;
}

}  // namespace frame
