// The sounds of a turn in the whole game: the acting character's own action sounds when its action
// lands, and the impact sounds of what lands, as the audio hears them.
#include "BattleTestSupport.h"

#include "Data/Tables/SoundInfo.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Scene/Stage/Battle/Behavior.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using C = CP_CharacterControl;

class BehaviorSoundTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        startBattle(battleOf("IronWarrior", "FrostWizard"));
        if (!HasFatalFailure()) {
            startFight();
        }
    }

    // Plays one turn and runs until the player's action has finished; the effects heard meanwhile.
    std::vector<std::string> soundsOfTurn(int myBlock, int otherBlock)
    {
        const std::size_t heard = game->getBackend().getAudio().getCalls().size();
        playTurn(myBlock, otherBlock);
        const auto finished = [&] {
            return std::count(matchControl->codes->begin(), matchControl->codes->end(), C::kCodeLeftActionFinish) > 0;
        };
        EXPECT_TRUE(game->runUntil(finished, 5 * kFramesPerSecond)) << "the player's action never finished";
        game->stepFrames(2);   // the last requests reach the audio
        std::vector<std::string> sounds;
        const auto& calls = game->getBackend().getAudio().getCalls();
        for (std::size_t i = heard; i < calls.size(); ++i) {
            if (calls[i].what == "playEffect") {
                sounds.push_back(calls[i].name);
            }
        }
        return sounds;
    }

    static std::string soundOf(int id) { return SoundInfo::sEffectList[static_cast<std::size_t>(id)]; }
    static bool heard(const std::vector<std::string>& sounds, int id)
    {
        return std::find(sounds.begin(), sounds.end(), soundOf(id)) != sounds.end();
    }
};

TEST_F(BehaviorSoundTest, ALandingAttackPlaysTheAttackersThreeSoundsAndTheFullImpact)
{
    const int index = myControl->getMyData().index;
    ASSERT_GE(index, 0);
    const std::vector<std::string> sounds = soundsOfTurn(C::kBlockAttack, C::kBlockNone);
    for (int id : Behavior::actionSoundsOf(index, Behavior::kTypeAttack)) {
        EXPECT_TRUE(heard(sounds, id)) << soundOf(id);
    }
    for (int id : Behavior::demageSoundsOf(Behavior::kTypeAttack)) {
        EXPECT_TRUE(heard(sounds, id)) << soundOf(id);
    }
}

TEST_F(BehaviorSoundTest, ABlockedAttackPlaysNeitherTheAttackersSoundsNorItsImpact)
{
    const int index = myControl->getMyData().index;
    const std::vector<std::string> sounds = soundsOfTurn(C::kBlockAttack, C::kBlockDefence);
    EXPECT_FALSE(heard(sounds, Behavior::actionSoundsOf(index, Behavior::kTypeAttack).front()));
    EXPECT_FALSE(heard(sounds, 17)) << "no weapon impact on a guard";
    EXPECT_TRUE(heard(sounds, 19)) << "the guard that held sounds";
}

} // namespace
} // namespace qv::test
