/*
 * Runs static methods of one Java class from C++. findHelperClass has to come first, as it stores
 * the VM and the class that each Call uses. A Call gets its thread's environment, looks the method
 * up inside a frame of local references, and turns C strings into Java strings on the way in.
 */
#include "android/JavaCall.h"

#include <cstring>

#include "engine/core/Log.h"

// JNI's own "UTF" functions speak a dialect that breaks four-byte characters such as emoji, so texts
// cross as byte arrays and java.lang.String converts them.
namespace java {
namespace {

constexpr char kHelperClass[] = "com/tovak/jni/MiscHelper";
constexpr char kCharset[] = "UTF-8";
constexpr int kLocalReferences = 32;

JavaVM* machine = nullptr;
jclass helper = nullptr;

// A thread that ends while attached would keep the VM from shutting down.
struct Attachment {
    Attachment() { machine->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr); }
    ~Attachment() { machine->DetachCurrentThread(); }

    JNIEnv* env = nullptr;
};

JNIEnv* threadEnv() {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    // Built at a thread's first need and destroyed when that thread ends, which detaches it. A
    // thread the VM already knows has returned above and is not detached here.
    thread_local const Attachment attachment;
    return attachment.env;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

void findHelperClass(JavaVM* vm) {
    machine = vm;
    JNIEnv* env = threadEnv();
    jclass found = env->FindClass(kHelperClass);
    // FindClass gives a local reference that dies when JNI_OnLoad returns; the global one lasts
    // and works on other threads. If the class is not found, helper stays null and each Call is
    // false.
    if (!clearException(env)) helper = static_cast<jclass>(env->NewGlobalRef(found));
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF(kCharset)));
    // After a throw there is no array whose length could be asked.
    if (clearException(env)) return {};

    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

Call::Call(const char* name, const char* signature) : name_(name), env_(helper ? threadEnv() : nullptr) {
    if (env_) {
        // A native thread may never return to Java, which is what would free its local references,
        // so each call gets a frame of its own.
        env_->PushLocalFrame(kLocalReferences);
        method_ = env_->GetStaticMethodID(helper, name, signature);
        // A failed look-up leaves an exception pending, and few JNI functions may be called until
        // it is cleared.
        clearException(env_);
    }
    if (!method_) engine::log("cannot find the Java method {}.{}", kHelperClass, name);
}

Call::~Call() {
    if (!env_) return;
    if (clearException(env_)) engine::log("the Java method {}.{} threw an exception", kHelperClass, name_);
    env_->PopLocalFrame(nullptr);
}

jclass Call::helperClass() {
    return helper;
}

jobject Call::toJava(const char* utf8) {
    const auto size = static_cast<jsize>(std::strlen(utf8));
    jbyteArray bytes = env_->NewByteArray(size);
    if (clearException(env_)) return nullptr;
    env_->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(utf8));

    jclass string = env_->FindClass("java/lang/String");
    jmethodID constructor = env_->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    jobject text = env_->NewObject(string, constructor, bytes, env_->NewStringUTF(kCharset));
    return clearException(env_) ? nullptr : text;
}

}  // namespace java
