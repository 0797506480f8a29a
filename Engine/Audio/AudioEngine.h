#pragma once

#include <string>

namespace gfx {

// Music and sound effects. Names are resolved through the file utilities' search paths, so
// the game names sounds by bare file name ("bgm1.mp3", "button1.wav"). One track of music
// plays at a time; effects play over it. Volumes run from 0 to 1 and start at 1; a channel at
// volume 0 keeps playing, silently. After `end` every call does nothing, and `end` itself may
// be called again. Owned by the engine's services; main thread only.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void preloadMusic(const std::string& name) = 0;
    // Starts `name` from the beginning, replacing any music playing.
    virtual void playMusic(const std::string& name, bool loop) = 0;
    // Stops the music; its data stays loaded for the next play.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;

    virtual void preloadEffect(const std::string& name) = 0;
    // Plays `name` once (or until stopped, when looping).
    virtual void playEffect(const std::string& name, bool loop = false) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    // Stops everything and frees the sounds and the device.
    virtual void end() = 0;
};

} // namespace gfx
