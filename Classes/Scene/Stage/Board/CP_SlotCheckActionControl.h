#pragma once

#include "Kernel/MapWrap.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/SlotCheckInfo.h"
#include "Scene/Stage/Board/SlotSet.h"

#include <map>
#include <set>

namespace qv {

// The match check: every slot that comes to rest asks for a check; once the slot's column has
// been quiet for a moment, the row and column through the slot are evaluated, the blocks of runs
// of three or more are sent the removal request (a run of four or a crossing makes them count
// double, five or more triple), and a slot without a match is sent back to rest. Each run is
// announced (its sound, its x2 / x3 mark) once, however many of its cells are checked. It never
// reports itself busy: a pending check keeps its slot busy instead.
class CP_SlotCheckActionControl : public CP_SlotActionControl {
public:
    static constexpr int kSingleSound = 6;    // "block1.wav", a plain run of three
    static constexpr int kTripleSound = 7;    // "block2.wav"
    static constexpr int kDoubleSound = 8;    // "block3.wav"

    explicit CP_SlotCheckActionControl(CP_SlotTableControl* table);

    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;
    void actionFinish() override;

    void addSlotCheck(int column, int row, CP_SlotControl* slot);
    void updateSlotCheck(float dt);
    void compare(SlotCheckInfo* check);
    // Removal requests for `matched`; the checked slot alone goes back to rest when it is not among them.
    void sendSameSlot(const SlotSet& matched, CP_SlotControl* checked);

    std::size_t getPendingCount() const { return pendingChecks.size(); }

private:
    // Whether every block of `run` is being removed already: the run was found through another
    // of its cells (in this pass, or in an earlier one whose removal has begun). Such a run has
    // been announced once and is not announced again.
    bool isRemovedRun(const SlotSet& run) const;

    MapWrap<unsigned, SlotCheckInfo> pendingChecks;      // by cell key
    SlotSet claimedThisPass;                             // the blocks sent for removal this pass
    std::map<int, std::set<unsigned>> pendingByColumn;  // cell keys by column
};

} // namespace qv
