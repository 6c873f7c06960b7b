/*
 * Sends form posts and keeps, for each tag, one record of the result and one callback. A send goes
 * through begin, which stores the callback and marks the record pending, then makeFormPost and
 * postNow; the answer arrives in httpCallback, which fills the record before report runs the
 * callback. The callback gets only the tag and fetches the record with findPacket.
 */
#include "net/CCHttpAgent.h"

#include <algorithm>

#include "BuildSettings.h"
#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "net/HttpEncoding.h"

namespace http = engine::http;

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
constexpr std::int64_t kSlowAnswerSeconds = 2500;

// Removes the tag's entry and returns its value, or a default one.
template <class Value>
Value take(std::map<std::string, Value>& table, const std::string& tag) {
    auto entry = table.extract(tag);
    return entry ? std::move(entry.mapped()) : Value{};
}

// A body that does not parse still counts as done: the record then holds the substitute answer, in
// json and body alike, and resultIsOK is false because its status is 404.
void storeAnswer(CCHttpPacket& packet, const std::string& body) {
    packet.status = HTTP_PACKET_DONE;
    packet.body = body;
    if (packet.parse() < 0) {
        packet.json = CCHttpPacket::unreadableAnswer();
        packet.body = packet.json.toStyledString();
    }
    if (isDebugLogOn()) engine::log("status[{}][{}]", static_cast<int>(packet.status), withoutSecrets(body));
}

}  // namespace

int CCHttpPacket::parse() {
    json = json::parseObject(body).value_or(Json::Value());
    return json.isNull() ? -1 : 0;
}

const Json::Value& CCHttpPacket::unreadableAnswer() {
    static const Json::Value answer =
        json::object({{"status", kStatusNotFound}, {"message", "Network not reachable."}});
    return answer;
}

bool CCHttpPacket::resultIsOK() const {
    // This is the member inside the JSON body, not the HTTP code, which the record keeps in
    // `code`.
    return json::getInt(json, "status") == kStatusOk;
}

CCHttpAgent* CCHttpAgent::getInstance() {
    // Never deleted in this code, so the `this` that postNow binds into its callback stays valid.
    static auto* const instance = new CCHttpAgent;
    return instance;
}

void CCHttpAgent::setUidAndSkey(int uid, std::string sessionKey) {
    uidText = std::to_string(uid);
    skey = std::move(sessionKey);
}

void CCHttpAgent::sendHttpPost(Callback callback, const std::string& action, const std::string& parameters,
                               const std::string& tag, int timeout) {
    const std::string& key = tag.empty() ? action : tag;
    sendTimes[key] = Utils::getCurrentSecend();
    if (begin(key, std::move(callback))) postNow(makeFormPost(url, action, parameters, key), timeout);
}

void CCHttpAgent::sendHttpUrlPost(Callback callback, const std::string& fullUrl,
                                  const std::string& parameters, const std::string& tag, int timeout) {
    const std::string& key = tag.empty() ? fullUrl : tag;
    // The address also stands in as the action, which makeFormPost uses only for its log lines.
    if (begin(key, std::move(callback))) postNow(makeFormPost(fullUrl, fullUrl, parameters, key), timeout);
}

// Null covers both a missing entry and one emptied by deletHttpPacket. The record belongs to
// `packets`, so the pointer is dead after popPackets or deletHttpPacket.
CCHttpPacket* CCHttpAgent::findPacket(const std::string& tag) const {
    const auto entry = packets.find(tag);
    return entry == packets.end() ? nullptr : entry->second.get();
}

bool CCHttpAgent::isPending(const std::string& tag) const {
    const CCHttpPacket* packet = findPacket(tag);
    return packet && packet->status == HTTP_PACKET_PENDING;
}

std::string CCHttpAgent::getPacketData(const std::string& tag) const {
    const CCHttpPacket* packet = findPacket(tag);
    return packet && packet->status == HTTP_PACKET_DONE ? packet->body : "";
}

void CCHttpAgent::deletHttpPacket(const std::string& tag) {
    if (findPacket(tag)) packets[tag].reset();
}

bool CCHttpAgent::isSuccess(const Response& response) {
    // A completed transfer with another code, such as 204 or 500, counts as failed.
    return response.succeeded && response.code == kHttpOk;
}

bool CCHttpAgent::begin(const std::string& tag, Callback callback) {
    // Replaced even while the tag is pending, so the latest caller gets the answer and the earlier
    // one hears nothing.
    callbacks[tag] = std::move(callback);
    if (isPending(tag)) return false;
    std::unique_ptr<CCHttpPacket>& packet = packets[tag];
    // A reused record keeps its old body and json until a new answer is stored.
    if (!packet) packet = std::make_unique<CCHttpPacket>();
    packet->status = HTTP_PACKET_PENDING;
    return true;
}

bool CCHttpAgent::isOwnServer(const std::string& address) const {
    const std::string_view servers[] = {url, imageUrl, imageUploadUrl, imageDownloadUrl, build::kTestPayUrl};
    return std::ranges::any_of(servers,
                               [&](std::string_view server) { return http::sameOrigin(address, server); });
}

http::Request CCHttpAgent::makeRequest(http::Method method, const std::string& address,
                                       const std::string& tag, bool multipart) const {
    const Recipient recipient = isOwnServer(address) ? Recipient::OwnServer : Recipient::Stranger;
    return {.method = method, .url = address, .headers = buildHttpHeaders(multipart, recipient), .tag = tag};
}

http::Request CCHttpAgent::makeFormPost(const std::string& address, const std::string& action,
                                        const std::string& parameters, const std::string& tag) const {
    // Only the logged copy goes through withoutSecrets; the request body is made from the full
    // parameters.
    const std::string shown = isDebugLogOn() ? withoutSecrets(parameters) : "";
    debugLog("---------------------------begin--------------------------------");
    debugLog("CCHttpAgent::sendHttpPost [{}][{}]", action, shown);
    Request request = makeRequest(http::Method::Post, address, tag);
    request.body = jsonToFormString(parameters);
    debugLog("***********************************end********************************");
    debugLog("CCHttpAgent::sendHttpPost data[{}][{}]", action, jsonToFormString(shown));
    debugLog("CCHttpAgent::sendHttpPostUrl[{}]", address);
    return request;
}

void CCHttpAgent::postNow(Request request, int timeout) {
    // The time-out is not part of the request, so it has to be set before each send.
    http::timeouts().connectSeconds = timeout;
    http::sendImmediate(std::move(request), std::bind_front(&CCHttpAgent::httpCallback, this));
}

// The callback is taken out first, so that it may send again under its own tag.
void CCHttpAgent::report(const std::string& tag) {
    if (const Callback callback = take(callbacks, tag)) callback(tag);
}

void CCHttpAgent::httpCallback(const Request& request, const Response& response) {
    CCHttpPacket* packet = findPacket(request.tag);
    // With the record gone, the answer is dropped and no callback runs.
    if (!packet) return;
    debugLog("code[{}] tag[{}]", response.code, request.tag);
    packet->code = static_cast<int>(response.code);
    if (isSuccess(response)) {
        storeAnswer(*packet, response.body);
    } else {
        packet->status = HTTP_PACKET_FAILED;
        debugLog("response failed");
        debugLog("error buffer: {}", response.error);
    }
    // Must come before report: the callback may send again under this tag, and the new send time
    // would then be taken for the old one.
    recordSlowAnswer(request, response);
    report(request.tag);
}

void CCHttpAgent::recordSlowAnswer(const Request& request, const Response& response) {
    // Taken before the tests, so a failed answer leaves no entry behind either. A send time of 0
    // means that none was noted, as for sendHttpUrlPost. An elapsed value of 2500 is not recorded,
    // 2501 is.
    const std::int64_t sendTime = take(sendTimes, request.tag);
    const std::int64_t elapsed = Utils::getCurrentSecend() - sendTime;
    if (sendTime == 0 || response.code != kHttpOk || elapsed <= kSlowAnswerSeconds) return;
    Utils::gameCommandErrorRecord(fmt::format("{}======响应时间:{}", request.url, elapsed));
}
