/*
 * Finds runs of equal blocks around slots that have come to rest and decides what each run is
 * worth. A request restarts the wait of its whole column; once a check's wait is over, `compare`
 * reads the row and the column through the slot, adds the runs that cross the primary one, sends
 * the sound and mark, and then sends state requests to the slots. The checks of one pass share
 * `claimedThisPass`, so several cells of the same run can be evaluated in turn while only the
 * first one announces it.
 */
#include "Scene/Stage/Board/CP_SlotCheckActionControl.h"

#include "Data/Messages/SI_SoundEffect.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t kRun = CP_SlotLineControl::kRunLength;
constexpr std::size_t kDoubleRun = 4;
constexpr std::size_t kTripleRun = 5;

} // namespace

CP_SlotCheckActionControl::CP_SlotCheckActionControl(CP_SlotTableControl* table)
    : CP_SlotActionControl(table, eSlotAction_Check)
{
}

int CP_SlotCheckActionControl::updateCommandSource(float dt)
{
    updateSlotCheck(dt);
    return 0;
}

void CP_SlotCheckActionControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    if (auto* command = messageCast<SI_CommandProcess>(info); command->code == SI_SlotCheckActionInfo::kCode) {
        auto* request = messageCast<SI_SlotCheckActionInfo>(command);
        // A request without a slot starts no check, yet it is still answered with success below.
        if (request->slot != nullptr) {
            addSlotCheck(request->column, request->row, request->slot);
        }
        request->successMsg();
    }
}

void CP_SlotCheckActionControl::actionFinish()
{
    registryExcute();
}

void CP_SlotCheckActionControl::addSlotCheck(int column, int row, CP_SlotControl* slot)
{
    auto* check = new SlotCheckInfo(column, row, slot);
    pendingChecks.insertData(check->key, check);
    // The new key joins the set before the loop, so the loop covers the new check together with
    // the older ones of its column.
    std::set<unsigned>& columnKeys = pendingByColumn[column];
    columnKeys.insert(check->key);
    // A block landing in the column postpones every check of the column.
    for (const unsigned key : columnKeys) {
        if (SlotCheckInfo* pending = pendingChecks.getData(key)) {
            pending->elapsed = 0.0f;
        }
    }
}

void CP_SlotCheckActionControl::updateSlotCheck(float dt)
{
    // Claims count for a single pass. In later passes `isRemovedRun` relies on the slots' own
    // eSlot_Delete state instead.
    claimedThisPass.clear();
    for (auto it = pendingChecks.begin(); it != pendingChecks.end();) {
        const unsigned key = it->first;
        SlotCheckInfo* check = it->second;
        if (!check->update(dt)) {
            ++it;
            continue;
        }
        compare(check);
        // The column is read from the check, so this has to come before `deleteData` removes the
        // entry that holds it.
        pendingByColumn[check->column].erase(key);
        pendingChecks.deleteData(key);
        // Erasing the entry invalidates `it`, so the walk resumes at the first key greater than
        // the one just handled.
        it = pendingChecks.upperBound(key);
    }
}

void CP_SlotCheckActionControl::compare(SlotCheckInfo* check)
{
    CP_SlotControl* slot = check->slot;
    SlotSet rowRun;
    SlotSet columnRun;
    if (CP_RowSlotLineControl* line = table->getRowSlotLine(check->row)) {
        line->compareSlot(slot, rowRun);
    }
    if (CP_ColSlotLineControl* line = table->getColSlotLine(check->column)) {
        line->compareSlot(slot, columnRun);
    }
    SlotSet matched;
    if (rowRun.size() >= kRun || columnRun.size() >= kRun) {
        // A row of three or more is the primary run; the crossing runs are found through its blocks.
        const bool rowPrimary = rowRun.size() >= kRun;
        const SlotSet& primary = rowPrimary ? rowRun : columnRun;
        // Exactly four cells count double and five or more triple; a plain three leaves both flags
        // clear unless a crossing run sets one.
        bool isDouble = primary.size() == kDoubleRun;
        bool isTriple = primary.size() >= kTripleRun;
        matched = primary;
        const int kind = slot->getSlotEntityType();
        // Each cell of the primary run is tried as a crossing point, the checked slot included. A
        // row of 3 crossed by a column of 3 gives 3 + 3 - 1 = 5 matched cells but counts double,
        // since the worth comes from the length of each run and not from the total.
        for (CP_SlotControl* member : primary) {
            SlotSet crossing;
            CP_SlotLineControl* across = rowPrimary
                                             ? static_cast<CP_SlotLineControl*>(table->getColSlotLine(member->getColumn()))
                                             : static_cast<CP_SlotLineControl*>(table->getRowSlotLine(member->getRow()));
            if (across != nullptr) {
                across->compareRun(member, kind, crossing);
            }
            if (crossing.size() < kRun) {
                continue;
            }
            matched.insert(crossing.begin(), crossing.end());
            isTriple = isTriple || crossing.size() >= kTripleRun;
            isDouble = isDouble || crossing.size() < kTripleRun;
        }
        // An already announced run skips the sound and mark but still sends its requests; a slot
        // in eSlot_Delete ignores the repeated one.
        if (isRemovedRun(matched)) {
            sendSameSlot(matched, slot);
            return;
        }
        // This looks at the primary run alone, so a row of 3 with a crossing plays this sound and
        // the double or triple sound as well.
        if (primary.size() == kRun) {
            SI_SoundEffect::playSound(kSingleSound, 0, true);
        }
        if (isTriple || isDouble) {
            auto* marks = new SI_SendSlotMultiType(getRegisterID());
            // Triple wins when both flags are set, for instance a row of 4 crossed by a column of
            // 5.
            marks->multipleType = isTriple ? SI_SendSlotMultiType::kTriple : SI_SendSlotMultiType::kDouble;
            for (CP_SlotControl* member : matched) {
                if (Entity* block = member->getSlotEntity()) {
                    marks->entityIDs.insert(block->getEntityID());
                    marks->entities.insert(block);
                }
            }
            // The marks go out ahead of the removal requests. The delete action stores them by
            // entity id and looks them up when it sends the block's points.
            GameCommandPool::sendSubjectInfo(marks);
            SI_SoundEffect::playSound(isTriple ? kTripleSound : kDoubleSound, 0, true);
        }
    }
    sendSameSlot(matched, slot);
}

bool CP_SlotCheckActionControl::isRemovedRun(const SlotSet& run) const
{
    // An empty run would pass this test, so the caller asks only after it has found a run of at
    // least three.
    return std::all_of(run.begin(), run.end(), [this](CP_SlotControl* member) {
        return claimedThisPass.count(member) > 0 || member->isState(eSlot_Delete);
    });
}

void CP_SlotCheckActionControl::sendSameSlot(const SlotSet& matched, CP_SlotControl* checked)
{
    for (CP_SlotControl* member : matched) {
        SI_SlotControlState::sendState(member, eSlot_Delete, getRegisterID());
        claimedThisPass.insert(member);
    }
    // With no run found `matched` is empty, so the checked slot always gets eSlot_Ready here;
    // otherwise it would stay in eSlot_Check.
    if (matched.find(checked) == matched.end()) {
        SI_SlotControlState::sendState(checked, eSlot_Ready, getRegisterID());
    }
}

} // namespace qv
