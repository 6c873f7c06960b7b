#pragma once

#include <sys/socket.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <string_view>

// Opens TCP connections. Each tcp_connect gives a blocking socket that the caller owns, or -1.
// Time-outs are in seconds per address; 0 means none. Any thread may call these.
class Network {
public:
    // Off at the start: hosts then resolve to IPv4 only.
    static void setIpv6Enable(bool enable);
    static bool isIpv6Enabled();
    // Two seconds unless set. It passes in real time, which is why tests shorten it.
    static void setRetryPause(std::chrono::milliseconds pause);

    // 0 when connected; otherwise -1, with the socket closed and the reason in errno.
    static int connect_nonb(int socket, const sockaddr* address, socklen_t length, int timeout);

    // IPv4 only, without a time-out.
    static int tcp_connect(const std::string& host, int port);
    static int tcp_connect(const std::string& host, int port, int timeout);
    // Up to retries + 1 attempts; none begins once `abandon` is requested.
    static int tcp_connect(const std::string& host, int port, int timeout, int retries,
                           const std::stop_token& abandon = {});

    // False, with the reason in errno, when the connection has failed. Never raises SIGPIPE.
    static bool writeAll(int socket, std::string_view bytes);
};
