/*
 * Starts the sound table over a recording audio engine and checks which engine calls, volumes and
 * save text follow from each request message. The switches travel both ways through one message
 * type: with its write flag set it changes and saves them, otherwise it brings the current ones
 * back. Starting the table already preloads sounds, so tests about playing clear the recorded
 * calls after start() and before their first request.
 */
#include "DataPoolFixture.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Tables/SoundInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::test {
namespace {

using Call = gfx::RecordingAudioEngine::Call;

class SoundInfoTest : public DataPoolTest {
protected:
    SoundInfo& start()
    {
        startPool({eInternalData_SoundInfo});
        return *static_cast<SoundInfo*>(pool->getGameData(eInternalData_SoundInfo));
    }
    void playTrack(int index, bool play = true)
    {
        SI_SoundBGM request(pool->getRegisterID());
        request.index = index;
        request.play = play;
        deliver(request);
    }
    void playEffect(int index)
    {
        SI_SoundEffect request(pool->getRegisterID());
        request.index = index;
        deliver(request);
    }
    // The calls of one kind the audio engine got, since it was last cleared.
    std::vector<Call> callsOf(const std::string& what) const
    {
        std::vector<Call> found;
        for (const Call& call : audio->getCalls()) {
            if (call.what == what) {
                found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(SoundInfoTest, PreloadsEveryListedSoundIncludingRepeats)
{
    start();
    EXPECT_EQ(callsOf("preloadMusic").size(), 3u);
    // Repeated names are counted, so this is the length of the effect list and the valid effect
    // indexes run from 0 to 51.
    EXPECT_EQ(callsOf("preloadEffect").size(), 52u);
    EXPECT_EQ(SoundInfo::sEffectList[3], std::string("go.wav"));
    EXPECT_EQ(SoundInfo::sEffectList[45], std::string("magic1.wav"));
}

TEST_F(SoundInfoTest, FirstStartHasBothSwitchesOnAndTurningMusicOffSavesTheSwappedNames)
{
    SoundInfo& sound = start();
    EXPECT_TRUE(sound.isMusicOn());
    EXPECT_TRUE(sound.isEffectsOn());
    EXPECT_TRUE(callsOf("setMusicVolume").empty());

    SI_SoundInfo switches(pool->getRegisterID());
    switches.write = true;
    switches.musicOn = false;
    switches.effectsOn = true;
    // The counter is reset after the start, so that the 1 expected below covers this one request
    // and not any earlier write.
    saveControl.writes = 0;
    deliver(switches);
    EXPECT_EQ(saveControl.writes, 1);
    // The attribute names are crossed in the file: music off is stored as sound_effect="false",
    // and effects on as sound_music="true". Loading uses the same crossing, so changing one side
    // alone would swap the player's choices.
    EXPECT_NE(readSave().find("<soundinfo sound_effect=\"false\" sound_music=\"true\" hint=\"true\"/>"),
              std::string::npos);
    EXPECT_EQ(audio->getMusicVolume(), 0.0f);
    EXPECT_EQ(audio->getEffectsVolume(), 0.5f);

    SI_SoundInfo question(pool->getRegisterID());
    deliver(question);
    EXPECT_FALSE(question.musicOn);
    EXPECT_TRUE(question.effectsOn);
}

TEST_F(SoundInfoTest, HintSwitchIsSavedAndASoundWriteThatLeavesItUnsetKeepsIt)
{
    start();
    SI_SoundInfo off(pool->getRegisterID());
    off.write = true;
    off.musicOn = true;
    off.effectsOn = true;
    off.hintsOn = false;
    deliver(off);
    EXPECT_NE(readSave().find("hint=\"false\""), std::string::npos);

    // The main menu's sound switches write music and effects only.
    SI_SoundInfo sounds(pool->getRegisterID());
    // hintsOn is left as an empty optional, which has to mean "keep what is stored" and not "off".
    sounds.write = true;
    sounds.musicOn = false;
    sounds.effectsOn = true;
    deliver(sounds);

    // Dropping the pool makes the next start read the switches from the save and not from the old
    // table.
    pool.reset();
    SoundInfo& again = start();
    EXPECT_FALSE(again.isHintsOn()) << "the choice survives a restart and the sound write";
    EXPECT_FALSE(again.isMusicOn());
    SI_SoundInfo question(pool->getRegisterID());
    deliver(question);
    EXPECT_EQ(question.hintsOn, std::optional<bool>(false));
}

TEST_F(SoundInfoTest, SavedSwitchesSetTheVolumes)
{
    struct Case {
        const char* record;
        bool music;
        bool effects;
    };
    // With the names crossed, sound_effect sets the music switch. The last two rows separate a
    // missing attribute, which counts as on, from text that is neither true nor false, which
    // counts as off: "maybe" turns the music off while the absent sound_music leaves effects on.
    for (const Case& c : {Case{"sound_effect=\"true\" sound_music=\"false\"", true, false},
                          Case{"sound_effect=\"false\" sound_music=\"true\"", false, true},
                          Case{"", true, true}, Case{"sound_effect=\"maybe\"", false, true}}) {
        writeSave(kDeclaration + "<soundinfo " + c.record + "/>");
        SoundInfo& sound = start();
        EXPECT_EQ(sound.isMusicOn(), c.music) << c.record;
        EXPECT_EQ(sound.isEffectsOn(), c.effects) << c.record;
        EXPECT_TRUE(sound.isHintsOn()) << "a save from before the hint switch has hints on: " << c.record;
        EXPECT_EQ(audio->getMusicVolume(), c.music ? 0.35f : 0.0f) << c.record;
        EXPECT_EQ(audio->getEffectsVolume(), c.effects ? 0.5f : 0.0f) << c.record;
        pool.reset();
    }
}

TEST_F(SoundInfoTest, MusicRequestsPlayEachTrackOnceAndStopKeepsItStopped)
{
    start();
    audio->clearCalls();
    // The second request for track 1 is ignored because that track is already playing. Track 0
    // then replaces it without a stopMusic call, the request with play set to false gives the
    // single stop, and the final request for track 0 starts nothing.
    playTrack(1);
    playTrack(1);
    playTrack(0);
    playTrack(-1, false);
    playTrack(0);
    EXPECT_EQ(callsOf("playMusic"), (std::vector<Call>{{"playMusic", "bgm2.mp3", 0, true}, {"playMusic", "bgm1.mp3", 0, true}}));
    EXPECT_EQ(callsOf("stopMusic").size(), 1u);
}

TEST_F(SoundInfoTest, EffectsPlayByIndexAndUnknownIndexesPlayNothing)
{
    start();
    audio->clearCalls();
    playEffect(3);
    // With 52 effects, 52 is the first index past the end. Track 3 is likewise the first past the
    // three tracks.
    playEffect(52);
    playEffect(-2);
    playEffect(-1);
    playTrack(3);
    playTrack(-5);
    EXPECT_EQ(audio->getCalls(), (std::vector<Call>{{"playEffect", "go.wav", 0, false}}));
}

TEST_F(SoundInfoTest, PostedRequestWaitsForItsDelay)
{
    start();
    audio->clearCalls();
    SI_SoundEffect::playSound(*pool, 0, 0.5f, true);
    // The delay is 0.5: after 0.25 nothing may play, and 0.25 + 0.3 = 0.55 is past it. The update
    // with zero time gives the pool one more pass, so the test does not depend on delivery
    // happening in the same pass in which the delay runs out.
    pool->update(0.25f);
    EXPECT_TRUE(callsOf("playEffect").empty());
    pool->update(0.3f);
    pool->update(0.0f);
    EXPECT_EQ(callsOf("playEffect").size(), 1u);
}

TEST_F(SoundInfoTest, EndingTheTableEndsTheAudio)
{
    start();
    pool.reset();
    EXPECT_TRUE(audio->isEnded());
}

} // namespace
} // namespace qv::test
