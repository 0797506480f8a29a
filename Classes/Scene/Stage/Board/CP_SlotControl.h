#pragma once

#include "Engine/Base/Geometry.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Resource/Entity/Collision/CollisionArea.h"
#include "Scene/Stage/Board/eSlot_State.h"

#include <vector>

namespace qv {

class CP_ColSlotLineControl;
class CP_SlotTableControl;
class Entity;
class SI_CommandProcess;

// One cell of the board: it knows its column, row and neighbours, holds its block, turns the
// player's drag into a swap request and runs the cell's state machine (ready, moving, checked,
// removed, open for refill), which the slot actions drive with state requests.
//
// Made by the table, owned by the command pool. The block is borrowed from the table's pool: the
// pool's reference on it travels with it (the slot, the drop action or the delete action holds
// it) until it is pushed back. Main thread only.
class CP_SlotControl : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x40002;
    static constexpr int kDragThreshold = 12;   // points a drag may wander before it swaps

    CP_SlotControl(int column, int row, CP_SlotTableControl* table);
    ~CP_SlotControl() override;

    virtual void initSlotControl();
    virtual void destroySlotControl();

    // Input locked and round inactive: the board is filled with input locked.
    void enterCommandSource() override;
    // Gives the block, if any, back to the table's pool.
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    bool beginTouch(GfxSingleTouchInfo* touch) override;
    bool moveTouch(GfxSingleTouchInfo* touch) override;
    bool endTouch(GfxSingleTouchInfo* touch) override;

    // The cell rectangle in layout coordinates.
    void setSlotArea(int left, int bottom, int right, int top);
    // The board node's position when the HUD's nodes arrived; blocks are placed relative to it.
    void setBGPos(int x, int y);
    // Stores the block (null: the cell is empty) and places a block on the cell centre.
    void setSlotEntity(Entity* entity);
    Entity* getSlotEntity() const { return block; }
    // The cell centre relative to the board node.
    gfx::Point getSlotEntityPosition() const;
    // The block's kind through the table's names; 0 without a block.
    int getSlotEntityType() const;

    void setState(eSlot_State next);
    // Whether `query` is the current state or waiting among the pending states.
    bool isState(eSlot_State query) const;
    // Applies the request `request` to the state machine; true when `popState` must follow.
    bool addState(eSlot_State request);
    // Enters the next pending state (ready when none is pending).
    void popState();
    eSlot_State getState() const { return state; }
    const std::vector<eSlot_State>& getPendingStates() const { return pendingStates; }

    void slotMove(CP_SlotControl* partner);
    // The swap request towards `target` (only when it exists and is ready).
    void sendMoveAction(CP_SlotControl* target);
    // Asks this slot and every slot above it to be refilled; `cause` is the slot below, or null.
    void slotOpen(CP_SlotControl* cause);
    // Back to eSlot_Stop with nothing pending.
    void sendSlotStopOk();
    void slotFadeIn();
    void slotFadeOut();
    // Non-zero lets state requests through.
    virtual int requestSlotCheckType() { return 1; }

    void setNeighbours(CP_SlotControl* left, CP_SlotControl* right, CP_SlotControl* up, CP_SlotControl* down);
    CP_SlotControl* getLeft() const { return left; }
    CP_SlotControl* getRight() const { return right; }
    CP_SlotControl* getUp() const { return up; }
    CP_SlotControl* getDown() const { return down; }
    void setColSlotLine(CP_ColSlotLineControl* line) { colLine = line; }
    CP_ColSlotLineControl* getColSlotLine() const { return colLine; }
    CP_SlotTableControl* getTable() const { return table; }
    int getColumn() const { return column; }
    int getRow() const { return row; }
    const CollisionArea& getSlotArea() const { return area; }
    bool containsPoint(float x, float y) const;
    bool isInputLocked() const { return inputLocked; }
    bool isRoundActive() const { return roundActive; }
    bool isTouchActive() const { return touchActive; }
    // At rest for the rest check: ready, or stopped with nothing pending.
    bool isAtRest() const;

private:
    void processCode(SI_CommandProcess* command);
    // The common rule of `addState` once the current state's own rules let `request` through.
    bool continueState(eSlot_State request);
    bool isPending(eSlot_State query) const;
    // A neighbour that can take part in a swap: it exists and is ready.
    static bool isSwapTarget(const CP_SlotControl* slot);

    CP_SlotTableControl* const table;
    CP_ColSlotLineControl* colLine = nullptr;    // only on the top slot (row 5)
    CP_SlotControl* left = nullptr;              // neighbours, null at the board's edge
    CP_SlotControl* right = nullptr;
    CP_SlotControl* up = nullptr;
    CP_SlotControl* down = nullptr;
    const int column;
    const int row;
    int boardX = 0;                              // the board node's position
    int boardY = 0;
    int touchStartX = 0;
    int touchStartY = 0;
    bool touchActive = false;                    // a touch began on this slot and may still swap
    CollisionArea area;
    Entity* block = nullptr;
    bool inputLocked = false;
    bool roundActive = false;                    // clear: the slot asks for no checks
    eSlot_State state = eSlot_Stop;
    std::vector<eSlot_State> pendingStates;      // front first
};

} // namespace qv
