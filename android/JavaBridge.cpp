/*
 * Carries calls between the game and the Java class MiscHelper. Each outgoing function makes a
 * java::Call from a method name and its JNI signature, and falls back to an empty result when
 * there is no such method or it throws. Commands from Java come in at the end and are posted as
 * notifications.
 */
#include "android/JavaCall.h"
#include "app/MyNotification.h"
#include "platform/Bridge.h"

void sdkDoForVoid(const char* cmd, const char* data) {
    // The signature must match the Java method exactly, or the look-up fails: two strings in, V
    // for no result.
    java::Call call("sdkDoForVoid", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (call) call.forVoid(cmd, data);
}

std::string sdkDoForStr(const char* cmd, const char* data) {
    java::Call call("sdkDoForStr", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    return call ? call.forString(cmd, data) : "";
}

int sdkDoForInt(const char* cmd, const char* data) {
    java::Call call("sdkDoForInt", "(Ljava/lang/String;Ljava/lang/String;)I");
    return call ? call.forInt(cmd, data) : 0;
}

void wxPay(const char* partnerId, const char* prepayId, const char* nonce, int timestamp, const char* sign) {
    java::Call call("wxPay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V");
    if (call) call.forVoid(partnerId, prepayId, nonce, timestamp, sign);
}

bool aliPay(const char* orderId, const char* orderName, int totalFee) {
    java::Call call("aliPay", "(Ljava/lang/String;Ljava/lang/String;I)Z");
    return call && call.forBool(orderId, orderName, totalFee);
}

// The VM finds this function by its name, which spells the Java package, class and method.
extern "C" JNIEXPORT void JNICALL Java_com_tovak_jni_MiscHelper_nativeJava2C(JNIEnv* env, jclass, jstring cmd,
                                                                             jstring data) {
    MyNotification::getInstance()->postNotify(java::toUtf8(env, cmd), java::toUtf8(env, data));
}
