#include "net/CCTcpClient.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "net/Framing.h"
#include "net/JPacket.h"
#include "net/Network.h"

namespace {

constexpr int kConnectTimeout = 3;
constexpr int kConnectRetries = 3;

// Neither the map nor a client is ever destroyed, so the threads may run on while the process exits.
std::map<int, CCTcpClient*>& clients() {
    static auto& instance = *new std::map<int, CCTcpClient*>;
    return instance;
}

const char* nameOf(TcpResponseKind kind) {
    switch (kind) {
        case CONNECT_OK_RES: return "CONNECT_OK_RES";
        case CONNECT_ERROR_RES: return "CONNECT_ERROR_RES";
        case SEND_DATA_OK_RES: return "SEND_DATA_OK_RES";
        case SEND_DATA_ERROR_RES: return "SEND_DATA_ERROR_RES";
        case DISCONNECT_RES: return "DISCONNECT_RES";
        case RECV_DATA_RES: break;
    }
    return "";
}

}  // namespace

// The socket stays open until no thread holds it, so its number cannot be reused under a reader.
struct CCTcpClient::Connection {
    Connection(int socket, TcpFramingMode mode) : sockfd(socket), reader(mode) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(sockfd); }

    bool isReadable(int timeoutMs) const {
        pollfd waiting{.fd = sockfd, .events = POLLIN};
        return poll(&waiting, 1, timeoutMs) != 0;
    }

    const int sockfd;
    framing::Reader reader;
};

std::optional<Json::Value> CCTcpResponse::message() const {
    if (kind != RECV_DATA_RES) return std::nullopt;
    std::string body = data;
    JPacket packet;
    if (packet.parse(body) < 0) return std::nullopt;
    return std::move(packet.tojson());
}

CCTcpClient* CCTcpClient::getInstance(int key, TcpFramingMode mode) {
    CCTcpClient*& client = clients()[key];
    if (!client) {
        client = new CCTcpClient(key, mode);
        client->init();
    }
    return client;
}

void CCTcpClient::sendToAll(const std::string& bytes) {
    for (const auto& [key, client] : clients()) client->send_data(bytes);
}

bool CCTcpClient::allQuiet() {
    return std::ranges::all_of(clients(), [](const auto& entry) { return entry.second->isQuiet(); });
}

CCTcpClient::CCTcpClient(int key, TcpFramingMode mode) : key_(key), framingMode_(mode) {}

void CCTcpClient::init() {
    std::thread(&CCTcpClient::requestThreadMain, this).detach();
    std::thread(&CCTcpClient::responseThreadMain, this).detach();
}

bool CCTcpClient::isQuiet() const {
    const std::lock_guard lock(mutex_);
    return pendingRequests_ == 0 && !(connection_ && connection_->isReadable(0));
}

void CCTcpClient::set_host_port(std::string host, int port) {
    const std::lock_guard lock(mutex_);
    host_ = std::move(host);
    port_ = port;
}

void CCTcpClient::connect() {
    reset_connect();
    reset_response_queue();
    create_request(CONNECT_REQ, "CONNECT_REQ");
}

void CCTcpClient::disconnect(int now) {
    if (now != 0) {
        reset_connect();
    } else {
        create_request(DISCONNECT_REQ, "DISCONNECT_REQ");
    }
}

bool CCTcpClient::isConnect() const {
    const std::lock_guard lock(mutex_);
    return connection_ != nullptr;
}

void CCTcpClient::send(const Json::Value& message) {
    send_data(frame::encode(message));
}

void CCTcpClient::send_data(std::string bytes) {
    create_request(SEND_DATA_REQ, std::move(bytes));
}

void CCTcpClient::sendCodeData(std::string_view text) {
    send_data(JPacket::codeStr(text));
}

std::int64_t CCTcpClient::send_data_pb(std::string body, int cmd, std::int64_t seq) {
    if (framingMode_ != FRAME_HEADER_BE) {
        engine::log("warning!!!!! ProtobufTcpClient !isProtoBuf must use send_data");
        return -1;
    }
    if (cmd <= 0) {
        engine::log("warning!!!!! ProtobufTcpClient send_data cmd[{}] must > 0", cmd);
        return -1;
    }
    return create_request(SEND_DATA_REQ, std::move(body), cmd, seq);
}

std::int64_t CCTcpClient::create_request(TcpRequestKind kind, std::string data, int cmd, std::int64_t seq) {
    if (seq == 0) seq = engine::clock::wallTime();
    return put({kind, std::move(data), cmd, seq}) ? seq : -1;
}

bool CCTcpClient::put(CCTcpRequest request) {
    if (request.kind == SEND_DATA_REQ) {
        auto wire = framing::pack(framingMode_, request);
        if (!wire) {
            engine::log("[TcpClient] id[{}] drops {} bytes: too long for a frame", key_, request.data.size());
            return false;
        }
        request.data = std::move(*wire);
    }
    const std::lock_guard lock(mutex_);
    ++pendingRequests_;
    requestQueue_.put_msg({std::move(request), connects_.get_token()});
    return true;
}

std::unique_ptr<CCTcpResponse> CCTcpClient::get() {
    return responseQueue_.pop_msg().value_or(nullptr);
}

void CCTcpClient::reset_connect() {
    const std::lock_guard lock(mutex_);
    std::exchange(connects_, {}).request_stop();
    closeConnection();
}

void CCTcpClient::reset_response_queue() {
    responseQueue_.clear();
}

void CCTcpClient::create_response(TcpResponseKind kind) {
    responseQueue_.put_msg(std::make_unique<CCTcpResponse>(CCTcpResponse{kind, nameOf(kind)}));
}

// Shutting the socket down wakes a thread that is reading or writing it.
void CCTcpClient::closeConnection() {
    if (connection_) shutdown(connection_->sockfd, SHUT_RDWR);
    connection_.reset();
}

void CCTcpClient::requestThreadMain() {
    while (true) {
        const Job job = requestQueue_.get_msg();
        switch (job.request.kind) {
            case CONNECT_REQ: connect_req(job.abandoned); break;
            case DISCONNECT_REQ: disconnect_req(); break;
            case SEND_DATA_REQ: data_req(job.request); break;
        }
        const std::lock_guard lock(mutex_);
        --pendingRequests_;
    }
}

void CCTcpClient::connect_req(const std::stop_token& abandoned) {
    std::unique_lock lock(mutex_);
    closeConnection();
    reset_response_queue();
    if (host_.empty()) {
        engine::log("[TcpClient] ip string is empty!!!");
        return;
    }
    const std::string host = host_;
    const int port = port_;
    lock.unlock();

    const int socket = Network::tcp_connect(host, port, kConnectTimeout, kConnectRetries, abandoned);
    const auto connection = socket < 0 ? nullptr : std::make_shared<Connection>(socket, framingMode_);

    lock.lock();
    if (abandoned.stop_requested()) return;
    create_response(connection ? CONNECT_OK_RES : CONNECT_ERROR_RES);
    if (!connection) return;
    connection_ = connection;
    unread_.put_msg(connection);
    engine::log("connect is ok fd is [{}].", socket);
}

void CCTcpClient::disconnect_req() {
    const std::lock_guard lock(mutex_);
    closeConnection();
}

void CCTcpClient::data_req(const CCTcpRequest& request) {
    std::unique_lock lock(mutex_);
    const auto connection = connection_;
    if (!connection) return;
    lock.unlock();

    const bool written = Network::writeAll(connection->sockfd, request.data);
    const int error = errno;

    lock.lock();
    if (connection != connection_) return;
    if (written) {
        create_response(SEND_DATA_OK_RES);
        return;
    }
    if (framingMode_ <= FRAME_HEADER_BE) {
        engine::log("write_from_string fd[{}] errno[{}]", connection->sockfd, error);
    } else {
        engine::log("write_from_string pb id[{}] fd[{}] errno[{}]", key_, connection->sockfd, error);
    }
    closeConnection();
    create_response(framingMode_ == FRAME_JSON ? DISCONNECT_RES : SEND_DATA_ERROR_RES);
}

void CCTcpClient::responseThreadMain() {
    while (true) {
        const auto connection = unread_.get_msg();
        engine::log("lct:begin to read phase in responseThread");
        if (!isCurrent(*connection)) {
            engine::log("lct:no connect");
            continue;
        }
        while (connection->isReadable(-1) && read_res(*connection)) {
        }
        engine::log("lct:read end");
    }
}

bool CCTcpClient::isCurrent(const Connection& connection) const {
    const std::lock_guard lock(mutex_);
    return &connection == connection_.get();
}

// Names the part of the frame that the stream ended in, or that had a length the mode refuses.
void CCTcpClient::logReadFailure(const Connection& connection, ssize_t count, int error) const {
    if (!connection.reader.isBroken() && connection.reader.isInBody()) {
        engine::log("lct:parse body[{}]", error);
    } else if (framingMode_ == FRAME_HEADER_BE) {
        engine::log("lct:parse head[{}]", error);
    } else {
        engine::log("DISCONNECT_RES  lct:parse header ret[{}] fd[{}] errno[{}]", count, connection.sockfd,
                    error);
    }
}

// Takes what has arrived, without waiting. False when the connection is over.
bool CCTcpClient::read_res(Connection& connection) {
    const std::lock_guard lock(mutex_);
    if (&connection != connection_.get()) {
        engine::log("lct:close");
        return false;
    }

    std::array<char, frame::kMaxBodySize> buffer;
    const ssize_t count = recv(connection.sockfd, buffer.data(), buffer.size(), MSG_DONTWAIT);
    const int error = count < 0 ? errno : 0;
    if (error == EINTR || error == EAGAIN) return true;
    if (count > 0) {
        connection.reader.feed({buffer.data(), static_cast<size_t>(count)});
        while (auto response = connection.reader.next()) {
            responseQueue_.put_msg(std::make_unique<CCTcpResponse>(std::move(*response)));
        }
        if (!connection.reader.isBroken()) return true;
    }

    logReadFailure(connection, count, error);
    closeConnection();
    create_response(DISCONNECT_RES);
    return false;
}
