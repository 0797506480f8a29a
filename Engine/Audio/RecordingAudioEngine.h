#pragma once

#include "Engine/Audio/AudioEngine.h"

#include <string>
#include <vector>

namespace gfx {

// An audio engine that plays nothing and writes down every call, for headless runs and
// tests. It keeps the state a real engine would report (volumes, ended).
class RecordingAudioEngine : public AudioEngine {
public:
    // One call as made: `what` is the member's name ("playMusic"), `name` the sound if any,
    // `value` the volume for the volume setters, `loop` the loop flag of the play calls.
    struct Call {
        std::string what;
        std::string name;
        float value = 0;
        bool loop = false;
        bool operator==(const Call&) const = default;
    };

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

    // Every call so far, in order; calls made after `end` are listed too, though they change
    // nothing.
    const std::vector<Call>& getCalls() const { return mCalls; }
    void clearCalls() { mCalls.clear(); }
    bool isEnded() const { return mEnded; }

private:
    void record(std::string what, std::string name = {}, float value = 0, bool loop = false);

    std::vector<Call> mCalls;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    bool mEnded = false;
};

} // namespace gfx
