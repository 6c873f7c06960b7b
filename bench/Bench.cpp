/*
 * Plays the game through its rooms as a player would and times the frames meanwhile. The
 * constructor hangs beforeFrame and afterFrame on the app's frame hooks: the first paces and notes
 * the scene and the clock, the second files the time taken under ordinary frames or scene changes.
 * enter, playRound and leave make up one visit and belong in that order, since each starts from
 * the screen where the one before it ended.
 */
#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "shop/BonusLayer.h"

namespace {

constexpr double kFrameMs = 1000.0 / 30;
constexpr float kRoundSeconds = 600;

// A line of /proc/self/status, in megabytes.
double statusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // stod skips the blanks after the key and stops at the unit, so a line with 20480 kB gives
        // 20. A key that is not found gives 0.
        if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
    }
    return 0;
}

}  // namespace

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double residentMb() {
    return statusMb("VmRSS:");
}

double peakResidentMb() {
    return statusMb("VmHWM:");
}

Millis median(std::vector<Millis> values) {
    return percentile(std::move(values), 0.5);
}

Millis percentile(std::vector<Millis> values, double fraction) {
    if (values.empty()) return 0;
    // Rounds to the nearest rank. Of 10 values, 0.5 gives 4.5 + 0.5 = 5, the upper of the two
    // middle ones, and 0.99 gives 8.91 + 0.5, cut to 9, the largest.
    const auto rank = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(rank));
    return values[rank];
}

Bench::Bench() {
    beforeEachFrame([this](float) { beforeFrame(); });
    afterEachFrame([this] { afterFrame(); });
}

void Bench::setPaced(bool paced) {
    paced_ = paced;
    deadline_ = nowMs();
}

void Bench::setDrawing(int everyNth) {
    drawEvery_ = everyNth;
}

// The hooks of the practice server come first, so its work is not the game's.
void Bench::beforeFrame() {
    if (paced_) {
        // The deadline advances by a fixed step rather than from the moment of waking, so a sleep
        // that ran long shortens the next one.
        deadline_ += kFrameMs;
        const double wait = deadline_ - nowMs();
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        } else {
            // After an overrun the schedule starts afresh. Otherwise the next frames would run
            // without a pause until they had caught up.
            deadline_ = nowMs();
        }
    }
    sceneBefore_ = engine::runningScene();
    // Read last, so that neither the pacing sleep nor the scene lookup counts as frame time.
    frameStart_ = nowMs();
}

void Bench::afterFrame() {
    // The test for 0 comes first because it also guards the remainder. The capture precedes the
    // clock reading below, so drawing is part of the frame's time.
    if (drawEvery_ > 0 && ++frameCount_ % drawEvery_ == 0) (void)capture();
    const Millis took = nowMs() - frameStart_;
    const bool changed = engine::runningScene() != sceneBefore_ || engine::director().isFading();
    (changed ? sceneChanges_ : frames_).push_back(took);
}

std::vector<Millis> Bench::takeFrames() {
    return std::exchange(frames_, {});
}

Millis Bench::enter(const Room& room) {
    double tapped = 0;
    waitFor("Button_HeadBtn");
    for (const int venue : room.venues) {
        if (tapped > 0) wait(1);
        // Overwritten at each tile, so the time returned runs from the last tap.
        tapped = nowMs();
        tapVenue(venue);
    }
    if (!waitUntil([&] { return isShown(room.table); }, 60)) engine::reportMissing("table", room.name);
    return nowMs() - tapped;
}

void Bench::playRound(const Room& room) {
    // This condition also acts: each check closes the pop-ups it finds before it looks for the end
    // of the round.
    const auto settled = [&] {
        for (const Room::Popup& popup : room.popups) {
            if (popup.sign != room.roundOver && isShown(popup.sign)) {
                wait(1);
                tap(popup.close);
            }
        }
        return isShown(room.roundOver);
    };
    if (!waitUntil(settled, kRoundSeconds)) engine::reportMissing("end of a round", room.name);
}

// The back button closes what is open, then opens the menu that leads out.
void Bench::leave(const Room& room) {
    for (int tries = 0; tries < 10 && !isShown("Button_exit_to_lobby"); ++tries) {
        tap("Button_back");
        wait(1);
    }
    tap("Button_exit_to_lobby");
    if (!waitUntil([&] { return isShown("Button_HeadBtn"); }, 60)) engine::reportMissing("lobby", room.name);
    settleLobby();
}

// The summary of the stay, a bonus that has come due, and whatever else the lobby opens.
void Bench::settleLobby() {
    // The limit keeps a lobby that goes on opening pop-ups from holding the benchmark forever.
    for (int popups = 0; popups < 10; ++popups) {
        wait(1);
        if (isShown("Button_close")) {
            tap("Button_close");
        } else if (auto* bonus = find<BonusLayer>()) {
            tap(bonus->findDescendant("Button_1"));
        } else {
            break;
        }
    }
}
