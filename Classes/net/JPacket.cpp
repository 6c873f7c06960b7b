#include "net/JPacket.h"

#include "Utils/Json.h"
#include "Utils/Loggable.h"
#include "app/DebugLog.h"
#include "net/Frame.h"

namespace {

constexpr int kNoCommand = -2;

}  // namespace

void JPacket::end() {
    wire_ = frame::encode(json_);
}

int JPacket::parse(std::string& body) {
    xorfuncByJpacket(body);
    return parseText(body, "recvDataStyled");
}

int JPacket::noxor_parse(std::string_view text) {
    return parseText(text, "noxor_parse");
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

int JPacket::parseText(std::string_view text, std::string_view logLabel) {
    json_ = json::parseObject(text).value_or(Json::Value());
    if (json_.isNull()) {
        // Secrets cannot be picked out of a text that does not parse, so none of it is shown.
        debugLog("{}: error [{} bytes]", logLabel, text.size());
        return -1;
    }
    debugLog("{}: [{}]", logLabel, loggable(json_));
    return 0;
}
