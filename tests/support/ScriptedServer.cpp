/*
 * A loopback TCP server that advances only inside the test's calls. Queries go through catchUp,
 * which lets the clients settle, drains the current connection and accepts new ones. Bytes are
 * kept raw in bytes_ and also fed to the frame reader, whose bodies become messages_. connection_
 * is -1 without a client, and closing resets the reader, so half a frame never runs into the next
 * connection.
 */
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "Utils/Json.h"
#include "net/Network.h"

namespace {

bool hasSentEverything(int socket) {
    int unsent = 0;
    // Counts bytes not yet sent, without those merely unacknowledged. A failed query counts as
    // sent, so the wait ends.
    return ioctl(socket, SIOCOUTQNSD, &unsent) != 0 || unsent == 0;
}

}  // namespace

// Non-blocking, so the accept loop in catchUp ends when no client is waiting.
ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(listener_, generic, size) == 0 && listen(listener_, SOMAXCONN) == 0 &&
                getsockname(listener_, generic, &size) == 0);
    port_ = ntohs(address.sin_port);
}

ScriptedServer::~ScriptedServer() {
    closeConnection();
    close(listener_);
}

bool ScriptedServer::isConnected() {
    catchUp();
    return connection_ >= 0;
}

int ScriptedServer::connectionCount() {
    catchUp();
    return connectionCount_;
}

void ScriptedServer::push(const Json::Value& message) {
    pushBytes(frame::encode(message));
}

void ScriptedServer::pushBytes(std::string_view bytes) {
    // ASSERT_TRUE returns from this function, so nothing is written without a connection.
    ASSERT_TRUE(isConnected()) << "no client to push to";
    EXPECT_TRUE(Network::writeAll(connection_, bytes));
    // The bytes must leave this socket first; otherwise the clients could seem quiet just because
    // nothing had reached them.
    waitInRealTime("a client that takes a push", [this] { return hasSentEverything(connection_); });
    waitForQuietClients();
}

std::vector<Json::Value> ScriptedServer::received() {
    catchUp();
    return messages_;
}

std::vector<Json::Value> ScriptedServer::received(int cmd) {
    auto result = received();
    std::erase_if(result, [cmd](const Json::Value& message) { return json::getInt(message, "cmd") != cmd; });
    return result;
}

Json::Value ScriptedServer::last(int cmd) {
    const auto matches = received(cmd);
    return matches.empty() ? Json::Value() : matches.back();
}

std::vector<int> ScriptedServer::commands() {
    std::vector<int> result;
    for (const Json::Value& message : received()) result.push_back(json::getInt(message, "cmd"));
    return result;
}

std::string ScriptedServer::receivedBytes() {
    catchUp();
    return bytes_;
}

void ScriptedServer::clear() {
    // Takes in what was already sent, so that it is discarded too and does not turn up later.
    catchUp();
    bytes_.clear();
    messages_.clear();
}

void ScriptedServer::drop() {
    // Keeps the client's last messages; closing with unread data would also send a reset instead
    // of an orderly end.
    catchUp();
    closeConnection();
    waitForQuietClients();
}

void ScriptedServer::stopListening() {
    catchUp();
    // Unlike closing, this keeps the port from a test that runs beside this one.
    shutdown(listener_, SHUT_RDWR);
}

void ScriptedServer::catchUp() {
    waitForQuietClients();
    // Accepting closes the current connection, so its remaining bytes are read first.
    readAvailable();
    // Three waiting clients are accepted and read in turn: the count rises by 3 and the third
    // stays connected.
    for (int accepted; (accepted = accept(listener_, nullptr, nullptr)) >= 0;) {
        closeConnection();
        connection_ = accepted;
        ++connectionCount_;
        const int on = 1;
        // Sends small pushes at once instead of holding them for an acknowledgement.
        setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        readAvailable();
    }
}

void ScriptedServer::readAvailable() {
    std::array<char, 4096> buffer;
    while (connection_ >= 0) {
        const ssize_t count = recv(connection_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        // EAGAIN means open but empty for now. A count of 0 is the client's close, and any other
        // error ends the connection as well.
        if (count < 0 && errno == EAGAIN) return;
        if (count <= 0) return closeConnection();

        const std::string_view bytes(buffer.data(), count);
        bytes_ += bytes;
        reader_.feed(bytes);
        while (auto body = reader_.next()) {
            // A body that does not decode is kept as null, so it still counts and holds its place
            // in the order.
            messages_.push_back(frame::decode(std::move(*body)).value_or(Json::Value()));
        }
    }
}

void ScriptedServer::closeConnection() {
    if (connection_ >= 0) close(std::exchange(connection_, -1));
    reader_ = {};
}
