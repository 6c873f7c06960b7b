/*
 * Runs each selected test in a child process of the same executable and turns the exit statuses
 * into one result. runTests adds a listener to gtest; with more than one test selected, the
 * listener hands over to runEachAlone and exits with its result. That loop fills its free slots
 * through start, blocks until some child ends and passes it to report. The map from pid to Child
 * ties a reaped status back to its test.
 */
#include "support/OwnProcess.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Handed to posix_spawn, so children inherit the environment as runEachAlone left it, without the
// shard variables.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The descriptor is a plain int that nothing closes by itself: report closes it for a child that
// ran, start for one that did not.
struct Child {
    std::string test;
    int output;  // a memory file that holds what the test printed
    Clock::time_point start;
};

std::vector<std::string> selectedTests(const testing::UnitTest& unit) {
    std::vector<std::string> tests;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            // Suite and test joined by a dot is the form --gtest_filter takes, so the string
            // serves as both filter and label: FreshProcess.First.
            if (test.should_run()) tests.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return tests;
}

// The child gets the whole command line, so gtest's other flags still count, and a filter of its test.
// Returns its pid, or -1 with errno set.
pid_t spawn(std::vector<std::string> command, const std::string& test, int output) {
    // gtest lets the last of a repeated flag win, so this overrides a filter from the original
    // command line.
    command.push_back("--gtest_filter=" + test);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    // argv points into the strings of command, which must not change from here until the spawn.
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 survive the exec, while the memory file's own descriptor is
    // close-on-exec. Both streams share one offset, so they append to each other instead of
    // overwriting.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return pid;
    // posix_spawn returns its error rather than setting errno, so it is stored here for start to
    // print.
    errno = error;
    return -1;
}

std::string readAll(int file) {
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    // The child's writes left the shared offset at the end, where a plain read would find nothing.
    // pread takes its own offset, the length read so far, and starts at 0.
    while ((count = pread(file, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

// A suffix for the result line: a signal's name after a crash, ", exit code 1" for a test that
// exits with 1, nothing for exit code 0.
std::string describe(int status) {
    if (WIFSIGNALED(status)) return std::string(", killed by ") + strsignal(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return ", exit code " + std::to_string(WEXITSTATUS(status));
    return {};
}

// Prints the outcome of one child and tells whether it passed.
bool report(const Child& child, int status) {
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start);
    std::printf("%s %s (%lld ms%s)\n", passed ? "[       OK ]" : "[  FAILED  ]", child.test.c_str(),
                static_cast<long long>(took.count()), describe(status).c_str());
    if (!passed) std::fputs(readAll(child.output).c_str(), stdout);
    std::fflush(stdout);
    close(child.output);
    return passed;
}

// Starts the test in a child of its own, or says why it cannot.
bool start(const std::vector<std::string>& command, const std::string& test,
           std::map<pid_t, Child>& running) {
    const Child child{test, memfd_create("test-output", MFD_CLOEXEC), Clock::now()};
    const pid_t pid = child.output < 0 ? -1 : spawn(command, test, child.output);
    if (pid >= 0) {
        running.emplace(pid, child);
        return true;
    }
    // Printed before the close, which could overwrite errno.
    std::printf("[  FAILED  ] %s could not be started: %s\n", test.c_str(), std::strerror(errno));
    if (child.output >= 0) close(child.output);
    return false;
}

// ran counts attempts, including tests that could not be started, and each of those is in failed
// too: 10 tried and 2 failed leaves 8 passed. Children end in varying order, so the names are
// sorted.
int summarize(std::size_t ran, std::vector<std::string> failed, Clock::time_point begin) {
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin);
    std::printf("[==========] %zu tests ran. (%lld ms total)\n", ran, static_cast<long long>(took.count()));
    std::printf("[  PASSED  ] %zu tests.\n", ran - failed.size());
    if (failed.empty()) return 0;
    std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    std::sort(failed.begin(), failed.end());
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    return 1;
}

int runEachAlone(const std::vector<std::string>& command, const std::vector<std::string>& tests) {
    // This process has taken its shard already; a child must run the one test it is given.
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_TOTAL_SHARDS");
    // hardware_concurrency may be 0, which becomes 1; 8 cores with 3 tests give 3 jobs. The clamp
    // needs at least one test, and the listener passes two or more.
    const std::size_t jobs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, tests.size());
    std::printf("[==========] Running %zu tests, each in a process of its own, %zu at a time.\n",
                tests.size(), jobs);
    std::fflush(stdout);

    const Clock::time_point begin = Clock::now();
    std::size_t ran = 0;
    std::vector<std::string> failed;
    std::map<pid_t, Child> running;
    auto next = tests.begin();
    while (next != tests.end() || !running.empty()) {
        for (; next != tests.end() && running.size() < jobs; ++next, ++ran) {
            if (!start(command, *next, running)) failed.push_back(*next);
        }
        int status = 0;
        // waitpid gives -1 when there is no child, for instance after every start failed. That is
        // no key of the map, so the loop just checks its condition again.
        const auto done = running.find(waitpid(-1, &status, 0));
        if (done == running.end()) continue;
        if (!report(done->second, status)) failed.push_back(done->second.test);
        running.erase(done);
        // Stops further starts only; children already running are still reaped and reported.
        if (!failed.empty() && GTEST_FLAG_GET(fail_fast)) next = tests.end();
    }
    return summarize(ran, std::move(failed), begin);
}

// gtest announces the start of the program once it has applied the filter, the disabled tests and the
// shards, and before it runs anything.
class EachTestAlone : public testing::EmptyTestEventListener {
public:
    explicit EachTestAlone(std::vector<std::string> command) : command_(std::move(command)) {}

    void OnTestProgramStart(const testing::UnitTest& unit) override {
        const std::vector<std::string> tests = selectedTests(unit);
        // A child has a single test selected, so it falls through and gtest runs that test here;
        // this also keeps children from spawning children.
        if (tests.size() > 1) std::exit(runEachAlone(command_, tests));
    }

private:
    std::vector<std::string> command_;
};

}  // namespace

int runTests(int argc, char** argv) {
    // Copied first, because InitGoogleMock removes the flags it recognises from argv.
    std::vector<std::string> command(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the pointer.
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAlone(std::move(command)));
    return RUN_ALL_TESTS();
}
