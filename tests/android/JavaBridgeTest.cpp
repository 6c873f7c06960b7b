/*
 * Runs the native side of the bridge against a real Java VM with small test jars. Calls go out
 * through the sdkDoFor functions and the payment functions, and the Java side reports back what it
 * received. Events come the other way, from Java threads into a queue that the scheduler empties.
 * One jar has the expected methods and the other lacks them, so failures can be tested as well.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

#include "app/MyNotification.h"
#include "engine/core/Scheduler.h"
#include "platform/Bridge.h"
#include "support/OwnProcess.h"

namespace {

// 🃏 lies outside the basic plane. JNI's modified UTF-8 writes it as a surrogate pair, unlike
// standard UTF-8, so a plain copy of the bytes would not survive.
constexpr char kGreeting[] = "नमस्ते 🃏";

// A process can have one VM in its life, so each test must run in a process of its own.
void startJava(const std::string& jar) {
    // The options below point into these strings, so the array must live until the VM has been
    // created. The checking option makes the VM report wrong use of JNI.
    std::string texts[] = {"-Xcheck:jni", "-Djava.class.path=" JAR_FOLDER "/" + jar,
                           "-Djava.library.path=" LIBRARY_FOLDER};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    ASSERT_NE(env->FindClass("com/tovak/jni/MiscHelper"), nullptr);
}

// Java returns the arguments of its latest recorded call, joined by commas.
std::string lastCall() {
    return sdkDoForStr("lastCall", "");
}

void expectEmptyResults(const char* cmd) {
    sdkDoForVoid(cmd, "");
    EXPECT_EQ(sdkDoForStr(cmd, ""), "");
    EXPECT_EQ(sdkDoForInt(cmd, ""), 0);
    EXPECT_FALSE(aliPay(cmd, "", 1));
}

TEST(JavaBridge, CarriesTextsAndNumbersBothWays) {
    ASSERT_NO_FATAL_FAILURE(startJava("full.jar"));
    // Java does the comparing here and C++ on the next line, so errors that cancel out in a round
    // trip still show.
    EXPECT_EQ(sdkDoForInt("isGreeting", kGreeting), 1);
    EXPECT_EQ(sdkDoForStr("greeting", ""), kGreeting);
    EXPECT_EQ(sdkDoForStr("null", ""), "");

    // The text ends inside a character; the two stray bytes arrive as one replacement character.
    sdkDoForVoid("বাংলা", "cut \xE0\xA4");
    EXPECT_EQ(lastCall(), "বাংলা,cut \uFFFD");
    wxPay("partner", "prepay", "nonce", 77, "sign");
    EXPECT_EQ(lastCall(), "partner,prepay,nonce,77,sign");
    EXPECT_TRUE(aliPay("order", "name", 5));
    EXPECT_EQ(lastCall(), "order,name,5");
}

TEST(JavaBridge, AttachesAThreadThatJavaDoesNotKnow) {
    ASSERT_NO_FATAL_FAILURE(startJava("full.jar"));
    std::thread([] {
        for (int i = 0; i < 100; ++i) EXPECT_EQ(sdkDoForStr("greeting", ""), kGreeting);
    }).join();
}

TEST(JavaBridge, OutlivesAMethodThatThrows) {
    ASSERT_NO_FATAL_FAILURE(startJava("full.jar"));
    expectEmptyResults("throw");
    // An exception left pending would spoil the next JNI call, so an ordinary call must work
    // again.
    EXPECT_EQ(sdkDoForStr("greeting", ""), kGreeting);
}

TEST(JavaBridge, GivesEmptyResultsForMissingMethods) {
    // No VM exists yet, so the bridge must answer without one.
    expectEmptyResults("before Java has started");
    ASSERT_NO_FATAL_FAILURE(startJava("bare.jar"));
    expectEmptyResults("anything");
    wxPay("", "", "", 0, "");
}

TEST(JavaBridge, QueuesEventsFromJavaThreads) {
    constexpr int kEach = 100;
    MyNotification::getInstance();
    std::vector<std::optional<std::string>> heard;
    engine::Object observer;
    observer.observe("event", [&](const engine::Notification& event) { heard.push_back(event.text); });

    ASSERT_NO_FATAL_FAILURE(startJava("full.jar"));
    sdkDoForVoid("sendNull", "");
    sdkDoForVoid("sendFromTwoThreads", std::to_string(kEach).c_str());
    // Nothing may be heard before the scheduler runs, even though Java has already sent the
    // events.
    EXPECT_TRUE(heard.empty());
    // There are 201 events, the null one and 100 from each thread, so 201 steps suffice even at
    // one event per step.
    for (int i = 0; i <= 2 * kEach; ++i) engine::scheduler::advance(0.1f);

    EXPECT_EQ(heard.at(0), "");
    // The two threads may interleave in any order, so only their counts are fixed.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "नमस्ते"), kEach);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "🃏"), kEach);
}

}  // namespace

int main(int argc, char** argv) {
    return runTests(argc, argv);
}
