#pragma once

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/HttpClient.h"

enum HttpPacketStatus {
    HTTP_PACKET_PENDING = 0,
    HTTP_PACKET_FAILED = 1,
    HTTP_PACKET_FILE_ERROR = 2,
    HTTP_PACKET_DONE = 3,
};

// The result of the latest request under one tag.
struct CCHttpPacket {
    // Reads `body` into `json`: 0, or -1 when it is no JSON object.
    int parse();
    bool resultIsOK() const;
    // What an answer that does not parse reads as.
    static const Json::Value& unreadableAnswer();

    HttpPacketStatus status = HTTP_PACKET_PENDING;
    int code = 0;
    // Those of the last successful answer.
    std::string body;
    Json::Value json;
    std::string savePath;
};

// The one client of the API and picture servers. Each request has a tag, under which its result waits
// in `packets` for the callback. Screens go through net/Api.h. Main thread only.
class CCHttpAgent {
public:
    using Callback = std::function<void(const std::string& tag)>;

    static constexpr int kUsualTimeout = 15;
    static constexpr int kHttpOk = 200;

    static CCHttpAgent* getInstance();
    static void destroyInstance() {}

    void setUrl(std::string value) { url = std::move(value); }
    void setImageUrl(std::string value) { imageUrl = std::move(value); }
    void setImageUploadUrl(std::string value) { imageUploadUrl = std::move(value); }
    void setImageDownloadUrl(std::string value) { imageDownloadUrl = std::move(value); }
    void setUidAndSkey(int uid, std::string sessionKey);

    // Posts the members of a JSON text as a form. A request whose tag is pending is dropped, and its
    // callback gets the answer to the one in flight. Time-outs are in seconds.
    void sendHttpPost(Callback callback, const std::string& action, const std::string& parameters,
                      const std::string& tag, int timeout = kUsualTimeout);
    void sendHttpUrlPost(Callback callback, const std::string& fullUrl, const std::string& parameters,
                         const std::string& tag, int timeout = kUsualTimeout);

    // These three go out even while their tag is pending.
    void sendLogPost(Callback callback, const std::string& path, const std::string& parameters,
                     const std::string& tag, int timeout = kUsualTimeout);
    void sendPayHttpPost(Callback callback, const std::string& action, const std::string& parameters,
                         const std::string& tag, int timeout = kUsualTimeout);
    void sendAppStoreFinishHttpPost(Callback callback, const std::string& action,
                                    const std::string& parameters, const std::string& tag,
                                    int timeout = kUsualTimeout);

    // Downloads a picture into a file. The callback hears only of success.
    void sendHttpImage(const std::string& path, const std::string& savePath, const std::string& tag,
                       Callback callback, int timeout = kUsualTimeout);
    void sendHttpImageWithUrl(const std::string& fullUrl, const std::string& savePath, const std::string& tag,
                              Callback callback, int timeout = kUsualTimeout);
    // Uploads a picture: 0, or -1 when the file cannot be read.
    int sendHttpImagePost(const std::string& path, const std::string& fileName, const std::string& tag,
                          Callback callback);

    // Null when the tag has no record.
    CCHttpPacket* findPacket(const std::string& tag) const;
    bool isPending(const std::string& tag) const;
    // The body of a done record, else empty.
    std::string getPacketData(const std::string& tag) const;
    void popPackets(const std::string& tag) { packets.erase(tag); }
    // Deletes the record but leaves its entry.
    void deletHttpPacket(const std::string& tag);

    // Creates the folders of a path, up to its last "/".
    static void _makeMultiDir(const std::string& path);

    std::string url;
    std::string imageUrl;
    std::string imageUploadUrl;
    std::string imageDownloadUrl;
    std::string uidText;
    std::string skey;
    std::map<std::string, std::unique_ptr<CCHttpPacket>> packets;
    std::map<std::string, Callback> callbacks;
    std::map<std::string, std::int64_t> sendTimes;

private:
    using Request = engine::http::Request;
    using Response = engine::http::Response;

    CCHttpAgent() = default;

    static bool isSuccess(const Response& response);

    // Stores the callback and makes the tag's record pending; false when it already was.
    bool begin(const std::string& tag, Callback callback);
    Request makeRequest(engine::http::Method method, const std::string& address, const std::string& tag,
                        bool multipart = false) const;
    Request makeFormPost(const std::string& address, const std::string& action, const std::string& parameters,
                         const std::string& tag) const;
    bool isOwnServer(const std::string& address) const;
    void postNow(Request request, int timeout);
    void report(const std::string& tag);

    void httpCallback(const Request& request, const Response& response);
    void httpImageCallback(const Request& request, const Response& response);
    void recordSlowAnswer(const Request& request, const Response& response);
};
