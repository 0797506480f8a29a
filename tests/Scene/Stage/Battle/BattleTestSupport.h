#pragma once

// A battle headless in the whole game, without the stage screen: the game runs to the main menu,
// the battle screen's nodes stand on the running scene (the block bar, the fighting stage with
// its five backgrounds, the cover), a battle control sets the battle up for two characters
// chosen from the data and is handed the nodes, and a test can make the two character controls
// and the collision control and play turns by posting what the match control would.

#include "Support/GameTest.h"

#include "Data/Records/ItemDataInfo.h"
#include "Data/Tables/StageInfo.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_BattleControl.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/CP_FXCollusionControl.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Battle/CharacterControlMaker.h"
#include "Support/CodeProbe.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// Who fights, and what the data pool says about the fight.
struct BattleSetup {
    std::string me = "IronWarrior";
    std::string other = "SwiftArcher";
    int mode = StageInfo::MODE_ARCADE;
    int battleCount = 1;
    // What the campaign tables answer (campaign mode only): both levels and what the player wears.
    int myLevel = 1;
    int otherLevel = 1;
    std::optional<ItemDataInfo> weapon;
    std::optional<ItemDataInfo> armour;
    // Makes the match control the battle control hands the fight to; without one the battle has
    // none, and a test plays its part by posting what it would send.
    std::function<CP_MatchControl*()> makeMatchControl;
};

// A setup of `me` against `other`.
BattleSetup battleOf(std::string me, std::string other, int mode = StageInfo::MODE_ARCADE, int battleCount = 1);

// A battle control whose data question is answered at once by the data pool's own tables, for
// the characters of a BattleSetup instead of the ones the mode tables would pick; in campaign
// the levels and the equipment come from the setup.
class ScriptedBattleControl : public CP_BattleControl {
public:
    explicit ScriptedBattleControl(BattleSetup setup, int poolSize = kPoolSize)
        : CP_BattleControl(poolSize), setup(std::move(setup))
    {
    }

    void requestBattleInfo() override;
    void requestCampaignData() override;

protected:
    // The setup's, or none: then the tests play the match control's part themselves.
    CP_MatchControl* createMatchControl() override
    {
        return setup.makeMatchControl ? setup.makeMatchControl() : nullptr;
    }

private:
    BattleSetup setup;
};

// Receives the battle control's loaded callback.
class BattleLoaded : public RegistryCallFunctoion {
public:
    void reciverLoaded(void*, void*) { ++count; }
    int count = 0;
};

// Receives the answer to the turn question.
class TurnBlocks : public RegistryCallFunctoion {
public:
    void reciverTurn(void*, void* message);
    std::pair<int, int> kinds{-1, -1};
};

class BattleTest : public GameTest {
protected:
    // Where the battle screen puts its nodes.
    static constexpr gfx::Point kBarPosition{0, 384};        // bottom-left corner of the block bar
    static constexpr gfx::Point kStageHome{192, 496};        // the stage's rest between fights
    static constexpr gfx::Point kMyHpBarPosition{24, 540};
    static constexpr gfx::Point kOtherHpBarPosition{232, 540};
    static constexpr gfx::Point kMenuItemPosition{176, 536};

    // Makes one side's character control (left: the player's).
    using ControlMaker = std::function<CP_CharacterControl*(bool left, AvataEntity* mine, AvataEntity* other,
                                                            const AvataDataInfoCopy& myData,
                                                            const AvataDataInfoCopy& otherData)>;

    void SetUp() override;
    void TearDown() override;

    // Set by a derived fixture before SetUp to draw the frames (for pictures), in a language.
    bool offscreen = false;
    gfx::Language language = gfx::Language::English;

    // Makes the battle control for `setup` (with `poolSize` block sprites per kind), adds it, runs
    // until it has loaded and hands it the battle screen's nodes.
    void startBattle(const BattleSetup& setup = {}, int poolSize = CP_BattleControl::kPoolSize);
    // Adds the two character controls `maker` makes (by default the fighters' class controls)
    // and the collision control, as the match control does, and runs until the fighters' effects
    // have loaded.
    void startFight(const ControlMaker& maker = createCharacterControl);
    // Takes this turn's block out of each bar, as the match control does (SI_MatchTurnInfo to
    // every process, answered through its callback); the kinds of the two blocks, 0 for none.
    std::pair<int, int> takeTurnBlocks();
    // The turn's actions, as the match control sends them: each side's block type, a skill
    // played as its owner's skill action type. Delivered on the next frame.
    void playTurn(int myBlock, int otherBlock);
    // What the match control sends between turns (next turn) and at a win or loss (reset).
    void nextTurn();
    void reset();
    // `count` blocks of `blockType` for a bar, as the battle centre (player) or the AI sends them.
    void sendBlocks(bool mine, int blockType, int count, bool focus = false, bool cheat = false);
    // A plain command code to the processes of `commandKind` (every process by default).
    void sendCode(int code, int commandKind = SI_CommandProcess::kEveryCommandKind);
    // The action code of `blockType` for the side's character: a skill takes its skill action type.
    int actionCodeOf(bool mine, int blockType) const;

    CP_BattleBarControl* myBar() const;
    CP_BattleBarControl* otherBar() const;

    CP_BattleControl* battle = nullptr;         // owned by the command pool
    CP_CharacterControl* myControl = nullptr;   // likewise
    CP_CharacterControl* otherControl = nullptr;
    CP_FXCollusionControl* collusion = nullptr;
    CodeProbe* centre = nullptr;                // the battle centre (0x4000E)
    CodeProbe* roundControl = nullptr;          // the round control (0x4000D)
    CodeProbe* cheatBlocks = nullptr;           // the cheat-block control (0x40013)
    CodeProbe* matchControl = nullptr;          // the match control (0x4000B)
    BattleLoaded loaded;

    gfx::RefPtr<gfx::Node> screen;              // holds every node below
    gfx::RefPtr<gfx::Sprite> bar;
    gfx::RefPtr<gfx::Sprite> myHpBar;           // the hit-point bars and the menu item that
    gfx::RefPtr<gfx::Sprite> otherHpBar;        // slides with them
    gfx::RefPtr<gfx::Node> menuItem;
    gfx::RefPtr<gfx::Node> stage;
    gfx::RefPtr<gfx::Node> cover;
    std::array<gfx::RefPtr<gfx::Sprite>, 5> backgrounds;
};

} // namespace qv::test
