/*
 * Builds the text of HTTP requests: form bodies from JSON, header lines from the game model and
 * the multipart body of an upload. The header lines and the upload body take their boundary from
 * the same build constant, so a multipart request needs both from here. Text bound for the log is
 * cut down separately and leaves the request itself unchanged.
 */
#include "net/HttpEncoding.h"

#include <fmt/core.h>

#include "BuildSettings.h"
#include "Utils/Json.h"
#include "Utils/Loggable.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"

namespace {

constexpr std::string_view kUserKeyHeader = "UserKey:";
constexpr std::string_view kDeviceHeader = "X-Device:";

// "%" has to go first. In the other order "a&b" would become "a%26b" and then "a%2526b".
std::string escaped(std::string text) {
    return Utils::replace_all_distinct(Utils::replace_all_distinct(std::move(text), "%", "%25"), "&", "%26");
}

// Nothing means that the caller leaves the pair out. 5 gives "5", while reals and integers wider
// than 32 bits take the last line: 2.5 gives "2.500000" and 5000000000 gives "5000000000.000000".
std::optional<std::string> formValue(const Json::Value& value) {
    if (value.isString()) return escaped(value.asString());
    if (value.isArray()) return escaped(value.toStyledString());
    if (!value.isNumeric()) return std::nullopt;
    const bool integer = value.type() != Json::realValue;
    if (integer && value.isInt()) return std::to_string(value.asInt());
    if (integer && value.isUInt()) return std::nullopt;
    return fmt::format("{:f}", value.asDouble());
}

// The parameter must stay unsigned: as a signed char, the bytes of UTF-8 text would be negative
// and count as control characters.
bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

void logHeaders(const std::vector<std::string>& lines) {
    debugLog("head[");
    for (const std::string_view line : lines)
        debugLog("{}", line.starts_with(kUserKeyHeader) ? kUserKeyHeader : line);
    debugLog("]");
}

}  // namespace

// A text that is not an object gives an empty form. {"a":1,"b":"x&y"} gives "a=1&b=x%26y&", with
// the closing "&" kept.
std::string jsonToFormString(std::string_view parameters) {
    const Json::Value object = json::parseObject(parameters).value_or(json::object());
    std::string form;
    for (const std::string& key : object.getMemberNames()) {
        if (const auto value = formValue(object[key])) form += fmt::format("{}={}&", key, *value);
    }
    return form;
}

std::vector<std::string> buildHttpHeaders(bool multipart, Recipient recipient) {
    const GameModel& model = gameModel();
    std::vector<std::string> lines = {
        "accept-encoding:gzip",
        "charset:utf-8",
        "System-Type:android",
        "X-PkgName:pkgName=com.vastrel.plkgame",
        fmt::format("{}{}", kUserKeyHeader, model.userKey),
        fmt::format("agentKey:{}", model.agentKey),
        fmt::format("X-App:vname={};vcode={}", model.vname, model.vcode),
        fmt::format("X-Channel:{}", model.channelId),
        fmt::format("X-Device:imsi={};imei={};did={};dname={};os={};osver={}", model.phoneImei,
                    model.phoneImei, model.phoneImei, model.phoneName, model.osType, model.phoneOs),
        fmt::format("X-User:{}", model.uid),
        "fromType:1",
    };
    if (multipart)
        lines.push_back(fmt::format("Content-Type:multipart/form-data;boundary={}", build::kUploadBoundary));
    if (recipient == Recipient::Stranger) {
        // Lines are matched by their exact prefix. The device line above spells its name out, so
        // it must change together with kDeviceHeader.
        std::erase_if(lines, [](const std::string& line) {
            return line.starts_with(kUserKeyHeader) || line.starts_with(kDeviceHeader);
        });
    }
    // Comes after the last line is added, so that a line break in a value such as the phone's name
    // cannot split a header in two.
    for (std::string& line : lines) std::erase_if(line, isControl);
    logHeaders(lines);
    return lines;
}

std::string buildUploadBody(std::string_view fileName, std::string_view fileBytes) {
    const auto part = [](std::string_view name, std::string_view moreHeader, std::string_view content) {
        return fmt::format("--{}\r\nContent-Disposition:form-data;name=\"{}\"{}\r\n\r\n{}\r\n",
                           build::kUploadBoundary, name, moreHeader, content);
    };
    // Starts with ";" because it first continues the part's Content-Disposition line and then adds
    // a second header line.
    const std::string fileHeader =
        fmt::format(";filename=\"{}\"\r\nContent-Type: application/octet-stream", fileName);
    return part("cutImage", "", "0") + part("type", "", "gameroom") + part("fileSuffix", "", "_240x240") +
           part("imageFile", fileHeader, fileBytes) + fmt::format("--{}--\r\n", build::kUploadBoundary);
}

std::string withoutSecrets(std::string_view jsonText) {
    const std::optional<Json::Value> value = json::parseObject(jsonText);
    return value ? loggable(*value) : fmt::format("{} bytes", jsonText.size());
}
