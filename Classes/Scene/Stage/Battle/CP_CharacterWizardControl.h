#pragma once

#include "Resource/Entity/Entities/EntityList.h"
#include "Scene/Stage/Battle/CharacterSide.h"
#include "Scene/Stage/Board/SlotEntityPool.h"

namespace qv {

class Entity;

// The Wizard: a skill that lands drains every magic block from the opponent's bar into its own.
// Each drained block bursts into four stars that fly to the end of the drained bar facing the
// Wizard; when every star is back, the blocks join the Wizard's bar. The stars come from a pool
// made when the control enters, which grows rather than ever running dry.
// Made by the match control for its side, owned by the command pool.
class CP_CharacterWizardControl : public CP_CharacterControl {
public:
    static constexpr int kStarPoolSize = 200;
    static constexpr int kStarsPerBlock = 4;
    static constexpr int kStarDepth = 200;
    static constexpr const char* kStarPicture = "puzzlegage_bright2.png";

    CP_CharacterWizardControl(AvataEntity* myAvata, AvataEntity* otherAvata, const AvataDataInfoCopy& myData,
                              const AvataDataInfoCopy& otherData);

    void requestSkill() override;
    // When the skill lands, the drain begins.
    void reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other) override;
    // Also loads the star pool.
    void enterCommandSource() override;
    // Also gives the stars back.
    void exitCommandSource() override;
    void destroyCommand() override;

    // Asks the opponent's bar for its magic blocks.
    virtual void requestDrainStep1();
    // Hands the drained blocks to my own bar.
    virtual void requestDrainStep2();

    const SlotEntityPool& getStarPool() const { return starPool; }
    const EntityList& getTakenBlocks() const { return takenBlocks; }

private:
    // The opponent's bar answered with the blocks it gave up.
    void reciverDrain(void* requester, void* message);
    void reciverStars(void* requester, void* message);
    // Four stars burst from `block`, in the drained bar `bar`.
    void flyStars(Entity* block, gfx::Node* bar);
    // A star has arrived at the bar's end.
    void reciverStar(gfx::Node* star);
    int myBarKind() const;
    int otherBarKind() const;

    SlotEntityPool starPool;
    int flyingStars = 0;
    EntityList takenBlocks;   // drained, on their way to my bar
};

using CP_CharacterWizardControlLeft = CharacterSide<CP_CharacterWizardControl, true>;
using CP_CharacterWizardControlRight = CharacterSide<CP_CharacterWizardControl, false>;

} // namespace qv
