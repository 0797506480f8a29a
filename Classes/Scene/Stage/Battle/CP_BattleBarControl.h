#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"

#include <deque>
#include <string>
#include <vector>

namespace qv {

class CP_BattleControl;
class Entity;
class SI_CommandProcess;
class SI_MagicDrainInfo;
class SI_SlotToBarControl;

// One side's block bar: a row of small block sprites on the battle bar, one for every action the
// side has collected and not yet played. Blocks come in at the front and are played from the
// front (the block collected last is played first); a defence breaks the front block; a drain
// moves magic blocks to the other bar. The bar answers the match control's turn questions with
// its front block. Sprites are borrowed from the battle control's pools and given back there.
//
// The player's bar (CP_BattleMyBarControl) and the opponent's (CP_BattleOtherBarControl) differ
// in their side of the bar and in the fields they answer. Made by the battle control, owned by
// the command pool. An engine object (effect actions call it back). Main thread only.
class CP_BattleBarControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr const char* kBlockEffectPicture = "fx_miniblock.png";
    static constexpr const char* kBreakEffectPicture = "fx_miniblock_break.png";
    static constexpr float kMargin = 5.0f;   // from the bar's edges to the first block
    static constexpr float kShowSeconds = 0.1f;
    static constexpr float kShowRise = 60.0f;
    static constexpr float kShowScale = 1.5f;

    // The bar holds `battle` by a reference, so it can give its blocks back however the battle's
    // processes are taken down; `barSprite` is borrowed from the battle control, which keeps it.
    CP_BattleBarControl(int kind, CP_BattleControl* battle, gfx::Sprite* barSprite);
    ~CP_BattleBarControl() override;

    virtual void initBattleBarControl();
    // Lets the effect sprites go and forgets the blocks.
    virtual void destroyBattleBarControl();

    // Loads the two effect sprites.
    void enterCommandSource() override;
    // Gives every block back to the battle control and the effect sprites back to the resource pool.
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    // `count` blocks of `slotType` in at the front, one after the other.
    virtual void pushMiniSlot(int slotType, int count);
    // Takes the front block out, gives it back to the battle control and plays the removal (or,
    // after a defence, the break) effect where it was; null for an empty bar.
    virtual Entity* popMiniSlot();
    // Places every block; lineDrainSort leaves the front block where it is.
    virtual void lineSort();
    virtual void lineDrainSort();
    // Moves every magic block into `taken`, front first; the others keep their order.
    virtual void popMagicEntity(std::vector<Entity*>& taken);
    // Appends `blocks` at the back of this bar; the caller hands over one reference on each.
    virtual void pushMagicEntity(const std::vector<Entity*>& blocks);
    // Lifts `block`, the next one to be played, out of the row.
    virtual void requestShowBlock(Entity* block);

    // The block kind a bar picture shows: 1 attack, 2 magic, 3 guard, 4 skill, 0 none.
    static int getType(const std::string& name);

    const std::deque<Entity*>& getBlocks() const { return blocks; }
    Entity* getFrontBlock() const { return blocks.empty() ? nullptr : blocks.front(); }
    int getFrontType() const;
    bool isBreak() const { return breakFlag; }
    Entity* getBlockEffect() const { return blockEffect.get(); }
    Entity* getBreakEffect() const { return breakEffect.get(); }

protected:
    // Where block `index` (0 = front) of the row goes, `step` apart, for blocks of size
    // (`width`, `height`) on a bar `barWidth` wide.
    virtual gfx::Point blockPosition(int index, float step, float width, float height, float barWidth) const = 0;
    // Whether this is the player's bar: it decides the side of the lift of a shown block, the
    // side of the "win" pose, the break code it hears and the fields it answers.
    virtual bool isPlayerSide() const = 0;
    // A focus arrives: the match control plays the side's "win" pose.
    virtual void focusBlock(int slotType);
    // The cheat block (player's bar only): the front block becomes one of `slotType`.
    virtual void cheatBlock(int) {}

    // Puts `block` (one reference, the caller's) into the row at the front and on the bar sprite.
    void insertFront(Entity* block);
    // Takes the front block out of the row (the caller gives it back) and puts `block` there.
    void replaceFront(Entity* block);
    CP_BattleControl* getBattle() const { return battle.get(); }
    gfx::Sprite* getBarSprite() const { return barSprite; }

private:
    void takeBarMessage(SI_SlotToBarControl* message);
    // The Wizard's drain: give up the magic blocks into the message, or take the ones it carries.
    void takeDrain(SI_MagicDrainInfo* drain);
    // Writes this bar's block into its side's field of the turn and show-block questions and of
    // the cheat-block check.
    void answerCommand(SI_CommandProcess* command);
    // Lays out the blocks from `first` on.
    void placeBlocks(std::size_t first);
    void playRemoval(gfx::Point at);
    void reciverEffect(void* requester, void* message);
    void reciverEffectEnd(gfx::Node* effect);

    gfx::RefPtr<CP_BattleControl> battle;
    gfx::Sprite* barSprite;     // borrowed: the blocks are its children
    std::deque<Entity*> blocks; // one reference each (lent by the battle control); 0 is the front
    bool breakFlag = false;     // the next removal is a break
    gfx::RefPtr<Entity> blockEffect;
    gfx::RefPtr<Entity> breakEffect;
};

} // namespace qv
