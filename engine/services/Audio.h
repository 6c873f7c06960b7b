#pragma once

#include <string_view>

// Sounds, named by their packaged path. An unknown one is reported as missing; a machine without a
// sound device runs silently. Main thread only.
namespace engine::audio {

inline constexpr int kNoEffect = 0;

// Returns the id by which this one playing can be stopped; kNoEffect for an unknown sound.
int playEffect(std::string_view path, bool loop = false);
void stopEffect(int id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();
// From playEffect until the effect ends or is stopped, paused or not.
bool isEffectPlaying(int id);
void preloadEffect(std::string_view path);
void unloadEffect(std::string_view path);

// Replaces the music that is playing.
void playMusic(std::string_view path, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
// False while paused.
bool isMusicPlaying();

}  // namespace engine::audio
