#include "BuildSettings.h"
#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "engine/services/Files.h"
#include "net/CCHttpAgent.h"
#include "net/HttpEncoding.h"

namespace http = engine::http;

namespace {

constexpr int kTestPayMode = 2;

std::string resolve(const std::string& base, const std::string& path) {
    const bool whole = path.find("http:") != std::string::npos || path.starts_with("https:");
    return whole ? path : base + path;
}

std::string withTestPurchase(const std::string& parameters) {
    const Json::Value values = json::object({
        {"spType", build::kTestPaySpType},
        {"qn", build::kTestPayQn},
        {"line1Number", ""},
        {"appId", build::kTestPayAppId},
        {"payMode", kTestPayMode},
        {"v", build::kTestPayVersion},
        {"signType", "md5"},
        {"imei", build::kTestPayImei},
        {"imsi", build::kTestPayImsi},
        {"tradeId", std::to_string(Utils::getCurrentSecend())},
        {"phoneModel", build::kTestPayPhoneModel},
        {"payerId", std::to_string(gameModel().uid)},
        {"simSerialNumber", build::kTestPaySimSerial},
        {"partnerId", build::kTestPayPartnerId},
        {"sign", ""},
        {"sign2", ""},
    });
    Json::Value order = json::parseObject(parameters).value_or(json::object());
    for (const std::string& key : values.getMemberNames()) order[key] = values[key];
    return order.toStyledString();
}

}  // namespace

void CCHttpAgent::sendHttpImage(const std::string& path, const std::string& savePath, const std::string& tag,
                                Callback callback, int timeout) {
    const std::string address = resolve(imageDownloadUrl, path);
    debugLog("sendHttpImage[{}][{}]", tag, path);
    if (!isPending(tag)) debugLog("sendHttpImage[{}][{}]", address, savePath);
    sendHttpImageWithUrl(address, savePath, tag, std::move(callback), timeout);
}

void CCHttpAgent::sendHttpImageWithUrl(const std::string& fullUrl, const std::string& savePath,
                                       const std::string& tag, Callback callback, int timeout) {
    if (!begin(tag, std::move(callback))) return;
    findPacket(tag)->savePath = savePath;
    http::timeouts().connectSeconds = timeout;
    http::send(makeRequest(http::Method::Get, fullUrl, tag),
               std::bind_front(&CCHttpAgent::httpImageCallback, this));
}

void CCHttpAgent::httpImageCallback(const Request& request, const Response& response) {
    CCHttpPacket* packet = findPacket(request.tag);
    if (!packet) return;
    debugLog("httpImageCallback code[{}] tag[{}]", response.code, request.tag);
    if (!isSuccess(response)) {
        packet->status = HTTP_PACKET_FAILED;
        return;
    }
    _makeMultiDir(packet->savePath);
    const bool saved = engine::files::write(packet->savePath, response.body);
    packet->status = saved ? HTTP_PACKET_DONE : HTTP_PACKET_FILE_ERROR;
    if (saved) report(request.tag);
}

void CCHttpAgent::_makeMultiDir(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        Utils::createDirectory(path.substr(0, slash));
    }
}

int CCHttpAgent::sendHttpImagePost(const std::string& path, const std::string& fileName,
                                   const std::string& tag, Callback callback) {
    if (isPending(tag)) return 0;
    begin(tag, std::move(callback));
    const std::optional<std::string> bytes = engine::files::read(fileName);
    if (!bytes) {
        findPacket(tag)->status = HTTP_PACKET_FILE_ERROR;
        report(tag);
        return -1;
    }
    Request request = makeRequest(http::Method::Post, imageUploadUrl + path, tag, true);
    request.body = buildUploadBody(fileName, *bytes);
    postNow(std::move(request), http::timeouts().connectSeconds);
    return 0;
}

void CCHttpAgent::sendLogPost(Callback callback, const std::string& path, const std::string& parameters,
                              const std::string& tag, int timeout) {
    const std::string& key = tag.empty() ? path : tag;
    sendTimes[key] = Utils::getCurrentSecend();
    begin(key, std::move(callback));
    http::timeouts().connectSeconds = timeout;
    http::send(makeFormPost(resolve(url, path), path, parameters, key),
               std::bind_front(&CCHttpAgent::httpCallback, this));
}

void CCHttpAgent::sendPayHttpPost(Callback callback, const std::string& action, const std::string& parameters,
                                  const std::string& tag, int timeout) {
    const std::string& key = tag.empty() ? action : tag;
    begin(key, std::move(callback));
    const std::string order = action == "purchase/v2" ? withTestPurchase(parameters) : parameters;
    postNow(makeFormPost(build::kTestPayUrl + action, action, order, key), timeout);
}

void CCHttpAgent::sendAppStoreFinishHttpPost(Callback callback, const std::string& action,
                                             const std::string& parameters, const std::string& tag,
                                             int timeout) {
    const std::string& key = tag.empty() ? action : tag;
    sendTimes[key] = Utils::getCurrentSecend();
    begin(key, std::move(callback));
    postNow(makeFormPost(build::kTestPayUrl + action, action, parameters, key), timeout);
}
