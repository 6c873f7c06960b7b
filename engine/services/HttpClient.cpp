/*
 * Hands requests to a replaceable transport and brings the answers back to the main thread. send
 * and sendImmediate differ only in the queued flag: both go through start, which counts the
 * transfer and builds the finish callback that posts the completion and lowers the count. The
 * mutex guards the count alone, so the transport and the timeouts rely on main-thread use.
 */
#include "engine/services/HttpClient.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/MainThread.h"
#include "engine/services/CurlTransport.h"

namespace engine::http {
namespace {

struct Client {
    Transport transport = curlTransport;
    Timeouts timeouts;
    std::mutex mutex;
    std::condition_variable finished;
    int inFlight = 0;
};

Client& client() {
    static Client instance;
    return instance;
}

void countTransfers(int change) {
    const std::lock_guard lock(client().mutex);
    client().inFlight += change;
    client().finished.notify_all();
}

void start(Request request, Completion completion, bool queued) {
    // Shared, so that what the completion captured dies on the main thread, whichever copy goes last.
    auto finish = [request,
                   completion = std::make_shared<Completion>(std::move(completion))](Response response) {
        runOnMainThread([request, completion, response = std::move(response)] {
            // Emptying the shared slot first means that the completion runs at most once and that
            // its captures are released here.
            if (const Completion handler = std::exchange(*completion, nullptr)) handler(request, response);
        });
        // Lowered after the completion is posted, so that whoever sees 0 knows the completion is
        // already handed over.
        countTransfers(-1);
    };
    // Raised before the transport runs, as one that finishes at once would otherwise take the
    // count to -1.
    countTransfers(+1);
    client().transport({std::move(request), client().timeouts, queued, std::move(finish)});
}

}  // namespace

void send(Request request, Completion completion) {
    start(std::move(request), std::move(completion), true);
}

void sendImmediate(Request request, Completion completion) {
    start(std::move(request), std::move(completion), false);
}

Timeouts& timeouts() {
    return client().timeouts;
}

int transfersInFlight() {
    const std::lock_guard lock(client().mutex);
    return client().inFlight;
}

void waitForTransfers() {
    std::unique_lock lock(client().mutex);
    client().finished.wait(lock, [] { return client().inFlight == 0; });
}

bool sameOrigin(std::string_view url, std::string_view otherUrl) {
    const std::optional<Origin> origin = originOf(url);
    // Two malformed addresses would compare equal as empty optionals, so the first must hold an
    // origin.
    return origin && origin == originOf(otherUrl);
}

Transport setTransport(Transport transport) {
    return std::exchange(client().transport, std::move(transport));
}

}  // namespace engine::http
