#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

// Plays effects and music as far as the player's switches allow. Effects are silent in the background.
class Sound : public engine::Object {
public:
    static Sound* getInstance();

    // Gives the effect's id, or 0 when nothing plays.
    static unsigned playEffect(const std::string& path, bool loop = false);
    // The click of a button.
    static unsigned playChickEffect() { return playEffect("Sound/click.mp3"); }
    static void stopEffect(unsigned id);

    static void PlayBgSound(const std::string& path);
    static void StopBgSound();

    // Loads the folder's effects, one per tick, in place of those of the folder before.
    void preLoadEffect(const std::string& folder);

private:
    Sound() = default;
    void loadEffect();

    std::string preloadFolder_;
    std::vector<std::string> preloadList_;
    size_t nextIndex_ = 0;
};

// Appends every ".mp3" path below the folder.
void filesearch(const std::string& folder, std::vector<std::string>& list);
