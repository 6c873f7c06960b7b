/*
 * Lets effects and music through according to the player's switches, and preloads the effects of
 * one folder at a time. preLoadEffect lists the folder at once, and its timer then has loadEffect
 * take one path per tick, which spreads the loading out.
 */
#include "app/Sound.h"

#include <filesystem>

#include "app/GameModel.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"

namespace audio = engine::audio;

namespace {

constexpr char kPreloadTimer[] = "loadEffect";
constexpr float kPreloadInterval = 0.1f;

}  // namespace

Sound* Sound::getInstance() {
    static auto* instance = new Sound;
    return instance;
}

unsigned Sound::playEffect(const std::string& path, bool loop) {
    if (gameModel().inBackground == 1 || gameModel().soundOn == 0) return 0;
    return audio::playEffect(path, loop);
}

void Sound::stopEffect(unsigned id) {
    audio::stopEffect(static_cast<int>(id));
}

void Sound::PlayBgSound(const std::string& path) {
    // The switch is read when music starts; turning it off later needs a call of StopBgSound as
    // well.
    if (gameModel().musicOn == 1) audio::playMusic(path);
}

void Sound::StopBgSound() {
    audio::stopMusic();
}

void Sound::preLoadEffect(const std::string& folder) {
    // Asking for the same folder again keeps its effects and leaves a preload that is under way
    // alone.
    if (folder == preloadFolder_) return;
    for (const std::string& path : preloadList_) audio::unloadEffect(path);
    preloadList_.clear();
    preloadFolder_ = folder;
    // The index belongs to the list, so it goes back to the start whenever the list is refilled.
    nextIndex_ = 0;
    filesearch(folder, preloadList_);
    schedule(kPreloadTimer, kPreloadInterval, [this](float) { loadEffect(); });
}

void Sound::loadEffect() {
    // The tick after the last path ends the timer; an empty folder ends it on the first tick.
    if (nextIndex_ >= preloadList_.size()) {
        unschedule(kPreloadTimer);
        return;
    }
    const std::string& path = preloadList_[nextIndex_++];
    engine::log("Sound::preloadEffect[{}]", path);
    audio::preloadEffect(path);
}

void filesearch(const std::string& folder, std::vector<std::string>& list) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code notAFolder;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::files::fullPath(folder), notAFolder)) {
        const std::string name = entry.path().filename();
        std::string child = folder;
        child.append("/").append(name);
        if (child.find(".mp3") != std::string::npos) {
            list.push_back(child);
        } else if (!name.starts_with('.')) {
            // A name without ".mp3" is tried as a folder, so a plain text file fails to open and
            // adds nothing.
            filesearch(child, list);
        }
    }
}
