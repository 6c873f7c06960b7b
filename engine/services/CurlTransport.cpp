/*
 * Carries out HTTP transfers with libcurl on one background thread. curlTransport puts a transfer
 * on a locked waiting list and wakes the thread, whose loop lets curl work, finishes what is done
 * or stalled, and then starts what is waiting. Each running transfer lives in an Exchange, which
 * owns the curl handle and the buffers that curl reads and writes. Queued transfers run one at a
 * time, the others alongside them. A transfer's finish callback is called on the network thread,
 * without the lock held, so it may add another transfer.
 */
#include "engine/services/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLongestPoll{1000};

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

// Curl takes "Name:" as an order to drop the header, and sends "Name;" as an empty one.
std::string forCurl(std::string header) {
    const size_t colon = header.find(':');
    // A header without a colon, or with a value, passes unchanged; "X-Note: " becomes "X-Note;".
    if (colon == std::string::npos || header.find_first_not_of(" \t", colon + 1) != std::string::npos)
        return header;
    return header.substr(0, colon) + ';';
}

bool isLoopback(std::string_view url) {
    const std::optional<Origin> origin = originOf(url);
    // Compares the parsed host, already in lower case, so a longer name that merely begins with
    // "localhost" does not match.
    return origin && (origin->host == "127.0.0.1" || origin->host == "localhost" || origin->host == "[::1]");
}

// One transfer while curl works on it.
class Exchange {
public:
    // Curl is given pointers into transfer_, response_ and error_, so an Exchange must not move
    // once built. That is why it is held by unique_ptr.
    explicit Exchange(Transfer transfer) : transfer_(std::move(transfer)) {
        setConnection();
        setMessage();
    }

    CURL* handle() const { return handle_.get(); }
    bool isQueued() const { return transfer_.queued; }

    // Curl writes details into error_ for some failures only; an empty buffer falls back to the
    // general text for the code.
    void finish(CURLcode result) { finish(result, error_[0] ? error_.data() : curl_easy_strerror(result)); }

    void finishStalled() {
        const std::string seconds = std::to_string(transfer_.timeouts.stallSeconds);
        finish(CURLE_OPERATION_TIMEDOUT, "Operation too slow: no byte moved for " + seconds + " s");
    }

    // When the transfer stalls unless a byte moves first. Curl's own low-speed check averages over
    // several seconds, so that it gives up long after a short stall time. The clock starts once the
    // request is under way: the connect time-out covers what comes before.
    Clock::time_point stallsAt(Clock::time_point now) {
        // No stall time turns the check off, as it did curl's.
        if (transfer_.timeouts.stallSeconds <= 0) return Clock::time_point::max();
        const curl_off_t moved = bytesMoved();
        // Until the request is under way the clock restarts at each look, so the transfer cannot
        // be due. After that, with a stall time of 5 s, a byte noticed at second 12 moves the
        // deadline to 17.
        if (moved != moved_ || !isUnderWay(moved)) lastMoved_ = now;
        moved_ = moved;
        return lastMoved_ + std::chrono::seconds(transfer_.timeouts.stallSeconds);
    }

private:
    // Value must be exactly the type curl documents for the item, because curl writes through the
    // pointer unchecked.
    template <class Value>
    Value info(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(handle(), what, &value);
        return value;
    }

    // Headers count as well as bodies, both ways.
    curl_off_t bytesMoved() const {
        return info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) +
               info<long>(CURLINFO_HEADER_SIZE) + info<long>(CURLINFO_REQUEST_SIZE);
    }

    bool isUnderWay(curl_off_t moved) const {
        return moved > 0 || info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) > 0;
    }

    void finish(CURLcode result, std::string error) {
        response_.succeeded = result == CURLE_OK;
        // Read for failures too, so a status that arrived before the transfer broke off is still
        // reported.
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response_.code);
        if (!response_.succeeded) response_.error = std::move(error);
        // Moves the response away, so an Exchange can be finished only once.
        transfer_.finish(std::move(response_));
    }

    // The call is variadic and converts nothing, hence the 1L and the casts at the callers.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    void setConnection() {
        set(CURLOPT_URL, transfer_.request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // an abandoned name look-up is not waited for
        set(CURLOPT_CONNECTTIMEOUT, long{transfer_.timeouts.connectSeconds});
        set(CURLOPT_ERRORBUFFER, error_.data());
        // The proxy that the environment may name cannot reach this machine's loopback.
        if (isLoopback(transfer_.request.url)) set(CURLOPT_PROXY, "");
    }

    void setMessage() {
        const Request& request = transfer_.request;
        for (const std::string& header : request.headers) {
            // Appending returns the head of the list, which takes the place of the released
            // pointer; the first call starts from null.
            headers_.reset(curl_slist_append(headers_.release(), forCurl(header).c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_ACCEPT_ENCODING, "gzip");
        set(CURLOPT_WRITEFUNCTION, &append);
        set(CURLOPT_WRITEDATA, &response_.body);
        // Anything else goes out as curl's default, GET. For a post the size is given explicitly,
        // so the body may contain zero bytes, and curl reads the body in place without copying it.
        if (request.method != Method::Post) return;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }

    static size_t append(char* bytes, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        // Any other number would make curl abort the transfer.
        return size * count;
    }

    Transfer transfer_;
    Response response_;
    curl_off_t moved_ = 0;
    Clock::time_point lastMoved_ = Clock::now();
    std::array<char, CURL_ERROR_SIZE> error_{};
    Owned<curl_slist, curl_slist_free_all> headers_;
    // Declared last so that it is cleaned up first, while the headers and buffers it points to
    // still exist.
    Owned<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
};

// Drives all transfers side by side on one thread, the queued ones one after another.
class NetworkThread {
public:
    NetworkThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        // Started last, because run() uses multi_ at once.
        thread_ = std::thread([this] { run(); });
    }

    ~NetworkThread() {
        stopping_ = true;
        curl_multi_wakeup(multi_.get());
        // Only after the join may this thread touch running_. Handles must leave multi_ before
        // they are cleaned up. Transfers still running or waiting are dropped without a call to
        // their finish.
        thread_.join();
        for (const auto& [handle, exchange] : running_) curl_multi_remove_handle(multi_.get(), handle);
    }

    void add(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run() {
        while (!stopping_) {
            int active = 0;
            curl_multi_perform(multi_.get(), &active);
            // Finished transfers are taken out before the stall check, so none of them is reported
            // as stalled, and before startWaiting, so the next queued one can start in the same
            // round.
            finishDone();
            const std::chrono::milliseconds wait = finishStalled();
            startWaiting();
            curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(wait.count()), nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        // The list is swapped out first, so that those held back go into a fresh one in their old
        // order. If A and B are queued and C is not, A and C start and B waits.
        for (Transfer& transfer : std::exchange(waiting_, {})) {
            if (transfer.queued && queueIsBusy_) {
                waiting_.push_back(std::move(transfer));
                continue;
            }
            queueIsBusy_ |= transfer.queued;
            auto exchange = std::make_unique<Exchange>(std::move(transfer));
            CURL* handle = exchange->handle();
            curl_multi_add_handle(multi_.get(), handle);
            running_[handle] = std::move(exchange);
        }
    }

    void finishDone() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            // Copied now, since removing the handle in takeOut invalidates the message.
            const CURLcode result = message->data.result;
            takeOut(message->easy_handle)->finish(result);
        }
    }

    // Returns how long the loop may then wait, so that the next stall is noticed when it is due.
    std::chrono::milliseconds finishStalled() {
        const Clock::time_point now = Clock::now();
        std::chrono::milliseconds wait = kLongestPoll;
        // Collected first, because takeOut erases from the map being walked.
        std::vector<CURL*> stalled;
        for (const auto& [handle, exchange] : running_) {
            const Clock::time_point due = exchange->stallsAt(now);
            if (due <= now)
                stalled.push_back(handle);
            else
                wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(due - now));
        }
        for (CURL* handle : stalled) takeOut(handle)->finishStalled();
        return wait;
    }

    // The handle must be in running_. The queue is released before the caller runs the finish
    // callback, and the Exchange is destroyed once the caller is done with it.
    std::unique_ptr<Exchange> takeOut(CURL* handle) {
        auto exchange = std::move(running_.extract(handle).mapped());
        curl_multi_remove_handle(multi_.get(), handle);
        if (exchange->isQueued()) queueIsBusy_ = false;
        return exchange;
    }

    // Declared before running_, so it outlives the exchanges.
    Owned<CURLM, curl_multi_cleanup> multi_;
    std::map<CURL*, std::unique_ptr<Exchange>> running_;
    bool queueIsBusy_ = false;
    // Guards waiting_ alone; running_ and queueIsBusy_ belong to the network thread while it runs.
    std::mutex mutex_;
    std::deque<Transfer> waiting_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag supplies the scheme's usual port if the URL names none, such as 443 for https, so
    // both spellings give the same origin. A part that is absent leaves `text` null and yields an
    // empty string.
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    const Owned<char, curl_free> owner(text);
    std::string result = text ? text : "";
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

}  // namespace

void curlTransport(Transfer transfer) {
    // The thread starts with the first transfer and is joined at program exit.
    static NetworkThread thread;
    thread.add(std::move(transfer));
}

std::optional<Origin> originOf(std::string_view url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // With no flags set, curl rejects a URL that lacks a scheme, and the result is then empty.
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return Origin{partOf(parsed.get(), CURLUPART_SCHEME), partOf(parsed.get(), CURLUPART_HOST),
                  partOf(parsed.get(), CURLUPART_PORT)};
}

}  // namespace engine::http
