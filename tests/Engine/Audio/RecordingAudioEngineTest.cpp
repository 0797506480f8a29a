/*
 * Runs an engine that plays nothing audible in these checks but keeps a list of Call records, and
 * compares that list and the stored volumes with what was asked. Each test makes its own engine,
 * so no log carries over. The tests pin down three rules: repeated calls are logged again, volumes
 * are held between 0 and 1, and after end() calls are still logged but no longer alter state.
 */
#include "Engine/Audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

using Call = RecordingAudioEngine::Call;

TEST(RecordingAudioEngine, WritesDownEveryCallInOrder)
{
    RecordingAudioEngine audio;
    audio.preloadMusic("bgm1.mp3");
    audio.preloadEffect("button1.wav");
    audio.preloadEffect("button1.wav");
    audio.playMusic("bgm1.mp3", true);
    audio.playEffect("go.wav");
    audio.setEffectsVolume(0.5f);
    audio.setMusicVolume(0.35f);
    audio.pauseAllEffects();
    audio.pauseMusic();
    audio.resumeMusic();
    audio.resumeAllEffects();
    audio.stopMusic();

    // Each record holds the call's name, its file, a volume and the loop flag; fields a call
    // doesn't use stay empty, 0 or false.
    const std::vector<Call> expected = {
        {"preloadMusic", "bgm1.mp3", 0, false}, {"preloadEffect", "button1.wav", 0, false},
        {"preloadEffect", "button1.wav", 0, false}, {"playMusic", "bgm1.mp3", 0, true},
        {"playEffect", "go.wav", 0, false},     {"setEffectsVolume", "", 0.5f, false},
        {"setMusicVolume", "", 0.35f, false},   {"pauseAllEffects", "", 0, false},
        {"pauseMusic", "", 0, false},           {"resumeMusic", "", 0, false},
        {"resumeAllEffects", "", 0, false},     {"stopMusic", "", 0, false},
    };
    EXPECT_EQ(audio.getCalls(), expected);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f);
}

TEST(RecordingAudioEngine, VolumesStartFullAndStayInRange)
{
    RecordingAudioEngine audio;
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1);
    // Out-of-range values move to the nearest limit: 3 becomes 1 and -1 becomes 0.
    audio.setMusicVolume(3);
    audio.setEffectsVolume(-1);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0);
}

TEST(RecordingAudioEngine, EndTwiceIsHarmlessAndLaterCallsChangeNothing)
{
    RecordingAudioEngine audio;
    audio.setMusicVolume(0.35f);
    audio.end();
    audio.end();
    audio.setMusicVolume(0);
    EXPECT_TRUE(audio.isEnded());
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f);
    // The four records are setMusicVolume, end, end, setMusicVolume. ASSERT stops the test here if
    // the list is short, because the next line indexes into it.
    ASSERT_EQ(audio.getCalls().size(), 4u);
    EXPECT_EQ(audio.getCalls()[2].what, "end");
}

} // namespace
} // namespace gfx
