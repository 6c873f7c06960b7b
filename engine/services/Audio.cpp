/*
 * Plays effects and one piece of music through SDL_mixer, with all state in a single Mixer that is
 * built on first use. Effects are loaded once, kept by path, and played on whichever channel is
 * free; callers hold ids, which are looked up among the channels. If the device does not open,
 * nothing is loaded and the calls do nothing audible.
 */
#include "engine/services/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// The sound device and what is loaded for it.
struct Mixer {
    Mixer() {
        open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (open) {
            Mix_AllocateChannels(kChannels);
        } else {
            log("Playing without sound: {}", SDL_GetError());
        }
    }

    ~Mixer() {
        // Chunks and music have to be freed while SDL_mixer is still open, so this cannot be left
        // to the members' own destructors, which run later.
        effects.clear();
        music.reset();
        if (open) Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open = false;
    std::map<std::string, Chunk, std::less<>> effects;
    Music music{nullptr, Mix_FreeMusic};
    // Channels are reused, ids are not: a stale id must not stop another effect.
    std::array<int, kChannels> effectOnChannel{};
    int lastId = kNoEffect;
};

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

bool isPackaged(std::string_view path) {
    if (files::exists(path)) return true;
    reportMissing("sound", path);
    return false;
}

Mix_Chunk* loadEffect(std::string_view path) {
    if (!mixer().open) return nullptr;
    // An entry whose loading failed stays null, so the next request tries again.
    Chunk& chunk = mixer().effects.try_emplace(std::string(path), nullptr, Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(files::fullPath(path).c_str()));
    if (!chunk) reportMissing("sound", path);
    return chunk.get();
}

template <class Function>
void onChannelOf(int id, Function function) {
    for (int channel = 0; channel < kChannels; ++channel) {
        // Channels that were never used hold 0, which is also kNoEffect; without the first test,
        // that id would match all of them.
        if (id != kNoEffect && mixer().effectOnChannel[channel] == id) function(channel);
    }
}

}  // namespace

int playEffect(std::string_view path, bool loop) {
    if (!isPackaged(path)) return kNoEffect;
    const int id = ++mixer().lastId;
    if (Mix_Chunk* chunk = loadEffect(path)) {
        const int channel = Mix_PlayChannel(kAllChannels, chunk, loop ? kForever : 0);
        // With all channels busy, or no device, no channel records the id. It is still returned,
        // and stopping it does nothing.
        if (channel >= 0) mixer().effectOnChannel[channel] = id;
    }
    return id;
}

void stopEffect(int id) {
    onChannelOf(id, Mix_HaltChannel);
}

void stopAllEffects() {
    if (mixer().open) Mix_HaltChannel(kAllChannels);
}

void pauseAllEffects() {
    if (mixer().open) Mix_Pause(kAllChannels);
}

void resumeAllEffects() {
    if (mixer().open) Mix_Resume(kAllChannels);
}

bool isEffectPlaying(int id) {
    bool playing = false;
    // A channel keeps its id after the effect has ended, so finding the id is not enough.
    onChannelOf(id, [&](int channel) { playing = Mix_Playing(channel) != 0; });
    return playing;
}

void preloadEffect(std::string_view path) {
    if (isPackaged(path)) loadEffect(path);
}

void unloadEffect(std::string_view path) {
    // SDL_mixer stops a chunk that is still playing when it is freed.
    mixer().effects.erase(std::string(path));
}

void playMusic(std::string_view path, bool loop) {
    if (!isPackaged(path) || !mixer().open) return;
    mixer().music.reset(Mix_LoadMUS(files::fullPath(path).c_str()));
    if (!mixer().music) {
        reportMissing("sound", path);
        return;
    }
    Mix_PlayMusic(mixer().music.get(), loop ? kForever : 0);
}

void stopMusic() {
    // Music is loaded only when the device is open, so this test covers both.
    if (mixer().music) Mix_HaltMusic();
}

void pauseMusic() {
    if (mixer().music) Mix_PauseMusic();
}

void resumeMusic() {
    if (mixer().music) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return mixer().music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace engine::audio
