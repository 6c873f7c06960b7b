/*
 * Resolves a host, tries its addresses one after another and hands back the first socket that
 * connects. The connect itself runs in non-blocking mode so that poll can limit it, and the
 * socket's old mode is restored afterwards. The overloads add a time-out, then retries with a
 * pause that a stop request cuts short. The two settings are atomic because threads may connect
 * while another changes them.
 */
#include "net/Network.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

constexpr int kMaxPort = 65535;

std::atomic<bool> ipv6Enable = false;
std::atomic<std::chrono::milliseconds> retryPause{std::chrono::seconds(2)};

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

void printFailure(const std::string& what, int error) {
    std::fprintf(stderr, "%s%s\n", what.c_str(), std::generic_category().message(error).c_str());
}

// On failure the list stays null, so the caller's loop over the addresses does not run. The family
// also decides which messages are printed.
Addresses resolve(const std::string& host, int port, int family) {
    const addrinfo hints{.ai_flags = AI_CANONNAME, .ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    // The resolver would wrap a port that is out of range round to another one.
    const int error = port < 0 || port > kMaxPort
                          ? EAI_SERVICE
                          : getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (error != 0 && family == AF_INET) {
        std::fprintf(stderr, "gethostbyname: %s\n", gai_strerror(error));
    } else if (error != 0) {
        std::fprintf(stderr, "getaddrinfo error: %s\n", gai_strerror(error));
    } else if (family == AF_UNSPEC) {
        std::puts("getaddrinfo ok");
    }
    return {list, freeaddrinfo};
}

// The error that a connect in progress ends with, or 0.
int awaitConnect(int socket, int timeout) {
    pollfd waiting{.fd = socket, .events = POLLIN | POLLOUT};
    int ready = 0;
    do {
        // poll takes milliseconds, and -1 waits without limit: a time-out of 5 becomes 5000, and 0
        // becomes -1. A wait broken off by a signal is started again.
        ready = poll(&waiting, 1, timeout == 0 ? -1 : timeout * 1000);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return ETIMEDOUT;

    // Saved at once, since printing may change errno. It has a meaning only if poll failed.
    int error = errno;
    if (ready < 0) {
        printFailure("Unable to do select because of ", error);
        return error;
    }
    // poll wakes for a refused connection as well as for a made one. SO_ERROR tells them apart: 0,
    // or a reason such as ECONNREFUSED.
    socklen_t size = sizeof error;
    return getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

int openSocket(const addrinfo& address, bool anyFamily) {
    // SOCK_CLOEXEC keeps the socket from passing to a program that this process starts.
    const int socket = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
    if (socket < 0) {
        printFailure(anyFamily ? "create socket failed: " : "Unable to open socket because of ", errno);
        return -1;
    }
    if (anyFamily) std::puts("create socket ok");
    // Each write is a whole message, so there is nothing to gain from holding it back.
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

// Over IPv4 alone only the host's first address is tried.
int connectTo(const std::string& host, int port, int timeout, bool anyFamily) {
    const Addresses addresses = resolve(host, port, anyFamily ? AF_UNSPEC : AF_INET);
    for (const addrinfo* address = addresses.get(); address;
         address = anyFamily ? address->ai_next : nullptr) {
        const int socket = openSocket(*address, anyFamily);
        if (socket < 0) continue;
        // A socket that fails is already closed by connect_nonb, so the loop just moves on.
        if (Network::connect_nonb(socket, address->ai_addr, address->ai_addrlen, timeout) == 0) return socket;
        // Read before the message is formatted, as that may change errno.
        const int error = errno;
        printFailure(fmt::format("Unable to connect {}:{} socket because of ", host, port), error);
    }
    return -1;
}

void pauseBeforeRetry(const std::stop_token& abandon) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a chance wake-up does not end the pause; the time running out
    // or a stop request does. The mutex guards nothing and is there because the wait needs a lock.
    std::condition_variable_any().wait_for(lock, abandon, retryPause.load(), [] { return false; });
}

}  // namespace

void Network::setIpv6Enable(bool enable) {
    ipv6Enable = enable;
}

bool Network::isIpv6Enabled() {
    return ipv6Enable;
}

void Network::setRetryPause(std::chrono::milliseconds pause) {
    retryPause = pause;
}

int Network::connect_nonb(int socket, const sockaddr* address, socklen_t length, int timeout) {
    const int flags = fcntl(socket, F_GETFL);
    // Without this, connect would block for as long as the system likes and the time-out would
    // have no effect.
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    int error = connect(socket, address, length) == 0 ? 0 : errno;
    if (error == EINPROGRESS) error = awaitConnect(socket, timeout);
    // Restored before the result is looked at, because callers expect a blocking socket.
    fcntl(socket, F_SETFL, flags);
    if (error == 0) return 0;

    close(socket);
    // Set after close(), which may overwrite errno.
    errno = error;
    return -1;
}

int Network::tcp_connect(const std::string& host, int port) {
    return connectTo(host, port, 0, false);
}

int Network::tcp_connect(const std::string& host, int port, int timeout) {
    return connectTo(host, port, timeout, ipv6Enable);
}

int Network::tcp_connect(const std::string& host, int port, int timeout, int retries,
                         const std::stop_token& abandon) {
    while (!abandon.stop_requested()) {
        const int socket = tcp_connect(host, port, timeout);
        // With retries = 2 the count is seen as 2, 1 and 0, which makes three attempts and two
        // pauses. A stop request does not break off an attempt under way.
        if (socket >= 0 || retries-- <= 0) return socket;
        pauseBeforeRetry(abandon);
    }
    return -1;
}

bool Network::writeAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just part of the bytes; the rest goes out on the next turn. MSG_NOSIGNAL
        // turns a closed peer into an error instead of a signal.
        const ssize_t written = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}
