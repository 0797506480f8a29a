#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/MapWrap.h"
#include "Scene/Stage/Board/BorrowedItem.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/SlotEntityPool.h"

#include <array>
#include <map>
#include <set>

namespace qv {

class CP_SlotControl;
class Entity;
class SI_SendSlotMultiType;
class SI_SlotDeleteActionInfo;
class SI_SlotTalbeResource;

// The removal of matched blocks: each block flashes and fades away, its cell is emptied at once
// (so the column above starts to fall), and a light flies from it to the gauge of its kind, where
// it credits 1, 2 or 3 points (blocks of a four-run or a crossing count double, of a five-run
// triple; those show an "x2" or "x3" mark as they go).
//
// Made by the table's createAction, owned by the command pool. An engine object, because the
// animations call it back. The blocks and flashes come from the table's pools and go back there;
// the lights, marks and glows are its own pools, which grow when a big cascade needs more.
class CP_SlotDeleteActionControl : public gfx::Ref, public CP_SlotActionControl {
public:
    static constexpr int kPoolSize = 36;     // lights, marks and glows loaded of each picture
    static constexpr float kBlockLinger = 0.7f;
    static constexpr int kMarkZOrder = 254;
    static constexpr int kGlowZOrder = 255;

    // The pools of the action, in the order they are loaded.
    enum PoolType : int { kLightPool, kDoubleMarkPool, kTripleMarkPool, kDoubleGlowPool, kTripleGlowPool, kPoolTypeCount };

    CP_SlotDeleteActionControl(CP_SlotTableControl* table, float effectTime, int poolSize = kPoolSize);
    ~CP_SlotDeleteActionControl() override;

    // Loads the lights, marks and glows.
    void enterCommandSource() override;
    // Gives the blocks and flashes still playing back to the table, and every light, mark and
    // glow to the resource pool.
    void exitCommandSource() override;
    // A scene change ends the board without exits: nothing that plays may call back afterwards.
    void cancelCommand() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;
    void actionFinish() override;

    void reciverEntity(void* requester, void* message);
    // Removes the block of `slot`.
    void deleteSlot(CP_SlotControl* slot);
    // Shows the double or triple marks on the listed blocks and remembers their multiplier.
    void requestMultiType(const SI_SendSlotMultiType& multi);

    // Animation callbacks.
    void reciverLaunchLight(gfx::Node* block);
    void reciverBlockEnd(gfx::Node* block);
    void reciverFlashEnd(gfx::Node* flash);
    void reciverLightArrive(gfx::Node* light);
    void reciverGlowStart(gfx::Node* mark);
    // A mark or glow has finished.
    void reciverMarkEnd(gfx::Node* mark);

    // No removal or flash plays and every light, mark and glow is back.
    bool isAtRest() const;
    const SlotEntityPool& getPool(PoolType type) const { return pools[type]; }
    int getRemovingCount() const { return static_cast<int>(blocks.size()); }
    gfx::Node* getGuageAnchor(int blockType) const;
    const std::set<int>& getDoubleIDs() const { return doubleIDs; }
    const std::set<int>& getTripleIDs() const { return tripleIDs; }

private:
    void takeDeleteRequest(SI_SlotDeleteActionInfo& request);
    // Keeps the table's gauge anchors, where the flying pictures of cleared slots go.
    void takeTableResource(const SI_SlotTalbeResource& resource);
    // A light in flight: the kind and entity id of the block it came from.
    struct Flight {
        int blockType = 0;
        int entityID = 0;
    };

    // The multiplier of the block `entityID`, used up with both its marks: 2 if it was marked
    // double, else 3 if marked triple, else 1.
    int takeMultiplier(int entityID);
    // Stops every removal, flash, light and mark; the blocks and flashes go back to the table's
    // pools, the rest to the action's own.
    void stopAnimations();
    void showMark(Entity* block, PoolType markPool);

    const float effectTime;
    const int poolSize;
    // The pools' pictures, by PoolType.
    std::array<SlotEntityPool, kPoolTypeCount> pools;
    // Blocks being removed and flashes playing, by entity id; each holds the table pool's
    // reference until it goes back.
    MapWrap<int, Entity, BorrowedItem<Entity>> blocks;
    MapWrap<int, Entity, BorrowedItem<Entity>> flashes;
    std::map<Entity*, int> removedTypes;                // the kind of each block being removed
    std::map<Entity*, Flight> lights;                   // lights in flight, with the pool's reference
    std::map<Entity*, SlotEntityPool*> marks;           // marks and glows showing, with their pool
    std::set<int> doubleIDs;                            // entity ids of blocks that count double
    std::set<int> tripleIDs;                            // ... and triple
    std::array<gfx::RefPtr<gfx::Node>, 4> guageAnchors; // attack, magic, guard, skill
};

} // namespace qv
