/*
 * Drives the TCP client and the socket functions beneath it against listeners on the loopback
 * address. The fixture owns a scripted server that can push raw bytes, drop the connection or stop
 * listening, and the tests read the client's event queue, in which connection results, send
 * results and received messages stand in one order. The last two tests leave the client out and
 * call the Network functions directly, the second against a listener built by hand.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "Utils/Json.h"
#include "engine/core/Log.h"
#include "net/CCTcpClient.h"
#include "net/Network.h"
#include "support/ScriptedServer.h"

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

Json::Value command(int cmd) {
    return json::object({{"cmd", cmd}});
}

// The iterator holds a descriptor of its own while it counts, so the number is too high by the
// same amount in each call, and just the difference between two counts means something.
std::ptrdiff_t openFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class TcpClient : public testing::Test {
protected:
    // Does not wait for the result, so a test can queue sends behind the connect or watch it fail.
    void connectTo(const ScriptedServer& target) {
        client->set_host_port(ScriptedServer::kHost, target.port());
        client->connect();
    }

    // Takes the success event off the queue, so later lists start after it. A failed assertion
    // leaves this helper but not the calling test.
    void connect() {
        connectTo(server);
        ASSERT_THAT(events(), ElementsAre(CONNECT_OK_RES));
    }

    // The kind of each waiting event, or the "cmd" of a message.
    std::vector<int> events() {
        // The loop below ends at the first empty get(), so it would miss events if it ran while a
        // client was still at work.
        waitForQuietClients();
        std::vector<int> result;
        while (const auto event = client->get()) {
            const auto message = event->message();
            result.push_back(message ? json::getInt(*message, "cmd") : event->kind);
        }
        return result;
    }

    ScriptedServer server;
    // The helpers go through this pointer, so a test can turn them to another instance by
    // assigning it.
    CCTcpClient* client = CCTcpClient::getInstance(1);
};

TEST_F(TcpClient, SendsBehindTheConnectAndReceivesInOrder) {
    connectTo(server);
    client->send(command(1001));
    client->sendCodeData(R"({"cmd": 1002})");
    EXPECT_THAT(server.commands(), ElementsAre(1001, 1002));

    const std::string burst = frame::encode(command(4000)) + frame::encode(command(4001));
    // Two whole frames and the first two bytes of a third arrive together. The client must cut the
    // stream at the frame borders and hold the two bytes until the rest comes.
    server.pushBytes(burst + burst.substr(0, 2));
    EXPECT_THAT(events(), ElementsAre(CONNECT_OK_RES, SEND_DATA_OK_RES, SEND_DATA_OK_RES, 4000, 4001));
    server.pushBytes(burst.substr(2));
    EXPECT_THAT(events(), ElementsAre(4000, 4001));
}

TEST_F(TcpClient, TakesTheLongestFrameAndClosesOnALongerOne) {
    connect();
    const std::string body(frame::kMaxBodySize, '\0');
    // The s suffix keeps the zero bytes, at which a plain C string would end. Read low byte first,
    // the two prefixes say 65536 and 65537. No body follows the second, so the client must close
    // on the length alone.
    server.pushBytes("\0\0\1\0"s + body + "\1\0\1\0"s);

    const auto event = client->get();
    ASSERT_TRUE(event);
    // Compared inside EXPECT_TRUE, so a failure does not print the whole body.
    EXPECT_TRUE(event->data == body);
    EXPECT_THAT(events(), ElementsAre(DISCONNECT_RES));
    EXPECT_FALSE(server.isConnected());
}

TEST_F(TcpClient, ReportsALostConnectionOnceAndStartsTheNextAfresh) {
    std::string log;
    engine::setLogHandler([&](std::string_view line) { log.append(line).append("\n"); });
    connect();
    // Nine bytes end inside the frame's body. If they outlived the connection, the first frame of
    // the next one would be read as their continuation.
    server.pushBytes(frame::encode(command(4000)).substr(0, 9));
    server.drop();
    // A send after the loss must add neither a send result nor a second disconnect event.
    client->send(command(1));
    EXPECT_THAT(events(), ElementsAre(DISCONNECT_RES));
    EXPECT_FALSE(client->isConnect());
    // The handler refers to a local string, so it has to be gone before the test returns.
    engine::setLogHandler({});
    EXPECT_THAT(log, HasSubstr("lct:parse body["));

    connect();
    server.push(command(4001));
    EXPECT_THAT(events(), ElementsAre(4001));
}

TEST_F(TcpClient, DisconnectsBehindItsSendsWithoutAnEvent) {
    connect();
    client->send(command(1002));
    // The disconnect queues behind the send: 1002 still reaches the server, while 1004, sent
    // afterwards, vanishes without an event.
    client->disconnect(0);
    client->send(command(1004));
    EXPECT_THAT(events(), ElementsAre(SEND_DATA_OK_RES));
    EXPECT_THAT(server.commands(), ElementsAre(1002));
    EXPECT_FALSE(server.isConnected());
}

TEST_F(TcpClient, ReportsARefusedConnectButNotAMissingHost) {
    client->connect();
    EXPECT_THAT(events(), IsEmpty());

    server.stopListening();
    connectTo(server);
    // The send behind the refused connect gets no event of its own.
    client->send(command(1001));
    EXPECT_THAT(events(), ElementsAre(CONNECT_ERROR_RES));
}

TEST_F(TcpClient, ReportsOnlyTheLastOfManyConnectsAndLeaksNoSocket) {
    connect();
    // Left unread on purpose: the message belongs to a connection that is then given up, and it
    // must not show among the events of the last one.
    server.push(command(4000));
    // Counted while a connection is open, as one is again at the end, so equal numbers mean that
    // the rounds between left nothing behind.
    const auto filesBefore = openFiles();
    for (int i = 0; i < 50; ++i) {
        client->disconnect(0);
        client->connect();
        // The pause grows from 0 to 490 microseconds, so the next disconnect meets the connect at
        // different stages.
        std::this_thread::sleep_for(i * 10us);
    }
    EXPECT_THAT(events(), ElementsAre(CONNECT_OK_RES));
    server.push(command(4001));
    EXPECT_THAT(events(), ElementsAre(4001));
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST_F(TcpClient, ANewConnectDoesNotWaitForTheRetriesOfTheLast) {
    // With an hour between attempts, a connect that waited for the old retries could not succeed
    // in the time of a test.
    Network::setRetryPause(1h);
    ScriptedServer closed;
    closed.stopListening();
    connectTo(closed);
    // Gives the first attempt time to be refused and to enter its pause.
    std::this_thread::sleep_for(20ms);
    connect();
}

TEST_F(TcpClient, SendsHeadersOnlyInTheirModeAndNothingTooLong) {
    connect();
    EXPECT_EQ(client->send_data_pb("hi", 7, 9), -1);
    // One byte more than the prefix and the longest body together; the server must receive nothing
    // of it.
    client->send_data(std::string(frame::kLengthSize + frame::kMaxBodySize + 1, 'x'));
    EXPECT_EQ(server.receivedBytes(), "");

    client = CCTcpClient::getInstance(2, FRAME_HEADER_BE);
    connect();
    EXPECT_EQ(client->send_data_pb("hi", 0, 9), -1);
    EXPECT_EQ(client->send_data_pb("hi", 2, 9), 9);
    // The server echoes the client's own bytes, so this mode must be able to read the header that
    // it writes.
    server.pushBytes(server.receivedBytes());
    EXPECT_EQ(client->get()->data, "SEND_DATA_OK_RES");
    EXPECT_EQ(client->get()->data, "hi");
}

TEST(Network, GivesABlockingSocketWhoseWritesFailWithoutASignal) {
    for (const bool ipv6 : {false, true}) {
        Network::setIpv6Enable(ipv6);
        ScriptedServer server;
        // Cut to 16 bits this would be the server's real port, for example 70536 becomes 5000, so
        // the failure shows that the port is not simply truncated.
        EXPECT_EQ(Network::tcp_connect("localhost", server.port() + 65536, 3), -1);
        const int socket = Network::tcp_connect("localhost", server.port(), 3);
        ASSERT_GE(socket, 0);
        EXPECT_EQ(fcntl(socket, F_GETFL) & O_NONBLOCK, 0);

        server.drop();
        // The first writes after the drop may still succeed, since the peer's reset arrives later.
        // An unblocked SIGPIPE would end the whole test program here.
        while (Network::writeAll(socket, "x")) {
        }
        close(socket);
    }
}

TEST(Network, GivesUpOnASilentPeer) {
    // A listener whose backlog is full ignores further connects.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so bind picks a free one, which getsockname then writes back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 0) == 0 &&
                getsockname(listener, generic, &size) == 0);
    // This connection is never accepted and fills the backlog, so the next attempt gets no answer.
    ASSERT_GE(Network::tcp_connect("127.0.0.1", ntohs(address.sin_port)), 0);

    EXPECT_EQ(Network::connect_nonb(socket(AF_INET, SOCK_STREAM, 0), generic, size, 1), -1);
    // Tells a timeout from a refusal, which would leave ECONNREFUSED.
    EXPECT_EQ(errno, ETIMEDOUT);
}

}  // namespace
