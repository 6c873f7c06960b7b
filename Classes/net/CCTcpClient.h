#pragma once

#include <json/value.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "net/Queue.h"

enum TcpRequestKind { CONNECT_REQ = 0, DISCONNECT_REQ = 1, SEND_DATA_REQ = 2 };

enum TcpResponseKind {
    CONNECT_OK_RES = 0,
    CONNECT_ERROR_RES = 1,
    SEND_DATA_OK_RES = 2,
    SEND_DATA_ERROR_RES = 3,  // the header framings only
    RECV_DATA_RES = 4,
    DISCONNECT_RES = 6,
};

enum TcpFramingMode {
    FRAME_JSON = 0,
    FRAME_HEADER_BE = 1,
    FRAME_HEADER2 = 2,
    FRAME_HEADER2_BASE64 = 3,
    FRAME_HEADER3_BASE64 = 4,
};

struct CCTcpRequest {
    TcpRequestKind kind = SEND_DATA_REQ;
    std::string data;
    int cmd = -1;
    std::int64_t seq = 0;
};

struct CCTcpResponse {
    // The message of a received frame; nothing for any other event or a body that does not parse.
    std::optional<Json::Value> message() const;

    TcpResponseKind kind = RECV_DATA_RES;
    // A received frame's body, still scrambled; for any other event the name of its kind.
    std::string data;
    int cmd = -1;
    std::int64_t seq = 0;
    int extra = 0;
};

// One persistent connection to a game or broadcast server. The main thread queues requests and polls
// for events; two threads of the client's own do the waiting. It never reconnects by itself.
class CCTcpClient {
public:
    // The first use of a key creates its client, in that mode, for the life of the process.
    static CCTcpClient* getInstance(int key, TcpFramingMode mode = FRAME_JSON);
    static void destroyInstance() {}
    static void sendToAll(const std::string& bytes);
    // True when no client has a request pending or a byte unread, so that get() knows all there is.
    static bool allQuiet();

    void set_host_port(std::string host, int port);
    // Closes the connection, drops its events and connects anew; CONNECT_OK_RES or CONNECT_ERROR_RES
    // follows, or nothing when there is no host.
    void connect();
    // Closes the connection behind the queued requests, or at once. No event follows.
    void disconnect(int now = 0);
    bool isConnect() const;

    // Frames and sends a message. Like every send, it is dropped while there is no connection.
    void send(const Json::Value& message);
    void send_data(std::string bytes);
    void sendCodeData(std::string_view text);
    // For FRAME_HEADER_BE. Gives the request's sequence number, or -1 when it is refused.
    std::int64_t send_data_pb(std::string body, int cmd, std::int64_t seq);
    // A sequence number of 0 becomes the current time. Gives the one used, or -1 when put() refuses.
    std::int64_t create_request(TcpRequestKind kind, std::string data, int cmd = -1, std::int64_t seq = 0);
    // False, and the request is dropped, when its data would not fit a frame.
    bool put(CCTcpRequest request);

    // The oldest event, or null. Never waits.
    std::unique_ptr<CCTcpResponse> get();

    // Closes the connection at once and abandons a connect that is under way.
    void reset_connect();
    void reset_response_queue();

private:
    struct Connection;
    struct Job {
        CCTcpRequest request;
        std::stop_token abandoned;
    };

    CCTcpClient(int key, TcpFramingMode mode);
    void init();
    bool isQuiet() const;
    void create_response(TcpResponseKind kind);

    [[noreturn]] void requestThreadMain();
    void connect_req(const std::stop_token& abandoned);
    void disconnect_req();
    void data_req(const CCTcpRequest& request);

    [[noreturn]] void responseThreadMain();
    bool read_res(Connection& connection);
    bool isCurrent(const Connection& connection) const;
    void logReadFailure(const Connection& connection, ssize_t count, int error) const;

    // With the mutex held.
    void closeConnection();

    const int key_;
    const TcpFramingMode framingMode_;
    Queue<Job> requestQueue_;
    Queue<std::unique_ptr<CCTcpResponse>> responseQueue_;
    // Connections that the response thread has yet to read.
    Queue<std::shared_ptr<Connection>> unread_;

    // Guards the members below. Events are queued under it, so none comes from a closed connection.
    mutable std::mutex mutex_;
    std::string host_;
    int port_ = 0;
    std::shared_ptr<Connection> connection_;
    std::stop_source connects_;
    int pendingRequests_ = 0;
};
