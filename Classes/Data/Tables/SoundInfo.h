#pragma once

#include "Data/Pool/GameDataObserve.h"

#include <array>

namespace gfx {
class AudioEngine;
}

namespace qv {

class SI_SoundBGM;
class SI_SoundEffect;
class SI_SoundInfo;

// The sound table (table 3): it preloads the game's music and effects, plays and stops them on
// request, and keeps the player's two switches, music on and effects on, in the save record
// `soundinfo`. A switched-off channel keeps playing at volume 0. Owned by the data pool; ends the
// audio when it goes.
class SoundInfo : public GameDataObserve {
public:
    static constexpr const char* kRecord = "soundinfo";
    static constexpr float kMusicVolume = 0.35f;
    static constexpr float kEffectsVolume = 0.5f;

    // Track 0 plays in the menus, track 1 in battle.
    static const std::array<const char*, 3> sMusicList;
    // Indexes 20 to 49 hold three sounds per character index i: 20 + 3i a sword, 21 + 3i a magic
    // and 22 + 3i a special sound; some positions share a file.
    static const std::array<const char*, 52> sEffectList;

    SoundInfo();
    ~SoundInfo() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override;
    void processObserve(SubjectInfo* info) override;

    bool isMusicOn() const { return musicOn; }
    bool isEffectsOn() const { return effectsOn; }
    bool isHintsOn() const { return hintsOn; }
    int getCurrentTrack() const { return currentTrack; }

private:
    void applyVolumes();
    // Starts the track asked for (once: the current track is not restarted), or stops the music.
    void playMusic(const SI_SoundBGM& request);
    void playEffect(const SI_SoundEffect& request) const;
    // Stores the player's settings, or reports them.
    void answerSettings(SI_SoundInfo& message);

    gfx::AudioEngine* audio = nullptr;  // the engine's, borrowed from the pool
    bool musicOn = false;
    bool effectsOn = false;
    bool hintsOn = true;
    int currentTrack = -1;             // the track last started
};

} // namespace qv
