/*
 * Keeps entries by id and moves them through their states: due in one of two ordered maps, taken
 * out to run, finished until the end of a pass and, if handed over, deleted once nothing uses the
 * id. The register lock guards who is registered; the process lock guards the due, running,
 * finished, used and removed entries. Where both are needed the register lock comes first.
 * Functions holding a lock call others that take it again, so both must be re-entrant.
 */
#include "Kernel/RegistryTruck.h"

#include "Kernel/Register.h"
#include "Kernel/RegisterPerform.h"

namespace qv {

RegistryTruck::~RegistryTruck()
{
    destroyRegistryTruck();
}

void RegistryTruck::destroyRegistryTruck()
{
    // Ending an entry may hand further entries back to the store, so repeat until it is empty.
    for (;;) {
        // Both lists end their contents at the close of each round, after the guards are gone,
        // because the destructors run then may call the store.
        VectorWrap<RegistryInfo> records;
        VectorWrap<Registry, RegistryDelete> entries;
        {
            CriticalBlock registerGuard(&registerLock);
            CriticalBlock processGuard(&processLock);
            while (RegistryInfo* record = registryInfos.pop()) {
                records.insertData(record);
            }
            while (Registry* orphan = orphanPerforms.pop()) {
                entries.insertData(orphan);
            }
            while (Registry* removed = removeContain.pop()) {
                entries.insertData(removed);
            }
            processRegisters.clear();
            processPerforms.clear();
            runningRegistries.clear();
            finishedRegistries.clear();
            usedRegistries.clear();
        }
        if (records.empty() && entries.empty()) {
            return;
        }
    }
}

int RegistryTruck::getMakeRegisterID()
{
    CriticalBlock guard(&registerLock);
    return ++lastRegisterID;
}

void RegistryTruck::addRegister(Register* entry)
{
    CriticalBlock guard(&registerLock);
    const int registerID = entry->getRegisterID();
    if (!registryInfos.isExist(registerID)) {
        registryInfos.insertData(registerID, new RegistryInfo(entry, &performMemory));
    }
}

void RegistryTruck::addRegisterPerform(RegisterPerform* entry)
{
    CriticalBlock guard(&registerLock);
    const int registerID = entry->getRegisterID();
    RegistryInfo* record = registryInfos.getData(entry->getOwnerRegisterID());
    // A performer whose owner is already gone starts as an orphan: it can be removed or destroyed
    // but never becomes due.
    if (record == nullptr) {
        orphanPerforms.insertData(registerID, entry);
    } else {
        record->performs.emplace(registerID, entry);
    }
}

Register* RegistryTruck::getRegister(Register* entry)
{
    return isRegister(entry) ? entry : nullptr;
}

bool RegistryTruck::isRegister(Register* entry)
{
    return isRegister(entry->getRegisterID(), entry);
}

bool RegistryTruck::isRegister(int registerID, const Register* entry)
{
    CriticalBlock guard(&registerLock);
    const RegistryInfo* record = registryInfos.getData(registerID);
    return record != nullptr && record->owner == entry;
}

RegisterPerform* RegistryTruck::getRegisterPerform(RegisterPerform* entry)
{
    return isRegisterPerform(entry) ? entry : nullptr;
}

bool RegistryTruck::isRegisterPerform(RegisterPerform* entry)
{
    return isRegisterPerform(entry->getOwnerRegisterID(), entry->getRegisterID(), entry);
}

bool RegistryTruck::isRegisterPerform(int ownerRegisterID, int registerID, const RegisterPerform* entry)
{
    CriticalBlock guard(&registerLock);
    const RegistryInfo* record = registryInfos.getData(ownerRegisterID);
    if (record == nullptr) {
        return false;
    }
    auto found = record->performs.find(registerID);
    return found != record->performs.end() && found->second == entry;
}

// Check and mark happen under one hold of the register lock. Otherwise another thread could remove
// the entry in between and a pass could delete it before it counts as used.
bool RegistryTruck::enterRegister(int registerID, const Register* entry)
{
    CriticalBlock guard(&registerLock);
    return isRegister(registerID, entry) && markInUse(registerID);
}

bool RegistryTruck::enterRegisterPerform(int ownerRegisterID, int registerID, const RegisterPerform* entry)
{
    CriticalBlock guard(&registerLock);
    return isRegisterPerform(ownerRegisterID, registerID, entry) && markInUse(registerID);
}

bool RegistryTruck::markInUse(int registerID)
{
    CriticalBlock guard(&processLock);
    // A count, since several callbacks may be inside the same target: two make it 2, and the
    // target is still in use after the first one leaves.
    ++usedRegistries[registerID];
    return true;
}

void RegistryTruck::leaveRegistry(int registerID)
{
    CriticalBlock guard(&processLock);
    auto found = usedRegistries.find(registerID);
    // The key must go at zero, because isBusyRegistry looks for its presence and not its value; a
    // remaining 0 would block deletion for good.
    if (found != usedRegistries.end() && --found->second == 0) {
        usedRegistries.erase(found);
    }
}

void RegistryTruck::registerProcess(Register* entry)
{
    // Checked and made due under the register lock, so that an entry erased by its destructor
    // cannot be made due in between.
    CriticalBlock guard(&registerLock);
    if (isRegister(entry)) {
        markDue(processRegisters, entry);
    }
}

void RegistryTruck::registerPerformProcess(RegisterPerform* entry)
{
    CriticalBlock guard(&registerLock);
    if (isRegisterPerform(entry)) {
        markDue(processPerforms, entry);
    }
}

void RegistryTruck::markDue(RegistryMap& dueMap, Registry* entry)
{
    CriticalBlock guard(&processLock);
    // An entry that is already due keeps its one place, so being made due twice before it runs
    // gives one call.
    dueMap.emplace(entry->getRegisterID(), entry);
}

// Takes the due entry with the lowest id whose previous run is over, performers before registers.
// With performers 5 and 9 due and 5 still on a worker, 5 is skipped and 9 is returned; null means
// nothing can run now.
Registry* RegistryTruck::popProcessRegistry(bool workersAvailable)
{
    CriticalBlock guard(&processLock);
    auto takeFirstIdle = [&](RegistryMap& dueMap) -> Registry* {
        for (auto it = dueMap.begin(); it != dueMap.end(); ++it) {
            const int registerID = it->first;
            // A callback that makes its own entry due again waits until registryProcess clears the
            // finished map, so it cannot loop within one pass.
            if (holds(runningRegistries, registerID) || holds(finishedRegistries, registerID)) {
                continue;
            }
            Registry* entry = it->second;
            // An entry the caller runs itself counts as finished at once, since deletion comes
            // later in the same pass; one for a worker stays running until it reports.
            RegistryMap& target = entry->mainThread || !workersAvailable ? finishedRegistries : runningRegistries;
            // Ids are taken in ascending order, so the end is almost always the right place.
            target.insert(target.end(), dueMap.extract(it));
            return entry;
        }
        return nullptr;
    };
    if (Registry* entry = takeFirstIdle(processPerforms)) {
        return entry;
    }
    return takeFirstIdle(processRegisters);
}

void RegistryTruck::pushProcessRegistry(Registry* entry)
{
    CriticalBlock guard(&processLock);
    const int registerID = entry->getRegisterID();
    auto taken = runningRegistries.extract(registerID);
    if (taken.empty()) {
        taken = finishedRegistries.extract(registerID);
    }
    if (!taken.empty()) {
        (entry->isPerformer() ? processPerforms : processRegisters).insert(std::move(taken));
    }
}

bool RegistryTruck::isExistProcessRegistry()
{
    CriticalBlock guard(&processLock);
    return !processPerforms.empty() || !processRegisters.empty();
}

void RegistryTruck::unregisterProcess(Register* entry)
{
    finishRegistry(entry->getRegisterID());
}

void RegistryTruck::unregisterPerformProcess(RegisterPerform* entry)
{
    finishRegistry(entry->getRegisterID());
}

void RegistryTruck::unregisterRegistry(Registry* entry)
{
    if (entry->isPerformer()) {
        unregisterPerformProcess(static_cast<RegisterPerform*>(entry));
    } else {
        unregisterProcess(static_cast<Register*>(entry));
    }
}

void RegistryTruck::finishRegistry(int registerID)
{
    CriticalBlock guard(&processLock);
    auto running = runningRegistries.extract(registerID);
    if (!running.empty()) {
        finishedRegistries.insert(std::move(running));
    }
}

Register* RegistryTruck::popRegister(Register* entry)
{
    CriticalBlock guard(&registerLock);
    const int registerID = entry->getRegisterID();
    RegistryInfo* record = registryInfos.getData(registerID);
    if (record == nullptr || record->owner != entry) {
        return nullptr;
    }
    // The record's destructor ends the owner and performers it still holds, so both are taken out
    // before the record is deleted.
    record->owner = nullptr;
    // Its performers stay alive with their creators; they can no longer become due.
    for (auto& [performID, perform] : record->performs) {
        orphanPerforms.insertData(performID, perform);
    }
    record->performs.clear();
    registryInfos.deleteData(registerID);
    return entry;
}

RegisterPerform* RegistryTruck::popRegisterPerform(RegisterPerform* entry)
{
    CriticalBlock guard(&registerLock);
    return takeRegisterPerform(entry);
}

// The caller holds the register lock. The performer is looked for under its owner, then among the
// orphans; null means it was taken already.
RegisterPerform* RegistryTruck::takeRegisterPerform(RegisterPerform* entry)
{
    const int registerID = entry->getRegisterID();
    RegistryInfo* record = registryInfos.getData(entry->getOwnerRegisterID());
    if (record != nullptr) {
        auto found = record->performs.find(registerID);
        if (found != record->performs.end() && found->second == entry) {
            record->performs.erase(found);
            return entry;
        }
    }
    if (orphanPerforms.getData(registerID) == entry) {
        orphanPerforms.deleteContain(registerID);
        return entry;
    }
    return nullptr;
}

void RegistryTruck::eraseRegister(Register* entry)
{
    CriticalBlock registerGuard(&registerLock);
    popRegister(entry);
    CriticalBlock processGuard(&processLock);
    // Done even if the entry was no longer registered, because a removed entry can still be due
    // and its destructor must leave no pointer here.
    processRegisters.erase(entry->getRegisterID());
}

void RegistryTruck::eraseRegisterPerform(RegisterPerform* entry)
{
    CriticalBlock registerGuard(&registerLock);
    popRegisterPerform(entry);
    CriticalBlock processGuard(&processLock);
    processPerforms.erase(entry->getRegisterID());
}

// Only the registration ends here. A callback already due still runs, and the entry is deleted in
// a pass after that.
void RegistryTruck::removeRegister(Register* entry)
{
    if (Register* popped = popRegister(entry)) {
        keepForDeletion(popped);
    }
}

void RegistryTruck::removeRegisterPerform(RegisterPerform* entry)
{
    if (RegisterPerform* popped = popRegisterPerform(entry)) {
        keepForDeletion(popped);
    }
}

void RegistryTruck::removeRegisterPerforms(const std::vector<RegisterPerform*>& entries)
{
    // Both locks are taken once for the whole batch. An entry listed twice is queued once, as the
    // second take returns null.
    CriticalBlock registerGuard(&registerLock);
    CriticalBlock processGuard(&processLock);
    for (RegisterPerform* entry : entries) {
        if (RegisterPerform* popped = takeRegisterPerform(entry)) {
            removeContain.insertData(popped);
        }
    }
}

void RegistryTruck::handOverRegisterPerform(RegisterPerform* entry)
{
    CriticalBlock registerGuard(&registerLock);
    CriticalBlock processGuard(&processLock);
    // Made due first, because a removed performer would be refused. With both locks held, no pass
    // can take it between the two steps. If its owner is gone, it is deleted without being run.
    registerPerformProcess(entry);
    removeRegisterPerform(entry);
}

void RegistryTruck::keepForDeletion(Registry* entry)
{
    CriticalBlock guard(&processLock);
    removeContain.insertData(entry);
}

bool RegistryTruck::holds(const RegistryMap& map, int registerID)
{
    // Ids are mostly taken in ascending order: most lookups end at the largest key.
    return !map.empty() && registerID <= map.rbegin()->first && map.count(registerID) > 0;
}

// The caller holds the process lock. A trace of the id in one of these maps is enough to put off
// deletion.
bool RegistryTruck::isBusyRegistry(int registerID) const
{
    return processPerforms.count(registerID) > 0 || processRegisters.count(registerID) > 0 ||
           runningRegistries.count(registerID) > 0 || finishedRegistries.count(registerID) > 0 ||
           usedRegistries.count(registerID) > 0;
}

// Finished entries do not count, so for an entry run on the main thread this is already false
// while its callback runs, unless it was made due again.
bool RegistryTruck::isProcessRegistry(const Registry* entry)
{
    CriticalBlock guard(&processLock);
    const int registerID = entry->getRegisterID();
    return processPerforms.count(registerID) > 0 || processRegisters.count(registerID) > 0 ||
           runningRegistries.count(registerID) > 0;
}

bool RegistryTruck::isIdleRegistry()
{
    CriticalBlock guard(&processLock);
    return processPerforms.empty() && processRegisters.empty() && runningRegistries.empty() &&
           removeContain.empty();
}

void RegistryTruck::registryProcess()
{
    // Filled under the lock but emptied after it: the entries' destructors take the register lock,
    // and doing so while holding the process lock would reverse the lock order.
    VectorWrap<Registry, RegistryDelete> deletable;
    {
        CriticalBlock guard(&processLock);
        // Busy entries return to the same list, so the number of rounds is fixed beforehand;
        // looping until empty would not end while one is busy.
        const std::size_t count = removeContain.size();
        for (std::size_t i = 0; i < count; ++i) {
            Registry* entry = removeContain.pop();
            if (isBusyRegistry(entry->getRegisterID())) {
                removeContain.insertData(entry);
            } else {
                deletable.insertData(entry);
            }
        }
        // Cleared after the check, so an entry whose callback ran in this pass is kept once more:
        // run in pass 1, put back above, deleted in pass 2 if idle by then.
        finishedRegistries.clear();
    }
    // `deletable` ends its entries here, with no store lock held.
}

} // namespace qv
