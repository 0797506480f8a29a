// The packaged sounds: every effect and music track the game plays exists in sound/, decodes,
// is not silent and lasts as long as its use allows; effects end in silence and tracks loop
// without a click.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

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

    // A sound decoded whole into the device format (16 bit, interleaved channels), through the
    // decoders the game plays it with: an MP3 comes out as the game's loop would play it.
    static std::unique_ptr<Mix_Chunk, ChunkCloser> decode(const std::string& name)
    {
        return std::unique_ptr<Mix_Chunk, ChunkCloser>(Mix_LoadWAV(path(name).c_str()));
    }

    static std::span<const Sint16> samplesOf(const Mix_Chunk& chunk)
    {
        return {reinterpret_cast<const Sint16*>(chunk.abuf), chunk.alen / sizeof(Sint16)};
    }

    // The loudest sample of a stretch.
    static int peakOf(std::span<const Sint16> samples)
    {
        int peak = 0;
        for (Sint16 sample : samples) {
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        return peak;
    }

    // The interleaved samples of the first or last `seconds` of a decoded sound.
    static std::span<const Sint16> head(std::span<const Sint16> samples, double seconds)
    {
        return samples.first(std::min(samples.size(), samplesIn(seconds)));
    }
    static std::span<const Sint16> tail(std::span<const Sint16> samples, double seconds)
    {
        return samples.last(std::min(samples.size(), samplesIn(seconds)));
    }
    static std::size_t samplesIn(double seconds)
    {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        return static_cast<std::size_t>(seconds * frequency) * static_cast<std::size_t>(channels);
    }

    // Below this (-30 dBFS) the end of a sound, or the step where a loop jumps back, is far
    // under the sound itself: no click is heard.
    static constexpr int kQuiet = 1036;
    static constexpr double kEdgeSeconds = 0.01;
};

TEST_F(SoundTest, EveryEffectDecodesAndIsShortAndAudible)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    const double bytesPerSecond = frequency * channels * 2.0;  // the device format is 16 bit
    for (const std::string& name : qv::test::effectNames()) {
        const auto chunk = decode(name);
        ASSERT_TRUE(chunk) << name << ": " << Mix_GetError();
        const double seconds = chunk->alen / bytesPerSecond;
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LE(seconds, 3.0) << name << " is too long for an effect";
        const int peak = peakOf(samplesOf(*chunk));
        EXPECT_GT(peak, 32767 / 4) << name << " is (nearly) silent";
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

TEST_F(SoundTest, EveryEffectFadesToSilence)
{
    // An effect still loud when its samples run out stops with a click.
    for (const std::string& name : qv::test::effectNames()) {
        const auto chunk = decode(name);
        ASSERT_TRUE(chunk) << name << ": " << Mix_GetError();
        EXPECT_LT(peakOf(tail(samplesOf(*chunk), kEdgeSeconds)), kQuiet) << name << " is still loud in its last 10 ms";
    }
}

TEST_F(SoundTest, EveryMusicTrackLoopsWithoutAClick)
{
    // The game loops a track by jumping from its last sample back to its first: both ends must
    // be quiet, and so must the step between them on every channel.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    for (const std::string& name : qv::test::musicNames()) {
        const auto chunk = decode(name);
        ASSERT_TRUE(chunk) << name << ": " << Mix_GetError();
        const std::span<const Sint16> samples = samplesOf(*chunk);
        ASSERT_GT(samples.size(), 2 * samplesIn(kEdgeSeconds)) << name;
        EXPECT_LT(peakOf(head(samples, kEdgeSeconds)), kQuiet) << name << " starts loud";
        EXPECT_LT(peakOf(tail(samples, kEdgeSeconds)), kQuiet) << name << " ends loud";
        const std::span<const Sint16> last = samples.last(static_cast<std::size_t>(channels));
        for (int channel = 0; channel < channels; ++channel) {
            EXPECT_LT(std::abs(last[channel] - samples[channel]), kQuiet) << name << " jumps at the loop point, channel " << channel;
        }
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
