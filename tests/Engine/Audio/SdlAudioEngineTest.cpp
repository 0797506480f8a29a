/*
 * Plays small generated sounds through SDL_mixer and compares the engine's behaviour with the
 * mixer's own state. Each test picks an audio driver through the environment before it builds the
 * engine: SDL's dummy driver gives a working device without hardware, and an unknown name gives
 * none. The fixture writes the sound files to a temporary folder and looks them up through a
 * search path, so the tests use bare file names.
 */
#include "Engine/Audio/SdlAudioEngine.h"

#include "Engine/Resources/FileUtils.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>

namespace gfx {
namespace {

// A tenth of a second of a 440 Hz square wave as a 16-bit mono PCM WAV file.
std::string squareWaveWav()
{
    constexpr std::uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::string wav;
    // Writes a number lowest byte first, as the WAV format requires, whatever the byte order of
    // the machine.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav += char(value >> (8 * i) & 0xFF);
        }
    };
    wav += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 4410 bytes of samples.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The level flips every 25 samples, so a full wave takes 50 and 22050 / 50 gives 441 Hz.
        // As signed 16-bit values the two levels are 8192 and -8192.
        put((i / 25) % 2 != 0 ? 0x2000 : 0xE000, 2);
    }
    return wav;
}

// Runs each case with the audio driver named, restoring the environment after.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    // Must come before the engine is constructed, since SDL reads the variable when audio is
    // opened.
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    void SetUp() override
    {
        root.write("sound/button1.wav", squareWaveWav());
        root.write("sound/bgm1.wav", squareWaveWav());
        root.write("sound/broken.wav", "RIFF but nothing after");
        files.setSearchPaths({"sound"});
    }

    test::TempFolder root;
    // Declared after root because it is built from root's path; members are initialised in that
    // order.
    FileUtils files{root.path(), root.path("save")};
};

TEST_F(SdlAudioEngineTest, PlaysThroughADeviceAndEndsTwiceHarmlessly)
{
    useDriver("dummy");
    SdlAudioEngine audio(files);
    ASSERT_FALSE(audio.isSilent());
    EXPECT_TRUE(Mix_HasMusicDecoder("MP3")) << "the game's music is mp3";

    audio.preloadEffect("button1.wav");
    audio.preloadEffect("button1.wav");
    audio.preloadMusic("bgm1.wav");
    audio.setEffectsVolume(0.5f);
    audio.setMusicVolume(0.35f);
    audio.playMusic("bgm1.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.playEffect("button1.wav");
    EXPECT_GE(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 45) << "0.35 of the mixer's 128";
    EXPECT_EQ(Mix_Volume(0, -1), 64);

    audio.pauseAllEffects();
    audio.pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeMusic();
    audio.resumeAllEffects();
    EXPECT_FALSE(Mix_PausedMusic());
    audio.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    audio.playMusic("bgm1.wav", false) /* the data stayed loaded */;
    EXPECT_TRUE(Mix_PlayingMusic());

    // Missing and broken sounds are skipped, each with one line that the default log shows.
    SDL_LogResetPriorities();
    for (const auto& [name, play] : std::initializer_list<std::pair<const char*, void (*)(SdlAudioEngine&)>>{
             {"missing.wav", [](SdlAudioEngine& a) { a.playEffect("missing.wav"); }},
             {"broken.wav", [](SdlAudioEngine& a) { a.playEffect("broken.wav"); }},
             {"missing.mp3", [](SdlAudioEngine& a) { a.playMusic("missing.mp3", true); }}}) {
        const test::LogCapture log;
        play(audio);
        ASSERT_EQ(log.lines().size(), 1u) << name;
        EXPECT_NE(log.lines()[0].message.find(name), std::string::npos) << log.lines()[0].message;
    }

    audio.end();
    EXPECT_TRUE(audio.isSilent());
    audio.end();
    audio.playEffect("button1.wav");
    // After end() a new volume isn't taken over and the old one stays readable. An engine that
    // found no device from the start does keep the volumes it is given, as the next test shows.
    audio.setMusicVolume(1);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f);
}

TEST_F(SdlAudioEngineTest, WithoutADeviceEverythingIsSilentAndHarmless)
{
    useDriver("no-such-driver");
    SdlAudioEngine audio(files);
    EXPECT_TRUE(audio.isSilent());
    audio.preloadMusic("bgm1.wav");
    audio.preloadEffect("button1.wav");
    audio.playMusic("bgm1.wav", true);
    audio.playEffect("button1.wav");
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();
    audio.setEffectsVolume(0);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0) << "volumes are kept for the game to read";
    audio.end();
    audio.end();
}

} // namespace
} // namespace gfx
