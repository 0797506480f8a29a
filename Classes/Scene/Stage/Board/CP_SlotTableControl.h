#pragma once

#include "Data/Records/SlotData.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/MapWrap.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Kernel/VectorWrap.h"
#include "Scene/Stage/Board/BorrowedItem.h"
#include "Scene/Stage/Board/SlotEntityPool.h"

#include <array>
#include <string>

namespace qv {

class CP_ColSlotLineControl;
class CP_RowSlotLineControl;
class CP_SlotControl;
class Entity;
class SI_CommandProcess;
class SI_SlotTalbeResource;

// The puzzle board: it asks for the block kinds and timings, builds the 36 slots, the twelve
// lines, the four actions, the four gauges and the hint, loads the block and flash pictures into
// its pools, fills the board, fades it and shows the "time up" sign, and when the round's time
// has run out waits until every part of the board is at rest before it reports that the board has
// stopped (once per round). The round's start and end reach the slots directly, as they reach
// the table.
//
// Made by the stage screen, which sets the table's registry callback (run once, when every
// picture has loaded) and adds it to the command pool; the slots, lines and actions it creates
// belong to the command pool as well. Main thread only.
class CP_SlotTableControl : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x40000;
    static constexpr int kPoolSize = 40;           // blocks and flashes loaded per kind
    // The rest-check targets, in the order the questions are sent.
    enum StopTarget : int { kStopSlots, kStopActions, kStopAttack, kStopMagic, kStopGuard, kStopSkill, kStopTargetCount };

    // `poolSize` entities are loaded per kind and pool; the pools grow beyond it when needed.
    explicit CP_SlotTableControl(int poolSize = kPoolSize);
    ~CP_SlotTableControl() override;

    virtual void initSlotTableControl();
    virtual void destroySlotTableControl();

    void enterCommandSource() override;
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    virtual void requesSlotTableInfo();
    virtual void reciverSlotTableInfo(void* requester, void* message);
    virtual void requesSlotTableResource();
    virtual void reciverSlotTableResource(void* requester, void* message);
    virtual void requesSlotEffectResource();
    virtual void reciverSlotEffectResource(void* requester, void* message);
    virtual void createslot();
    virtual void createAction();

    // The block kind of a picture or kind name (any of a kind's four names); 0 for none.
    int getSlotType(const std::string& name) const;

    // A block of a random kind (each of the four equally likely), or of `kind`, attached to the
    // board node; a removal flash of `kind`. Scale 1, opacity 255, white. The caller holds the
    // entity until it pushes it back.
    Entity* slotEntityPop();
    Entity* slotEntityPop(int kind);
    Entity* effectEntityPop(int kind);
    // Stops the entity, detaches it from the board node and puts it back into the pool of its kind.
    void slotEntitypush(Entity* entity);
    void effectEntitypush(Entity* entity);

    CP_RowSlotLineControl* getRowSlotLine(int row) const;
    CP_ColSlotLineControl* getColSlotLine(int column) const;
    // The slot of cell (column, row); null outside the board or before the board is built.
    CP_SlotControl* getSlot(int column, int row) const;

    float getMoveTime() const { return moveTime; }
    float getEffectTime() const { return effectTime; }
    const MapWrap<int, SlotData>& getSlotData() const { return slotData; }
    gfx::Node* getBoardNode() const { return boardNode.get(); }
    gfx::Node* getTimeUpNode() const { return timeUpNode.get(); }
    // The pools of a kind (null for a kind without slot data).
    SlotEntityPool* getSlotPool(int kind) const { return slotPool.getData(kind); }
    SlotEntityPool* getEffectPool(int kind) const { return effectPool.getData(kind); }
    bool isStopReported() const { return stopReported; }
    // Whether the slot data was refused (it must hold all four kinds); the board is not built then.
    bool isSlotDataRejected() const { return slotDataRejected; }

    void tableFadeIn();
    void tableFadeOut();
    void requestRoundReady();
    void requestBattleReady();
    void requestStartTimeUp();
    void requestFinishTimeUp();
    void requestSlotStopCheck();
    void reciverSlotStopCheck(void* requester, void* message);

private:
    void takeTableResource(SI_SlotTalbeResource* resource);
    void processCode(SI_CommandProcess* command);
    void requestFill();
    void requestRoundStart();
    void requestRoundFinish();
    // Posts the plain command `code` to the processes of `commandKind`.
    void sendCode(int code, int commandKind);
    void clearStopReplies();
    // Every node the table fades: the board node and the four gauge bars.
    template <typename Visit>
    void eachFadedNode(Visit visit);
    Entity* popFrom(MapWrap<int, SlotEntityPool>& pools, int kind);
    void pushTo(MapWrap<int, SlotEntityPool>& pools, Entity* entity);
    // Loads `poolSize` entities of the picture `pictureOf` names for every kind, answered by `reciver`.
    void requestPictures(std::string SlotData::*pictureOf, void (CP_SlotTableControl::*reciver)(void*, void*));
    void fillPools(void* message, MapWrap<int, SlotEntityPool>& pools);

    const int poolSize;
    gfx::RefPtr<gfx::Node> uiOwner;                     // the battle HUD
    gfx::RefPtr<gfx::Node> boardNode;
    std::array<gfx::RefPtr<gfx::Sprite>, 4> guageBars;  // attack, magic, guard, skill
    gfx::RefPtr<gfx::Node> timeUpNode;
    gfx::Point timeUpRest;                              // where the time-up sign comes to rest
    float moveTime = 0.0f;                              // seconds
    float effectTime = 0.0f;
    MapWrap<int, SlotData> slotData;                    // by block kind
    MapWrap<int, SlotEntityPool> slotPool;              // board blocks, by kind
    MapWrap<int, SlotEntityPool> effectPool;            // removal flashes, by kind
    // The processes below belong to the command pool; the table only lists them.
    MapWrap<int, CP_ColSlotLineControl, BorrowedItem<CP_ColSlotLineControl>> colLines;  // by column
    MapWrap<int, CP_RowSlotLineControl, BorrowedItem<CP_RowSlotLineControl>> rowLines;  // by row
    VectorWrap<VectorWrap<CP_SlotControl, BorrowedItem<CP_SlotControl>>> slots;         // [row][column]
    std::array<bool, kStopTargetCount> stopReplies{};   // at rest, per rest-check target
    bool stopReported = false;                          // "board stopped" sent this round
    int stopCheckSerial = 0;                            // the rest-check round whose answers count
    bool slotDataRejected = false;
};

} // namespace qv
