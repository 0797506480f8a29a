#pragma once

#include "Data/Records/SlotData.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Board/SlotEntityPool.h"

#include <deque>
#include <vector>

namespace qv {

class Entity;
class SI_CommandProcess;
class SI_SlotGuageResource;

// The gauge of one block kind. Lights of removed blocks bring points (SI_SlotToGuageControl); the
// bar grows under a white overlay, and when it is full it flashes, sends four stars towards the
// battle bar, tells the battle centre that one action of its kind was earned (SI_SlotToBarControl)
// and starts again from zero. Points that come during the full sequence wait and are added after
// it. The maximum is the selected character's `needsslot` for the kind.
//
// Made by the table for each block kind, owned by the command pool. An engine object, because the
// stars' actions call it back. Main thread only.
class CP_SlotGuageControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kStarCount = 4;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFlashSeconds = 0.15f;
    // Where the stars fly, in the space of the bar's grandparent (the battle bar's block line).
    static constexpr float kStarTargetX = 50.0f;
    static constexpr float kStarTargetY = 400.0f;

    // The display states of the bar.
    enum DisplayState : int {
        kIdle = 0,        // shows the value
        kGrowing = 1,     // points are being added under the white overlay
        kSettled = 2,     // the new value is in; full or not decides what follows
        kFullFlash = 3,   // the full bar shrinks away
        kStars = 4,       // the stars are launched
        kWaiting = 5,     // until the last star has landed
    };

    // The process kind of the gauge of `blockType` (0x40003 attack .. 0x40006 skill).
    static constexpr int kindOf(int blockType) { return 0x40002 + blockType; }

    // `kind` is the gauge's process kind; the slot data of its block kind is copied.
    CP_SlotGuageControl(int kind, const SlotData& slotData);
    ~CP_SlotGuageControl() override;

    virtual void initSlotGuageControl();
    // Detaches and lets go the overlay, the full bar and the stars still in flight.
    virtual void destroySlotGuageControl();

    // Asks for the maximum.
    void enterCommandSource() override;
    // Gives the overlay, the full bar and the stars back to the resource pool.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    void requestSlotGuageInfo();
    void reciverSlotGuageInfo(void* requester, void* message);
    void requestEntity();
    void reciverEntity(void* requester, void* message);
    // Queues `points` and starts adding them if the bar is free.
    void pushGuage(int points);
    // Starts, or extends, a grow animation from the waiting points, never past the maximum.
    void popGuage();
    // Turns an overfull value into full notices at once and redraws the bar.
    void requestGuageCheck();
    // Tells the battle centre that `count` actions of this kind were earned.
    void requestFullGuage(int count);
    // A star has finished its flight.
    void reciverBrightStar(gfx::Node* star);
    void requestGuageStart() {}
    void requestGuageStop() {}

    int getBlockType() const { return slotData.slotType; }
    // 0 until the character's answer has come; never below 1 after.
    int getMaximum() const { return maximum; }
    int getValue() const { return value; }
    int getIncoming() const { return incoming; }
    const std::deque<int>& getPendingAmounts() const { return pendingAmounts; }
    int getDisplayState() const { return displayState; }
    gfx::Sprite* getBar() const { return bar.get(); }
    Entity* getWhiteOverlay() const { return whiteOverlay.get(); }
    Entity* getFullBar() const { return fullBar.get(); }
    const SlotEntityPool& getStarPool() const { return starPool; }
    // Nothing waits, the bar is idle and every star is back.
    bool isAtRest() const;

private:
    void processCommand(SI_CommandProcess* command);
    void takeResource(const SI_SlotGuageResource& resource);
    // Puts the overlay and the full bar on the current bar.
    void attachParts();
    // Shows `fraction` (at most 1) of the bar's width on the bar, and on the overlay if shown.
    void showFraction(float fraction);
    void launchStars();
    // The last star has landed (or none could fly): one full notice, and the gauge starts again
    // from zero with the points that waited.
    void finishFullSequence();
    // The bar's texture size in points; zero without a bar or texture.
    gfx::Size barSize() const;

    SlotData slotData;
    int maximum = 0;
    int value = 0;
    int incoming = 0;                       // points the running grow animation adds
    std::deque<int> pendingAmounts;         // oldest first
    int displayState = kIdle;
    float elapsed = 0.0f;                   // seconds into the current step
    gfx::RefPtr<gfx::Node> uiOwner;         // the battle HUD
    gfx::RefPtr<gfx::Sprite> bar;
    gfx::RefPtr<gfx::Node> anchor;          // where the lights land
    gfx::RefPtr<Entity> whiteOverlay;
    gfx::RefPtr<Entity> fullBar;
    bool picturesRequested = false;
    SlotEntityPool starPool;
    std::vector<Entity*> flyingStars;       // popped from the pool, with the pool's reference
};

} // namespace qv
