/*
 * Turns a JSON object into the bytes of a message and back. Parsing replaces the object but leaves
 * the wire bytes alone, and a change to the object reaches them only through another end().
 */
#include "net/JPacket.h"

#include <fmt/core.h>

#include "Utils/Json.h"
#include "Utils/Loggable.h"
#include "app/DebugLog.h"
#include "net/Frame.h"

namespace {

constexpr int kNoCommand = -2;

// Secrets cannot be picked out of a text that does not parse, so none of it is shown.
std::string unshown(std::string_view text) {
    return fmt::format("{} bytes", text.size());
}

}  // namespace

void JPacket::end() {
    wire_ = frame::encode(json_);
}

// The body stays unscrambled afterwards, even when parsing fails.
int JPacket::parse(std::string& body) {
    xorfuncByJpacket(body);
    if (!parseText(body)) {
        debugLog("recvDataStyled: error [{}]", unshown(body));
        return -1;
    }
    debugLog("recvDataStyled: [{}]", loggable(json_));
    return 0;
}

int JPacket::noxor_parse(std::string_view text) {
    if (!parseText(text)) {
        debugLog("noxor_parse: error [{}]", unshown(text));
        return -1;
    }
    debugLog("noxor_parse: [{}]", loggable(json_));
    return 0;
}

int JPacket::sefe_check() const {
    return json::getInt(json_, "cmd", kNoCommand);
}

std::string JPacket::codeStr(std::string_view text) {
    return frame::encodeText(text);
}

std::string JPacket::decodeStr(std::string text) {
    xorfuncByJpacket(text);
    return text;
}

// A failed parse also drops the object held before. "{}" passes, since an empty object is not
// null.
bool JPacket::parseText(std::string_view text) {
    json_ = json::parseObject(text).value_or(Json::Value());
    return !json_.isNull();
}
