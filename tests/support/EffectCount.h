#pragma once

#include <functional>
#include <utility>

#include "engine/services/Audio.h"

// Counts the sound effects played: each one takes the next id, and so does the count's own probe.
class EffectCount {
public:
    EffectCount() : last_(probe()) {}

    // Those played since the count was made or last read.
    int sinceLast() {
        const int now = probe();
        return now - std::exchange(last_, now) - 1;
    }

    // Those that an action plays.
    static int during(const std::function<void()>& action) {
        EffectCount count;
        action();
        return count.sinceLast();
    }

private:
    static int probe() { return engine::audio::playEffect("Sound/click.mp3"); }

    int last_;
};
