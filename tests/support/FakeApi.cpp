/*
 * Takes the place of the HTTP transport and lets a test decide when and how a request ends.
 * receive() notes the request and either finishes it from a standing answer or keeps its finish
 * function in held_. The answering methods build a response, and settle() passes it to the held
 * request. Settled requests remain in sent_, so count() and last() look back over the object's
 * whole life.
 */
#include "support/FakeApi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Utils/Utils.h"
#include "engine/core/MainThread.h"
#include "net/CCHttpAgent.h"

namespace http = engine::http;

namespace {

// Undoes only the escapes for "&" and "%". "%26" has to go first: a literal "%26" travels as
// "%2526", and turning "%25" back first would make it "%26" and then "&". Parts without "=" are
// skipped, and a repeated name keeps its last value.
std::map<std::string, std::string> decodeForm(const std::string& body) {
    std::map<std::string, std::string> form;
    for (const std::string& pair : Utils::splitString(body, "&")) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = Utils::replace_all_distinct(pair.substr(equals + 1), "%26", "&");
        form[pair.substr(0, equals)] = Utils::replace_all_distinct(value, "%25", "%");
    }
    return form;
}

std::string pathOf(const std::string& url) {
    const size_t start = url.find('/', url.find("//") + 2);
    return start == std::string::npos ? "" : url.substr(start);
}

std::string envelope(int ret, int status, std::string_view message, const Json::Value& resultMap = {}) {
    return json::object({{"ret", ret},
                         {"status", status},
                         {"message", std::string(message)},
                         {"resultMap", resultMap}})
        .toStyledString();
}

}  // namespace

std::string FakeApi::Request::param(const std::string& name) const {
    return form.contains(name) ? form.at(name) : "";
}

std::string FakeApi::Request::header(std::string_view name) const {
    for (const std::string& line : headers) {
        // The colon is part of the match, so a longer name with the same beginning does not count.
        // A space after it stays in the result.
        if (line.starts_with(std::string(name) + ':')) return line.substr(name.size() + 1);
    }
    return "";
}

FakeApi::FakeApi() : previous_(http::setTransport(std::bind_front(&FakeApi::receive, this))) {
    CCHttpAgent::getInstance()->setUrl(kApiUrl);
    CCHttpAgent::getInstance()->setImageDownloadUrl(kImageUrl);
}

FakeApi::~FakeApi() {
    // The installed transport is bound to this object, so it must not outlive it.
    http::setTransport(std::move(previous_));
}

int FakeApi::count(std::string_view action) const {
    return static_cast<int>(std::ranges::count(sent_, action, &Request::action));
}

const FakeApi::Request& FakeApi::last(std::string_view action) const {
    const auto request = std::ranges::find(sent_.rbegin(), sent_.rend(), action, &Request::action);
    if (request != sent_.rend()) return *request;
    ADD_FAILURE() << "No request was sent for " << action;
    // Gives the caller something valid to refer to, so the test goes on with empty fields after
    // the failure.
    static const Request none;
    return none;
}

bool FakeApi::isHeld(std::string_view action) const {
    return std::ranges::count(held_, action, &Held::action) > 0;
}

void FakeApi::answer(std::string_view action, const Json::Value& resultMap) {
    answerRaw(action, envelope(0, 200, "", resultMap));
}

void FakeApi::refuse(std::string_view action, int ret, std::string_view message) {
    answerRaw(action, envelope(ret, 200, message));
}

void FakeApi::answerStatus(std::string_view action, int status, std::string_view message) {
    answerRaw(action, envelope(0, status, message));
}

void FakeApi::answerRaw(std::string_view action, std::string body, int httpCode) {
    // The transfer counts as succeeded whatever the HTTP code; only fail() reports a broken one.
    settle(action, {.succeeded = true, .code = httpCode, .body = std::move(body)});
}

void FakeApi::fail(std::string_view action) {
    settle(action, {.error = "Could not connect"});
}

void FakeApi::always(const std::string& action, const Json::Value& resultMap) {
    // The body is built once, here, and each later request of the action gets the same text.
    standing_[action] = envelope(0, 200, "", resultMap);
}

void FakeApi::receive(http::Transfer transfer) {
    Request& request = sent_.emplace_back(Request{std::move(transfer.request)});
    request.queued = transfer.queued;
    request.form = decodeForm(request.body);
    // Needs the decoded form, so it comes after decodeForm.
    request.action = request.form.contains("action") ? request.param("action") : pathOf(request.url);

    if (standing_.contains(request.action)) {
        transfer.finish({.succeeded = true, .code = 200, .body = standing_.at(request.action)});
    } else {
        held_.push_back({request.action, std::move(transfer.finish)});
    }
}

void FakeApi::settle(std::string_view action, http::Response response) {
    // New requests join at the back, so the first match is the oldest.
    const auto held = std::ranges::find(held_, action, &Held::action);
    if (held == held_.end()) {
        ADD_FAILURE() << "No request is held for " << action;
        return;
    }
    held->finish(std::move(response));
    held_.erase(held);
    // The handlers wait for the main thread; without this they would not run before the next
    // frame, as with a standing answer.
    engine::runMainThreadTasks();
}
