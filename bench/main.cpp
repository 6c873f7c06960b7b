/*
 * Measures the game's start, frame times and memory, and prints each result as a name and a value
 * on its own line. Without --measure the program acts as a parent: it runs itself as a child for
 * each measure, and plk-tour for the peak memory. With --measure it carries out that one measure
 * in its own process. Nodes that fail to appear are counted in faults, which makes the child's
 * exit status 1, and the parent then fails as well.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "lobby/LoginScene.h"
#include "support/Sandbox.h"

namespace {

int faults = 0;

void print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

void print(std::string_view name, int value) {
    fmt::print("{} {}\n", name, value);
}

// From the start of the process, which the parent timed, to the first frame of the login scene drawn.
void measureStart(double since) {
    Stage::openWindow();
    Bench bench;
    bench.setPaced(true);
    if (!bench.waitUntil([&] { return bench.find<LoginScene>() != nullptr; }))
        engine::reportMissing("login scene", "");
    // The game's first frame was stepped before the benchmark could draw it.
    bench.step();
    print("start_ms", nowMs() - since);
}

// A round in each room, then the background of the busiest table alone.
void measureRounds() {
    Stage::openWindow();
    Bench bench;
    bench.signInAsGuest();
    bench.wait(1);

    std::vector<Millis> allFrames;
    Millis slowestEntry = 0;
    Millis busiest = 0;
    engine::Handle<engine::Node> background;
    for (const Room& room : rooms()) {
        bench.setPaced(true);
        slowestEntry = std::max(slowestEntry, bench.enter(room));
        // The time to enter was taken at the real frame rate; the round runs as fast as it can.
        // The frames gathered while entering are dropped next, so that the median below covers the
        // round alone.
        bench.setPaced(false);
        (void)bench.takeFrames();
        bench.playRound(room);
        const std::vector<Millis> frames = bench.takeFrames();
        allFrames.insert(allFrames.end(), frames.begin(), frames.end());
        if (median(frames) > busiest) {
            busiest = median(frames);
            // A copy is taken because the background is shown only after the loop, when the room
            // has long been left.
            if (auto* picture = bench.find("Image_bg")) background = picture->clone();
        }
        bench.leave(room);
    }
    // Copied before the background is shown below, since that switch of scene would be added to
    // the list too.
    const std::vector<Millis> changes = bench.sceneChanges();

    if (!background) engine::reportMissing("background of a table", "Image_bg");
    bench.show(engine::sceneWith(background.get()));
    // Lets the new scene settle. The frames of this second are dropped, and only the three seconds
    // after it are measured.
    bench.wait(1);
    (void)bench.takeFrames();
    bench.wait(3);
    const Millis alone = median(bench.takeFrames());

    // If the busiest table has a median of 6 ms and its background alone takes 2 ms, this prints
    // 3.00.
    print("frame_ratio", alone > 0 ? busiest / alone : 0);
    print("frame_p99_ms", percentile(allFrames, 0.99));
    print("scene_change_ms", changes.empty() ? 0 : *std::ranges::max_element(changes));
    print("entry_ms", slowestEntry);
}

// Rounds through every room and back to the lobby; memory from the tenth part of them on.
void measureSoak(int roundCount) {
    Bench bench;
    bench.setDrawing(10);
    bench.signInAsGuest();
    bench.wait(3);
    bench.settleLobby();
    // Counted in the settled lobby, the same place where the last count is taken, so that the
    // difference shows only what the rounds left behind.
    const int nodesBefore = engine::Node::liveCount();
    // Of 1000 rounds, memory is compared from the end of round 100, which leaves out the growth of
    // the early ones. With fewer than 10 rounds the division gives 0, and max makes it round 1.
    const int firstCounted = std::max(1, roundCount / 10);
    double memoryBefore = residentMb();
    for (int round = 1; round <= roundCount; ++round) {
        // Rounds count from 1 and rooms from 0, so with four rooms round 5 is back in the first.
        const Room& room = rooms()[static_cast<size_t>(round - 1) % rooms().size()];
        bench.enter(room);
        bench.playRound(room);
        bench.leave(room);
        (void)bench.takeFrames();
        if (round == firstCounted) memoryBefore = residentMb();
    }
    bench.wait(3);
    print("soak_growth_mb", residentMb() - memoryBefore);
    print("soak_leaked_nodes", engine::Node::liveCount() - nodesBefore);
}

std::string beside(const std::string& program) {
    // Going by the running executable finds its neighbour whatever the working directory is.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
}

// Runs the program, its output dropped when it is not ours, and gives its exit status and the most
// memory it held.
int run(const std::vector<std::string>& arguments, double& peakMb, bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer. The other pointers borrow from
    // arguments, which must stay unchanged until the call.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (quiet) (void)freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit ends the child without flushing the stdio buffers it
        // copied from the parent or running the parent's exit handlers.
        _exit(127);
    }
    if (child < 0) return -1;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would combine all children waited
    // for so far. Linux counts ru_maxrss in kilobytes, hence the division.
    if (wait4(child, &status, 0, &usage) != child) return -1;
    peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    // A child ended by a signal has no exit status and gives -1, which callers count as a failure
    // like any other value but 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each measure in a process of its own, so that each one starts cold.
int measureAll(int roundCount) {
    const std::string self = beside("plk-bench");
    double peakMb = 0;
    int failed = 0;
    const auto phase = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), self);
        if (run(arguments, peakMb) != 0) ++failed;
    };
    // The clock is read just before the child is started. On Linux the steady clock is common to
    // all processes, so the child can subtract this value from its own reading.
    phase({"--measure", "start", "--since", fmt::format("{:.3f}", nowMs())});
    phase({"--measure", "rounds"});
    // With a picture of each screen, so that each one is drawn.
    const std::filesystem::path shots = std::filesystem::temp_directory_path() / "plk-bench-shots";
    if (run({beside("plk-tour"), "--shots", shots.string()}, peakMb, true) != 0) ++failed;
    std::filesystem::remove_all(shots);
    // Each run overwrites peakMb, so it has to be printed while it still holds the tour's figure,
    // before the soak starts.
    print("peak_rss_mb", peakMb);
    phase({"--measure", "soak", "--rounds", std::to_string(roundCount)});
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
    int roundCount = 1000;
    std::string measure;
    double since = 0;
    CLI::App app("Measures how fast PLK starts, draws and enters its tables, and what memory it keeps.");
    app.add_option("--rounds", roundCount, "Rounds of the soak")->check(CLI::PositiveNumber);
    app.add_option("--measure", measure, "Only this measure, in this process")
        ->check(CLI::IsMember({"start", "rounds", "soak"}));
    app.add_option("--since", since, "When the process started, on the steady clock in ms");
    CLI11_PARSE(app, argc, argv);

    // Line buffering sends each result out as it is printed, so the lines of parent and children
    // keep their order even in a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (measure.empty()) return measureAll(roundCount);

    // Without --since, as when a measure is started by hand, the time runs from here and leaves
    // out the loading of the process.
    const double started = since > 0 ? since : nowMs();
    const Sandbox sandbox;
    engine::setLogHandler([](std::string_view) {});
    engine::setMissingHandler([](std::string_view line) {
        ++faults;
        fmt::print(stderr, "{}\n", line);
    });
    if (measure == "start") measureStart(started);
    if (measure == "rounds") measureRounds();
    if (measure == "soak") measureSoak(roundCount);
    return faults == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "plk-bench: {}\n", error.what());
    return 1;
}
