// The packaged sounds: every effect and music track the game plays exists in sound/, decodes,
// is not silent and lasts as long as its use allows.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "AssetNames.h"
#include "ResourceTree.h"

namespace {

// As the deleter of a unique_ptr it frees the chunk even when a check ends the test early, and so
// before the suite closes the audio device.
struct ChunkCloser {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicCloser {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No sound card is needed to decode: the dummy driver accepts everything.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL picks its audio driver during this call, so the environment variable has to be set
        // before it.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite()
    {
        // Taken down in the reverse order of the set-up, with SDL itself last.
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::string path(const std::string& name)
    {
        return (qv::test::ResourceTree(QV_RESOURCES_DIR).root() / "sound" / name).string();
    }
};

TEST_F(SoundTest, EveryEffectDecodesAndIsShortAndAudible)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    // Mix_LoadWAV converts samples to the opened device's format, so lengths are measured in that
    // format and not the file's. At 44100 Hz in stereo this is 176400, and a chunk of 88200 bytes
    // lasts 0.5 s.
    const double bytesPerSecond = frequency * channels * 2.0;  // the device format is 16 bit
    for (const std::string& name : qv::test::effectNames()) {
        std::unique_ptr<Mix_Chunk, ChunkCloser> chunk(Mix_LoadWAV(path(name).c_str()));
        ASSERT_TRUE(chunk) << name << ": " << Mix_GetError();
        const double seconds = chunk->alen / bytesPerSecond;
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LE(seconds, 3.0) << name << " is too long for an effect";
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        int peak = 0;
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) {
            // Widened to int first because the magnitude of -32768 does not fit 16 bits. A passing
            // peak lies from 8192 to 32766.
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        EXPECT_GT(peak, 32767 / 4) << name << " is (nearly) silent";
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

TEST_F(SoundTest, EveryMusicTrackDecodesAndLoopsFor30To60Seconds)
{
    for (const std::string& name : qv::test::musicNames()) {
        std::unique_ptr<Mix_Music, MusicCloser> music(Mix_LoadMUS(path(name).c_str()));
        ASSERT_TRUE(music) << name << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_MP3) << name;
        // Mix_MusicDuration returns a negative number when it cannot tell the length, which the
        // lower bound turns into a failure.
        const double seconds = Mix_MusicDuration(music.get());
        EXPECT_GE(seconds, 30.0) << name;
        EXPECT_LE(seconds, 61.0) << name;
    }
}

} // namespace
