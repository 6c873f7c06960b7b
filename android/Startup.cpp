#include "android/JavaCall.h"
#include "app/AppDelegate.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    java::findHelperClass(vm);
    return JNI_VERSION_1_6;
}

// The phone's host asks for the game here, on the thread that will run the frames.
JNIEXPORT engine::Application* plkApplication() {
    static auto* const delegate = new AppDelegate;
    return delegate;
}
}
