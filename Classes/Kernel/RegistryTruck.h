#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/Registry.h"
#include "Kernel/RegistryInfo.h"
#include "Kernel/ThreadControl.h"
#include "Kernel/VectorWrap.h"

#include <map>
#include <set>
#include <vector>

namespace qv {

class Register;
class RegisterPerform;

// The store of the registry, inside RegistryPool: which entries are registered, whose callbacks
// are due or running, and which entries wait to be deleted.
//
// Liveness is decided from an id and a pointer recorded while the object was alive (`isRegister`,
// `isRegisterPerform` with an id), never by reading an object that may be gone. An entry handed
// over for deletion is deleted on a registry pass at which it is neither due, nor running, nor
// finished in that pass. Locks: registerLock before processLock, never the reverse; entries are
// deleted with neither held, because their destructors come back to the store.
class RegistryTruck {
public:
    RegistryTruck() = default;
    RegistryTruck(const RegistryTruck&) = delete;
    RegistryTruck& operator=(const RegistryTruck&) = delete;
    virtual ~RegistryTruck();

    // Ends every entry still in the store (records with their owners and performers, orphans,
    // entries waiting for deletion) and empties it.
    virtual void destroyRegistryTruck();

    virtual void addRegister(Register* entry);
    virtual void addRegisterPerform(RegisterPerform* entry);
    // Make the entry's callback due, if the entry is registered; a due entry is due once.
    virtual void registerPerformProcess(RegisterPerform* entry);
    virtual void registerProcess(Register* entry);
    // The entry's callback has run: it is no longer running and counts as finished this pass.
    virtual void unregisterPerformProcess(RegisterPerform* entry);
    virtual void unregisterProcess(Register* entry);
    // Forget the entry and keep it for deferred deletion.
    virtual void removeRegister(Register* entry);
    virtual void removeRegisterPerform(RegisterPerform* entry);
    // Forget the entry without deleting it (its own destructor calls these); a due callback of a
    // destroyed entry is dropped.
    virtual void eraseRegister(Register* entry);
    virtual void eraseRegisterPerform(RegisterPerform* entry);
    // The end of a registry pass: deferred deletion (see the class comment).
    virtual void registryProcess();

    int getMakeRegisterID();
    Register* getRegister(Register* entry);
    bool isRegister(Register* entry);
    // Whether the register recorded as (`registerID`, `entry`) is still registered.
    bool isRegister(int registerID, const Register* entry);
    RegisterPerform* getRegisterPerform(RegisterPerform* entry);
    bool isRegisterPerform(RegisterPerform* entry);
    // Whether the performer recorded as (`ownerRegisterID`, `registerID`, `entry`) is still
    // registered under its owner.
    bool isRegisterPerform(int ownerRegisterID, int registerID, const RegisterPerform* entry);
    // Marks the target recorded as (`registerID`, `entry`) in use by a callback that is about to
    // call it, so that it is not deleted before `leaveRegistry`; false (nothing marked) when the
    // target is no longer registered.
    bool enterRegister(int registerID, const Register* entry);
    bool enterRegisterPerform(int ownerRegisterID, int registerID, const RegisterPerform* entry);
    void leaveRegistry(int registerID);
    // Take an entry out of the store, or null when it is not in it. A popped register's
    // performers become orphans.
    Register* popRegister(Register* entry);
    RegisterPerform* popRegisterPerform(RegisterPerform* entry);

    // Puts a running entry back among the due ones (no worker was free for it).
    void pushProcessRegistry(Registry* entry);
    // Takes the due performer with the smallest id, or else the due register with the smallest id,
    // and marks it running; an entry that is already running stays due until it has finished.
    Registry* popProcessRegistry();
    bool isExistProcessRegistry();
    // Marks a running entry finished, whichever kind it is.
    void unregisterRegistry(Registry* entry);
    // Marks the running entries with these ids finished.
    void unregisterRegistries(const std::vector<int>& registerIDs);
    // Whether the entry's callback is due or running.
    bool isProcessRegistry(const Registry* entry);
    // Nothing due, running or waiting for deletion.
    bool isIdleRegistry();

private:
    // Whether the id is due, running, finished this pass or in use as a target; under processLock.
    bool isBusyRegistry(int registerID) const;
    void finishRegistry(int registerID);
    void keepForDeletion(Registry* entry);

    ThreadControl registerLock;                                  // guards the three below
    MapWrap<int, RegistryInfo> registryInfos;                    // by owner id
    MapWrap<int, Registry, RegistryDelete> orphanPerforms;       // performers without an owner
    int lastRegisterID = 0;

    ThreadControl processLock;                                   // guards the six below
    VectorWrap<Registry, RegistryDelete> removeContain;          // waiting for deletion
    std::set<int> finishedRegistries;                            // ids whose callback ran this pass
    std::map<int, Register*> processRegisters;                   // due owners
    std::map<int, RegisterPerform*> processPerforms;             // due performers
    std::map<int, Registry*> runningRegistries;                  // taken out for execution
    std::map<int, int> usedRegistries;                           // targets being called: id -> calls
};

} // namespace qv
