#pragma once

#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Scene/Stage/Board/BoardPlayer.h"

#include <array>
#include <optional>

namespace qv {

class CP_SlotTableControl;
class Entity;

// Shows a stuck player a move: when a round has run for a while without a touch, the two blocks
// of the best swap (as the board player weighs it) pulse until the board is touched or the round
// ends, and the wait starts again. The player's hint switch (kept with the sound switches) turns
// it off. It never takes a touch, so the slots see every touch as before.
//
// Made and added by the slot table with its slots; the table outlives it. Main thread only.
class CP_SlotHintControl : public RegistryCallFunctoion, public GameCommandProcess {
public:
    static constexpr int kKind = 0x40060;
    static constexpr float kIdleSeconds = 5.0f;
    // A frame longer than this counts as this long, so coming back from the background does not
    // show a hint at once.
    static constexpr float kLongestFrame = 0.25f;
    static constexpr int kPulseTag = 0x4806;

    explicit CP_SlotHintControl(CP_SlotTableControl* table);
    ~CP_SlotHintControl() override;

    void enterCommandSource() override;
    void exitCommandSource() override;
    void cancelCommand() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    bool beginTouch(GfxSingleTouchInfo* touch) override;
    bool moveTouch(GfxSingleTouchInfo* touch) override;
    bool endTouch(GfxSingleTouchInfo* touch) override;

    void reciverHintSetting(void* requester, void* message);

    // The swap the blocks pulse for, while they do.
    const std::optional<SwapMove>& getShownSwap() const { return shown; }

private:
    void requestHintSetting();
    void showHint();
    void hideHint();
    void restartWait();

    CP_SlotTableControl* table;
    BoardPlayer player;
    bool hintsOn = false;          // until the sound table answers
    bool roundRunning = false;
    float idle = 0.0f;
    std::optional<SwapMove> shown;
    std::array<Entity*, 2> pulsing{};   // the two blocks, owned by their slots
};

} // namespace qv
