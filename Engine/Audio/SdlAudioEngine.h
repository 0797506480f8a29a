#pragma once

#include "Engine/Audio/AudioEngine.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace gfx {

class FileUtils;

// The audio engine over SDL_mixer: music as streamed tracks (".mp3"), effects as samples
// decoded in memory (".wav"), each loaded once and kept until `end`. Without an audio device
// (a machine with no sound card, a CI runner) it stays silent: every call is accepted and the
// volumes are kept, nothing is played.
class SdlAudioEngine : public AudioEngine {
public:
    // Sound names are resolved through `fileUtils`, which must outlive the engine.
    explicit SdlAudioEngine(const FileUtils& fileUtils);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // True when no device could be opened (or after `end`): nothing will be heard.
    bool isSilent() const { return !mDeviceOpen; }

    void preloadMusic(const std::string& name) override;
    void playMusic(const std::string& name, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return mMusicVolume; }

    void preloadEffect(const std::string& name) override;
    void playEffect(const std::string& name, bool loop = false) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return mEffectsVolume; }
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void end() override;

private:
    struct MusicCloser {
        void operator()(Mix_Music* music) const;
    };
    struct ChunkCloser {
        void operator()(Mix_Chunk* chunk) const;
    };

    // The sound `name` from `loaded`, else from its file (found through the search paths) and
    // kept in `loaded`; null, logged, when it cannot be found or decoded or there is no device.
    template <typename Sound, typename Closer>
    Sound* load(std::map<std::string, std::unique_ptr<Sound, Closer>>& loaded, const std::string& name,
                Sound* (*loadFile)(const char*));
    Mix_Music* loadMusic(const std::string& name);
    Mix_Chunk* loadEffect(const std::string& name);

    const FileUtils& mFileUtils;
    bool mDeviceOpen = false;
    bool mEnded = false;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicCloser>> mMusic;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkCloser>> mEffects;
};

} // namespace gfx
