#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Transfers over http and https, off the main thread. Call everything here on the main thread.
namespace engine::http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    std::string url;
    // Whole "Name:value" lines, sent in this order; the value may be empty.
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
};

struct Response {
    // A whole answer arrived, whatever its code. Redirects are not followed.
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
};

// Runs on the main thread, once for every request, and never inside the call that sent it.
using Completion = std::function<void(const Request&, const Response&)>;

// Waits for the requests queued before it.
void send(Request request, Completion completion);
void sendImmediate(Request request, Completion completion);

struct Timeouts {
    int connectSeconds = 30;
    // A transfer that moves no byte for this long once its request is under way fails.
    int stallSeconds = 30;
};

// They apply to the requests sent from then on.
Timeouts& timeouts();

// The requests that the transport has not finished. At 0, every completion is due by the next frame.
int transfersInFlight();
// Blocks until that count is 0: for a harness that runs against a real server.
void waitForTransfers();

// Whether both addresses have the same scheme, host and port.
bool sameOrigin(std::string_view url, std::string_view otherUrl);

struct Transfer {
    Request request;
    Timeouts timeouts;
    bool queued = false;
    // To be called once, from any thread.
    std::function<void(Response)> finish;
};

using Transport = std::function<void(Transfer)>;

// Lets a test replace or wrap the network. Returns the transport used so far.
Transport setTransport(Transport transport);

}  // namespace engine::http
