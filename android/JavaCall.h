#pragma once

#include <jni.h>

#include <string>

namespace java {

// Call from JNI_OnLoad: only there does a look-up see the app's own classes, whatever the thread.
void findHelperClass(JavaVM* vm);

// A null string is empty.
std::string toUtf8(JNIEnv* env, jstring text);

// One call of a static method of MiscHelper, from any thread. It is false when there is no such
// method. Its end frees the local references made meanwhile and clears what the method threw.
class Call {
public:
    Call(const char* name, const char* signature);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    explicit operator bool() const { return method_ != nullptr; }

    // Each gives its empty result when the method throws.
    template <class... Args>
    void forVoid(Args... args) {
        env_->CallStaticVoidMethod(helperClass(), method_, toJava(args)...);
    }
    template <class... Args>
    std::string forString(Args... args) {
        jobject result = env_->CallStaticObjectMethod(helperClass(), method_, toJava(args)...);
        return env_->ExceptionCheck() ? "" : toUtf8(env_, static_cast<jstring>(result));
    }
    template <class... Args>
    int forInt(Args... args) {
        const jint result = env_->CallStaticIntMethod(helperClass(), method_, toJava(args)...);
        return env_->ExceptionCheck() ? 0 : result;
    }
    template <class... Args>
    bool forBool(Args... args) {
        const jboolean result = env_->CallStaticBooleanMethod(helperClass(), method_, toJava(args)...);
        return !env_->ExceptionCheck() && result;
    }

private:
    static jclass helperClass();
    static jint toJava(int number) { return number; }
    jobject toJava(const char* utf8);

    const char* name_;
    JNIEnv* env_ = nullptr;
    jmethodID method_ = nullptr;
};

}  // namespace java
