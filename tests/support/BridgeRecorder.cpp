/*
 * Provides the bridge functions for the tests and keeps what passes through them in one record for
 * the whole process. Each of the functions goes through sdkDoForVoid, which notes the call and
 * hands it on; those that return something then look up a scripted answer. Events take the
 * opposite way, into the game through MyNotification.
 */
#include "support/BridgeRecorder.h"

#include <fmt/core.h>

#include <map>

#include "app/MyNotification.h"
#include "platform/Bridge.h"

namespace {

struct Record {
    std::vector<BridgeRecorder::Call> calls;
    std::map<std::string, std::string> texts;
    std::map<std::string, int> numbers;
    std::function<void(const std::string&, const std::string&)> forward;
};

// Built on first use, so a bridge call made during static initialisation already finds it.
Record& record() {
    static Record instance;
    return instance;
}

}  // namespace

const std::vector<BridgeRecorder::Call>& BridgeRecorder::calls() {
    return record().calls;
}

std::vector<std::string> BridgeRecorder::sent(std::string_view command) {
    std::vector<std::string> result;
    for (const Call& call : calls()) {
        if (call.command == command) result.push_back(call.data);
    }
    return result;
}

std::vector<std::string> BridgeRecorder::toasts() {
    std::vector<std::string> result;
    for (const Call& call : calls()) {
        if (call.command.starts_with("showToast_")) result.push_back(call.data);
    }
    return result;
}

std::string BridgeRecorder::lastToast() {
    const auto all = toasts();
    return all.empty() ? "" : all.back();
}

void BridgeRecorder::clear() {
    // Scripted answers and the forward function stay in force; only the calls are dropped.
    record().calls.clear();
}

void BridgeRecorder::answer(const std::string& command, std::string text) {
    record().texts[command] = std::move(text);
}

void BridgeRecorder::answer(const std::string& command, int number) {
    record().numbers[command] = number;
}

void BridgeRecorder::sendEvent(std::string name, std::string data) {
    MyNotification::getInstance()->postNotify(std::move(name), std::move(data));
}

void BridgeRecorder::forwardTo(std::function<void(const std::string&, const std::string&)> handler) {
    record().forward = std::move(handler);
}

void sdkDoForVoid(const char* cmd, const char* data) {
    // Noted first, so a handler that reads calls() finds the call it is being given.
    record().calls.push_back({cmd, data});
    if (record().forward) record().forward(cmd, data);
}

std::string sdkDoForStr(const char* cmd, const char* data) {
    sdkDoForVoid(cmd, data);
    // Looked up after the handler has run, which may therefore still script this very answer. A
    // command without one gets an empty entry.
    return record().texts[cmd];
}

int sdkDoForInt(const char* cmd, const char* data) {
    sdkDoForVoid(cmd, data);
    return record().numbers[cmd];
}

void wxPay(const char* partnerId, const char* prepayId, const char* nonce, int timestamp, const char* sign) {
    sdkDoForVoid("wxPay", fmt::format("{},{},{},{},{}", partnerId, prepayId, nonce, timestamp, sign).c_str());
}

bool aliPay(const char* orderId, const char* orderName, int totalFee) {
    // False unless a number other than 0 has been scripted for "aliPay".
    return sdkDoForInt("aliPay", fmt::format("{},{},{}", orderId, orderName, totalFee).c_str()) != 0;
}
