#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/Settings.h"

// The process dies at any moment of a flush: the settings it finds on the next start are the ones
// flushed before or the ones being flushed, never a mixture or a damaged file.
namespace {

namespace settings = engine::settings;

constexpr int kKeys = 300;

std::string key(int index) {
    return "key" + std::to_string(index);
}

// Large enough that a flush takes a while, so that the kills land inside one.
void setAll(std::string_view generation) {
    for (int index = 0; index < kKeys; ++index) {
        settings::setString(key(index), std::string(generation) + std::string(100, 'x') + key(index));
    }
}

// Old and new alternate for as long as the child lives; a byte down the pipe tells of each flush done.
[[noreturn]] void flushForever(int done) {
    for (int round = 0;; ++round) {
        setAll(round % 2 == 0 ? "new" : "old");
        settings::flush();
        const char byte = 1;
        if (::write(done, &byte, 1) != 1) ::_exit(1);
    }
}

// How long one round of the child takes on this machine, as it is loaded now.
std::chrono::microseconds roundTime() {
    const auto start = std::chrono::steady_clock::now();
    setAll("old");
    settings::flush();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
}

// The drafts of the settings file that the folder holds.
std::vector<std::string> drafts() {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writablePath())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.xml.tmp")) found.push_back(name);
    }
    return found;
}

// The generation that every key holds, or "mixed".
std::string generationOnFile() {
    settings::reload();
    std::string first = settings::getString(key(0)).substr(0, 3);
    for (int index = 1; index < kKeys; ++index) {
        if (settings::getString(key(index)).substr(0, 3) != first) return "mixed";
    }
    return first;
}

TEST(SettingsKill, AKillInTheMiddleOfAFlushLeavesTheOldOrTheNewSettings) {
    const std::chrono::microseconds round = roundTime();
    const std::filesystem::path damaged = engine::files::writablePath() + "settings.xml.damaged";

    // Each kill waits for none, one or two flushes of the child to be done, then lands at a moment of
    // the round that follows, however slow the machine.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> flushesDone(0, 2);
    std::uniform_real_distribution<double> intoTheRound(0, 1);
    std::set<std::string> seen;
    for (int kill = 0; kill < 150; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            flushForever(pipe[1]);
        }
        ::close(pipe[1]);
        char byte = 0;
        for (int done = flushesDone(random); done > 0 && ::read(pipe[0], &byte, 1) == 1; --done) {
        }
        std::this_thread::sleep_for(round * intoTheRound(random));
        ::kill(child, SIGKILL);
        ::close(pipe[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string generation = generationOnFile();
        ASSERT_TRUE(generation == "old" || generation == "new")
            << "after kill " << kill << ": " << generation;
        ASSERT_FALSE(std::filesystem::exists(damaged)) << "after kill " << kill;
        seen.insert(generation);
    }
    EXPECT_EQ(seen.size(), 2U) << "the kills came both before and after a flush had finished";

    setAll("old");
    settings::flush();
    EXPECT_THAT(drafts(), testing::IsEmpty()) << "the next flush clears what the killed ones left";
}

// A draft is cleared only when it belongs to the settings file and its writer is gone.
TEST(SettingsKill, AFlushClearsTheDraftsOfDeadWritersOnly) {
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string& folder = engine::files::writablePath();
    const std::string deadDraft = "settings.xml.tmp" + std::to_string(dead);
    const std::string liveDraft = "settings.xml.tmp" + std::to_string(::getppid());
    const std::vector<std::string> kept{liveDraft, "credentials.json.tmp" + std::to_string(dead),
                                        "settings.xml.tmp" + std::to_string(dead) + "x", "settings.xml.tmpx"};
    for (const std::string& name : kept) std::ofstream(folder + name) << "draft";
    std::ofstream(folder + deadDraft) << "draft";

    settings::setString("key", "value");
    settings::flush();
    EXPECT_FALSE(std::filesystem::exists(folder + deadDraft));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
    settings::reload();
    EXPECT_EQ(settings::getString("key"), "value");
}

}  // namespace
