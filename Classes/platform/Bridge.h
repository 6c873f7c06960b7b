#pragma once

#include <string>

// The five calls into the app's Java part. Each program links its own version: JNI on the phone, the
// desktop's answers, or the tests' recorder. A call that nobody answers gives "", 0 or false.
// Game code goes through PlatformHelper.
extern "C" {

void sdkDoForVoid(const char* cmd, const char* data);
// Called from C++ alone; the C linkage only keeps its name plain.
std::string sdkDoForStr(const char* cmd, const char* data);  // NOLINT(clang-diagnostic-return-type-c-linkage)
int sdkDoForInt(const char* cmd, const char* data);
void wxPay(const char* partnerId, const char* prepayId, const char* nonce, int timestamp, const char* sign);
bool aliPay(const char* orderId, const char* orderName, int totalFee);
}
