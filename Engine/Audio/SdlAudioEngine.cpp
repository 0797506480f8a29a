/*
 * Plays music and effects through SDL_mixer, loading each sound by name at its first use and
 * keeping it for the next. The constructor opens the device and sets a flag; while that flag is
 * off, playback calls do nothing, though volumes are still stored. Preloading and playing go
 * through the same cached lookup, so a preloaded sound starts without touching its file. `end`
 * frees the sounds before it shuts the mixer down, and the destructor calls it too.
 */
#include "Engine/Audio/SdlAudioEngine.h"

#include "Engine/Resources/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

// Rounds to the nearest mixer step: with a maximum of 128, 0.5 gives 64 and 0.7 (89.6) gives 90.
// Callers clamp first, because the mixer takes a negative volume as a query and changes nothing.
int toMixerVolume(float volume)
{
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudioEngine::MusicCloser::operator()(Mix_Music* music) const
{
    Mix_FreeMusic(music);
}

void SdlAudioEngine::ChunkCloser::operator()(Mix_Chunk* chunk) const
{
    Mix_FreeChunk(chunk);
}

SdlAudioEngine::SdlAudioEngine(const FileUtils& fileUtils) : mFileUtils(fileUtils)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "audio: no audio system (%s); the game is silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "audio: no audio device (%s); the game is silent", Mix_GetError());
        // Undone here because `end` returns early when the device was never opened.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mDeviceOpen = true;
}

SdlAudioEngine::~SdlAudioEngine()
{
    end();
}

template <typename Sound, typename Closer>
Sound* SdlAudioEngine::load(std::map<std::string, std::unique_ptr<Sound, Closer>>& loaded, const std::string& name,
                            Sound* (*loadFile)(const char*))
{
    // This also covers calls made after `end`, which clears the flag.
    if (!mDeviceOpen) {
        return nullptr;
    }
    if (const auto it = loaded.find(name); it != loaded.end()) {
        return it->second.get();
    }
    const std::string path = mFileUtils.fullPathForFilename(name);
    if (path.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "audio: no sound %s in the search paths", name.c_str());
        return nullptr;
    }
    Sound* sound = loadFile(path.c_str());
    if (sound == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "audio: cannot load %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    // Only successful loads are kept, so a sound that failed is looked up, and logged, again at
    // the next request.
    loaded[name].reset(sound);
    return sound;
}

Mix_Music* SdlAudioEngine::loadMusic(const std::string& name)
{
    return load(mMusic, name, &Mix_LoadMUS);
}

Mix_Chunk* SdlAudioEngine::loadEffect(const std::string& name)
{
    return load(mEffects, name, &Mix_LoadWAV);
}

void SdlAudioEngine::preloadMusic(const std::string& name)
{
    loadMusic(name);
}

void SdlAudioEngine::playMusic(const std::string& name, bool loop)
{
    if (Mix_Music* music = loadMusic(name)) {
        // Music counts plays, so 1 means once; the channel call for effects counts extra repeats,
        // so there once is 0.
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "audio: cannot play %s: %s", name.c_str(), Mix_GetError());
        }
    }
}

void SdlAudioEngine::stopMusic()
{
    if (mDeviceOpen) {
        Mix_HaltMusic();
    }
}

void SdlAudioEngine::pauseMusic()
{
    if (mDeviceOpen) {
        Mix_PauseMusic();
    }
}

void SdlAudioEngine::resumeMusic()
{
    if (mDeviceOpen) {
        Mix_ResumeMusic();
    }
}

void SdlAudioEngine::setMusicVolume(float volume)
{
    if (mEnded) {
        return;
    }
    // The clamped value is what the getter reports: 1.5 is stored as 1, and -0.2 as 0.
    mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mDeviceOpen) {
        Mix_VolumeMusic(toMixerVolume(mMusicVolume));
    }
}

void SdlAudioEngine::preloadEffect(const std::string& name)
{
    loadEffect(name);
}

void SdlAudioEngine::playEffect(const std::string& name, bool loop)
{
    if (Mix_Chunk* chunk = loadEffect(name)) {
        // With every channel busy the effect is skipped; that is no error worth a log line.
        Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
}

void SdlAudioEngine::setEffectsVolume(float volume)
{
    if (mEnded) {
        return;
    }
    mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mDeviceOpen) {
        // Channel -1 addresses all channels, so effects already playing change too.
        Mix_Volume(-1, toMixerVolume(mEffectsVolume));
    }
}

void SdlAudioEngine::pauseAllEffects()
{
    if (mDeviceOpen) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::resumeAllEffects()
{
    if (mDeviceOpen) {
        Mix_Resume(-1);
    }
}

void SdlAudioEngine::end()
{
    if (mEnded) {
        return;
    }
    // Set before the device check, so that a silent engine also stops taking volume changes once
    // ended.
    mEnded = true;
    if (!mDeviceOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The closers call into the mixer, so the maps are emptied while it is still open rather than
    // left to the members' destruction.
    mEffects.clear();
    mMusic.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mDeviceOpen = false;
}

} // namespace gfx
