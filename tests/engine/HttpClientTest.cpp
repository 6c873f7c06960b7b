/*
 * Checks the HTTP client against a socket that the test serves by hand. A test sends a request,
 * takes it up with nextCaller(), answers with reply() and reads the result through outcome().
 * Transfers run beside the test, but their completions wait until the main thread's tasks are run,
 * which outcome() does. Requests that are never accepted still connect, because the system queues
 * them at the listener; the stall tests are built on that.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/services/HttpClient.h"

using namespace engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// The limit when a caller or its bytes fail to come; a test that goes well does not wait this
// long.
constexpr int kPatienceMs = 30000;

// Binds the socket to a free loopback port and listens there.
sockaddr_in listenOnLoopback(int socket, int backlog) {
    // The port is left at zero, which makes bind() choose a free one. getsockname() then writes
    // the chosen port back into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // A function that returns a value cannot use ASSERT, so a failed bind is noted and the code
    // goes on.
    EXPECT_EQ(bind(socket, generic, length), 0);
    listen(socket, backlog);
    getsockname(socket, generic, &length);
    return address;
}

// The port is stored in network byte order and has to be turned round before it is printed.
std::string urlOf(const sockaddr_in& address) {
    return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

// A loopback server that the test drives by hand, so that it sees the very bytes of each request.
class HttpClient : public testing::Test {
protected:
    // listener_ is declared before base_, so the socket is already open when its address is worked
    // out here. Keep that order.
    HttpClient() : base_(urlOf(listenOnLoopback(listener_, 8))) {}

    struct Caller {
        // A socket of -1 and an empty request mean that nobody called in time.
        int socket = -1;
        std::string request;

        void reply(const std::string& bytes) const {
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            // Closing marks the end of an answer that has no Content-Length. The caller's socket
            // is used up by this, so reply once.
            close(socket);
        }
    };

    // On a listening socket, readable means that a connection is waiting to be accepted. A time of
    // 0 only looks and does not wait.
    static bool isReadable(int socket, int milliseconds = kPatienceMs) {
        pollfd wanted{socket, POLLIN};
        return poll(&wanted, 1, milliseconds) == 1;
    }

    // Reads until the request ends with the given text, since it may arrive in several pieces. The
    // blank line after the headers ends a request without a body; for one with a body, pass the
    // body, or reading may stop too early. On a timeout or a closed connection it gives what has
    // come so far.
    Caller nextCaller(std::string_view ending = "\r\n\r\n") const {
        if (!isReadable(listener_)) return {};
        Caller caller{accept(listener_, nullptr, nullptr)};
        std::array<char, 4096> piece{};
        while (!caller.request.ends_with(ending) && isReadable(caller.socket)) {
            const ssize_t count = read(caller.socket, piece.data(), piece.size());
            if (count <= 0) break;
            caller.request.append(piece.data(), count);
        }
        return caller;
    }

    http::Completion keep() {
        return
            [this](const http::Request&, const http::Response& response) { responses_.push_back(response); };
    }

    // Gives the latest response, and the same one again if nothing new was sent. If no completion
    // has run, the index wraps round and at() throws.
    const http::Response& outcome() {
        http::waitForTransfers();
        runMainThreadTasks();
        return responses_.at(responses_.size() - 1);
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string base_;
    std::vector<http::Response> responses_;
};

TEST_F(HttpClient, PostsHeadersInOrderAndUnpacksTheAnswer) {
    // The s suffix keeps the zero byte and what follows it, so the body is 8 bytes long and not 3.
    const std::string body = "a=1\0&end"s;
    http::sendImmediate({http::Method::Post, base_ + "/api.php", {"b:2", "empty:", "a:1"}, body}, keep());
    const Caller caller = nextCaller(body);
    EXPECT_THAT(caller.request, StartsWith("POST /api.php "));
    // The headers must keep the order given, not a sorted one, and the header without a value must
    // be sent too.
    EXPECT_THAT(caller.request, HasSubstr("\r\nb:2\r\nempty:\r\na:1\r\n"));
    EXPECT_TRUE(caller.request.ends_with("\r\n\r\n" + body));

    const std::string packed =
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xcb\x48\xcd\xc9\xc9\x07\x00\x86\xa6\x10\x36\x05\x00\x00\x00"s;
    caller.reply("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + packed);
    http::waitForTransfers();
    EXPECT_TRUE(responses_.empty()) << "the completion belongs on the main thread";
    EXPECT_TRUE(outcome().succeeded);
    EXPECT_EQ(outcome().code, 200);
    EXPECT_EQ(outcome().body, "hello");
}

TEST_F(HttpClient, QueuedRequestsWaitTheirTurnAndImmediateOnesDoNot) {
    const std::string notFound = "HTTP/1.1 404 Not Found\r\n\r\n";
    http::send({.url = base_ + "/first"}, keep());
    // Taken up but not answered yet, so the queue stays occupied while the next requests are made.
    const Caller first = nextCaller();
    http::send({.url = base_ + "/second"}, keep());
    http::sendImmediate({.url = base_ + "/now"}, keep());

    const Caller now = nextCaller();
    EXPECT_THAT(now.request, StartsWith("GET /now "));
    // The second request has not even connected, yet the count below includes it.
    EXPECT_FALSE(isReadable(listener_, 0));
    EXPECT_EQ(http::transfersInFlight(), 3);
    now.reply(notFound);
    first.reply(notFound);
    // Only now that the first is answered does the second one call.
    nextCaller().reply(notFound);

    EXPECT_EQ(outcome().code, 404);
    EXPECT_EQ(responses_.size(), 3u);
}

TEST_F(HttpClient, FailsOnACutAnswerAStallAndAnotherProtocol) {
    http::sendImmediate({.url = base_}, keep());
    // Four bytes of the ten promised arrive before the connection closes, which must count as a
    // failure in spite of the status 200.
    nextCaller().reply("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    EXPECT_FALSE(outcome().succeeded);

    http::sendImmediate({.url = "file:///etc/passwd"}, keep());
    EXPECT_FALSE(outcome().succeeded);
    EXPECT_EQ(outcome().body, "");

    http::timeouts().stallSeconds = 1;
    // Nobody accepts this one: it connects, gets no answer and ends after one second without
    // progress.
    http::sendImmediate({.url = base_}, keep());
    EXPECT_THAT(outcome().error, HasSubstr("too slow"));
}

// What went out before the stall does not stretch it: a request that sent a body ends after its own
// stall time, before one with a longer time that sent none.
TEST_F(HttpClient, EachStalledRequestEndsAfterItsOwnStallTime) {
    std::vector<std::string> ended;
    const auto note = [&](const http::Request& request, const http::Response& response) {
        ended.push_back(request.url + " " + response.error);
    };
    // The value is taken over when a request is sent, so the change to 1 further down leaves this
    // one at 3 seconds.
    http::timeouts().stallSeconds = 3;
    http::sendImmediate({.url = base_ + "/long"}, note);
    http::timeouts().stallSeconds = 1;
    // Sent last but due first: the order of the two entries in ended is what the test is about.
    http::sendImmediate({http::Method::Post, base_ + "/short", {}, std::string(512, 'x')}, note);
    http::waitForTransfers();
    runMainThreadTasks();
    EXPECT_THAT(ended, ElementsAre(AllOf(HasSubstr("/short"), HasSubstr("too slow")),
                                   AllOf(HasSubstr("/long"), HasSubstr("too slow"))));
}

// Neither a connect that takes longer than the stall time nor an answer that trickles in over it is
// a stall.
TEST_F(HttpClient, ASlowConnectOrASlowButMovingAnswerIsNoStall) {
    http::timeouts() = {.connectSeconds = 2, .stallSeconds = 1};
    const int full = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = listenOnLoopback(full, 0);
    const int waiting = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << "it takes the only place in the queue, so that the next connect hangs";
    http::sendImmediate({.url = urlOf(address)}, keep());
    // The connect gives up after 2 seconds. That is longer than the stall time of 1, so a stall
    // clock that ran during the connect would have reported "too slow" instead.
    EXPECT_THAT(outcome().error, AllOf(HasSubstr("Failed to connect"), Not(HasSubstr("too slow"))));
    close(waiting);
    close(full);

    http::sendImmediate({.url = base_}, keep());
    const Caller caller = nextCaller();
    // Four pieces with 400 ms after each take 1.6 seconds, more than the stall time, but no single
    // gap reaches it.
    for (const char* piece : {"HTTP/1.1 200 OK\r\n", "Content-Length: 6\r\n\r\n", "slo", "wly"}) {
        ::send(caller.socket, piece, strlen(piece), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    close(caller.socket);
    EXPECT_TRUE(outcome().succeeded) << outcome().error;
    EXPECT_EQ(outcome().body, "slowly");
}

// What this checks happens after it: the sanitizers watch the process end.
TEST_F(HttpClient, TheProcessMayEndInTheMiddleOfATransfer) {
    http::send({.url = base_}, nullptr);
    // The first transfer is under way without an answer and this one still waits behind it when
    // the process ends.
    http::send({.url = base_}, nullptr);
    EXPECT_THAT(nextCaller().request, StartsWith("GET / "));
}

TEST(Origin, IsSchemeHostAndPort) {
    // Letter case in the host does not matter, and port 80 is what http means when none is given.
    EXPECT_TRUE(http::sameOrigin("http://Api.Test:80/a?b", "http://api.test/api.php"));
    // In the fourth address the part before the @ is a user name, so its host is evil.test. The
    // last one has the expected host only in its path.
    for (const char* other : {"https://api.test", "http://api.test:81", "http://api.test.evil.test",
                              "http://api.test@evil.test", "http://evil.test/api.test"}) {
        EXPECT_FALSE(http::sameOrigin(other, "http://api.test")) << other;
    }
    // An address without an origin matches nothing, not even itself.
    EXPECT_FALSE(http::sameOrigin("", ""));
}

}  // namespace
