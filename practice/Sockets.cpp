/*
 * Each serve() makes one pass over non-blocking sockets: accept, read, write, then remove the
 * clients that are gone. Bytes read become messages for the world, which leaves its answers in a
 * connection's outbox, and write() turns those into frames. Destroying a Client is what tells the
 * world that its connection closed.
 */
#include "practice/Sockets.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <list>
#include <utility>

#include "net/Frame.h"
#include "practice/World.h"

namespace practice {
namespace {

using asio::ip::tcp;

// A client that has left this much unread is gone.
constexpr size_t kMaxBacklog = 4 << 20;

class Client {
public:
    Client(World& world, tcp::socket socket, int vid) : world_(world), socket_(std::move(socket)) {
        connection_.vid = vid;
        socket_.set_option(tcp::no_delay(true), error_);
        socket_.non_blocking(true, error_);
    }
    ~Client() { world_.onClosed(connection_); }

    bool isGone() const {
        return (error_ && error_ != asio::error::would_block) || reader_.isBroken() ||
               unsent_.size() > kMaxBacklog;
    }

    bool read() {
        std::array<char, 4096> buffer;
        const size_t size = socket_.read_some(asio::buffer(buffer), error_);
        reader_.feed({buffer.data(), size});
        while (auto body = reader_.next()) {
            if (const auto message = frame::decode(std::move(*body))) world_.onMessage(connection_, *message);
        }
        return size > 0;
    }

    int vid() const { return connection_.vid; }
    void close() { socket_.close(error_); }

    bool write() {
        for (const Json::Value& message : std::exchange(connection_.outbox, {}))
            unsent_ += frame::encode(message);
        // Stopping here for a gone client also keeps error_ as read() left it; a successful write
        // would overwrite the failure and hide it from isGone().
        if (unsent_.empty() || isGone()) return false;
        const size_t size = socket_.write_some(asio::buffer(unsent_), error_);
        // The socket may take only a part: of 10,000 bytes with 6,000 taken, 4,000 wait for the
        // next pass.
        unsent_.erase(0, size);
        return size > 0;
    }

private:
    World& world_;
    tcp::socket socket_;
    asio::error_code error_;
    Connection connection_;
    frame::Reader reader_;
    std::string unsent_;
};

}  // namespace

struct Sockets::State {
    explicit State(World& world) : world(world) {}

    World& world;
    asio::io_context context;
    std::map<int, tcp::acceptor> acceptors;
    // A list, because the world is handed references to each client's connection_, and list nodes
    // stay in place while others come and go.
    std::list<Client> clients;
};

Sockets::Sockets(World& world) : state_(std::make_unique<State>(world)) {
    const tcp::endpoint anyPort(asio::ip::make_address(kHost), 0);
    for (int vid = kBroadcastVid; vid <= kPrivateJoker; ++vid) {
        tcp::acceptor& acceptor = state_->acceptors.try_emplace(vid, state_->context, anyPort).first->second;
        acceptor.non_blocking(true);
        world.ports[vid] = acceptor.local_endpoint().port();
    }
}

Sockets::~Sockets() = default;

bool Sockets::serve() {
    auto& [world, context, acceptors, clients] = *state_;
    bool busy = false;
    for (auto& [vid, acceptor] : acceptors) {
        asio::error_code error;
        tcp::socket socket = acceptor.accept(error);
        if (error) continue;
        clients.emplace_back(world, std::move(socket), vid);
        busy = true;
    }
    // The |= calls read() even when busy is already true, where || would skip it. All reads
    // precede the writes, so an answer to one client's message can reach another in the same pass.
    for (Client& client : clients) busy |= client.read();
    for (Client& client : clients) busy |= client.write();
    return clients.remove_if(std::mem_fn(&Client::isGone)) > 0 || busy;
}

int Sockets::drop(int vid) {
    const auto dropped = state_->clients.remove_if([vid](Client& client) {
        if (client.vid() != vid) return false;
        client.close();
        return true;
    });
    return static_cast<int>(dropped);
}

}  // namespace practice
