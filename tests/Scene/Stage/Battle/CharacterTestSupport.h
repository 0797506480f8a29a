#pragma once

// Two fighters face each other headless in the whole game: their avatars stand on a stage node
// of the running scene, their character controls are in the command pool, and stand-ins for the
// match control, the collision control and the two bars record what the controls tell them. A
// test plays a turn (the action message each side gets), lets a behavior arrive as the collision
// control would, and looks at the damage, codes and counters.

#include "Support/GameTest.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/CP_FXCollusionControl.h"
#include "Scene/Stage/Battle/CharacterSide.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// A damage report as the match control received it.
struct DemageReport {
    AvataEntity* avata;
    AvataEntity* otherAvata;
    float demage;
    int actionCode;
    int blockType;
};

// Everything the stand-ins heard, shared because the registry may end them before a test looks.
struct BattleRecord {
    std::vector<int> matchCodes;            // plain codes to the match control (kind 0x4000B)
    std::vector<DemageReport> demages;
    std::vector<int> myBarCodes;            // to the player's bar (0x40007)
    std::vector<int> otherBarCodes;         // to the opponent's bar (0x40008)
    std::vector<gfx::RefPtr<Behavior>> flights;   // handed to the collision control, in order
    std::vector<int> everyProcessCodes;     // codes sent to every process (confusion on and off)
    // A drain asked of a bar gives up these blocks (children of that bar's sprite); a push to a
    // bar is recorded by its kind and block count.
    std::vector<gfx::RefPtr<Entity>> magicBlocks;
    std::vector<std::pair<int, int>> drainPushes;

    int countOf(const std::vector<int>& codes, int code) const;
};

// Records the command messages of one process kind.
class RecordingProcess : public GameCommandProcess {
public:
    RecordingProcess(int kind, std::shared_ptr<BattleRecord> record);

    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

private:
    std::shared_ptr<BattleRecord> record;
};

class CharacterTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The two characters' data, copied and scaled to `level`, and their avatars on the stage.
    void makeFighters(const std::string& leftName, const std::string& rightName, int level = 1);
    // Makes the Left and Right controls of the two classes and adds them to the command pool.
    template <typename LeftClass, typename RightClass>
    void addControls()
    {
        left = new CharacterSide<LeftClass, true>(leftAvata, rightAvata, *leftData, *rightData);
        right = new CharacterSide<RightClass, false>(rightAvata, leftAvata, *rightData, *leftData);
        addProcesses();
    }
    // The action code of `blockType` for the side with `data`: a skill is its action type.
    static int actionCodeOf(int blockType, const AvataDataInfoCopy& data);
    // Both sides get this turn's blocks, as the match control sends them; two frames pass.
    void play(int leftType, int rightType);
    // `owner`'s current behavior arrives, as the collision control hands it over; a frame passes.
    void arrive(CP_CharacterControl* owner);
    // `behavior`, flying as `owner`'s, arrives.
    void arriveAs(Behavior* behavior, CP_CharacterControl* owner);
    // A plain code to the character controls; a frame passes.
    void sendToCharacters(int code);
    // Damage reports on `avata`, in order.
    std::vector<float> demagesOn(AvataEntity* avata) const;

    std::unique_ptr<AvataDataInfoCopy> leftData;
    std::unique_ptr<AvataDataInfoCopy> rightData;
    gfx::RefPtr<gfx::Node> stage;
    AvataEntity* leftAvata = nullptr;    // children of the stage
    AvataEntity* rightAvata = nullptr;
    CP_CharacterControl* left = nullptr;     // owned by the command pool
    CP_CharacterControl* right = nullptr;
    std::shared_ptr<BattleRecord> record = std::make_shared<BattleRecord>();
    // Set before `addControls`: the real collision control moves the behaviors (and no flight
    // is recorded).
    bool realFlight = false;
    CP_FXCollusionControl* flight = nullptr;   // then owned by the command pool

private:
    void addProcesses();
};

} // namespace qv::test
