#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

// One message on a game or broadcast channel. CCTcpClient::send and CCTcpResponse::message cover the
// usual ways in and out.
class JPacket {
public:
    Json::Value& tojson() { return json_; }
    // Frames and scrambles the object as it is now.
    void end();
    // The bytes to send; empty until end() has run.
    const std::string& tostring() const { return wire_; }

    // Unscrambles a received body in place and parses it: 0, or -1 unless it is a JSON object.
    int parse(std::string& body);
    int noxor_parse(std::string_view text);
    // The "cmd", or -2 when there is none.
    int sefe_check() const;

    static std::string codeStr(std::string_view text);
    static std::string decodeStr(std::string text);

private:
    // False unless the text is a JSON object.
    bool parseText(std::string_view text);

    std::string wire_;
    Json::Value json_;
};
