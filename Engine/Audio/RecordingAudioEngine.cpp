/*
 * Appends calls to one list through a single helper instead of playing sound. Beside the list it
 * keeps the two volumes and the ended flag, which the getters report.
 */
#include "Engine/Audio/RecordingAudioEngine.h"

#include <algorithm>

namespace gfx {

void RecordingAudioEngine::record(std::string what, std::string name, float value, bool loop)
{
    mCalls.push_back(Call{std::move(what), std::move(name), value, loop});
}

void RecordingAudioEngine::preloadMusic(const std::string& name)
{
    record("preloadMusic", name);
}

void RecordingAudioEngine::playMusic(const std::string& name, bool loop)
{
    record("playMusic", name, 0, loop);
}

void RecordingAudioEngine::stopMusic()
{
    record("stopMusic");
}

void RecordingAudioEngine::pauseMusic()
{
    record("pauseMusic");
}

void RecordingAudioEngine::resumeMusic()
{
    record("resumeMusic");
}

void RecordingAudioEngine::setMusicVolume(float volume)
{
    // Logged before the ended test and the clamp: 1.5 is listed as 1.5, while the getter returns
    // 1. After `end` the call is listed but the volume stays.
    record("setMusicVolume", {}, volume);
    if (!mEnded) {
        mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void RecordingAudioEngine::preloadEffect(const std::string& name)
{
    record("preloadEffect", name);
}

void RecordingAudioEngine::playEffect(const std::string& name, bool loop)
{
    record("playEffect", name, 0, loop);
}

void RecordingAudioEngine::setEffectsVolume(float volume)
{
    // Listed as passed here too: −0.5 goes into the list, 0 into the volume.
    record("setEffectsVolume", {}, volume);
    if (!mEnded) {
        mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    }
}

void RecordingAudioEngine::pauseAllEffects()
{
    record("pauseAllEffects");
}

void RecordingAudioEngine::resumeAllEffects()
{
    record("resumeAllEffects");
}

void RecordingAudioEngine::end()
{
    // A second `end` adds a second entry. Clearing the list does not reset the flag.
    record("end");
    mEnded = true;
}

} // namespace gfx
