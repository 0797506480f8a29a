#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/Registry.h"
#include "Kernel/RegistryInfo.h"
#include "Kernel/ThreadControl.h"
#include "Kernel/VectorWrap.h"

#include <map>
#include <memory_resource>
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
    // entries waiting for deletion) and empties it. For the end of the game, when no other thread
    // uses the store any more.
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
    // The same for many at once (the messages of a dispatcher pass).
    void removeRegisterPerforms(const std::vector<RegisterPerform*>& entries);
    // Makes the entry's callback due and keeps the entry for deletion after it, as one step, so
    // that no pass sees the callback done while the deletion is still to come (a worker handing
    // back the job it finished).
    void handOverRegisterPerform(RegisterPerform* entry);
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

    // Puts an entry just taken by `popProcessRegistry` back among the due ones (no worker was free
    // for it).
    void pushProcessRegistry(Registry* entry);
    // Takes the due performer with the smallest id, or else the due register with the smallest
    // id. An entry that is running, or has finished since the last deletion step, stays due until
    // the next pass, so each entry runs at most once a pass. An entry that the caller runs itself
    // (it runs on the main thread, or `workersAvailable` is false) counts as finished at once;
    // one for a worker is marked running until the worker reports it finished.
    Registry* popProcessRegistry(bool workersAvailable);
    bool isExistProcessRegistry();
    // Marks an entry that a worker ran finished, whichever kind it is.
    void unregisterRegistry(Registry* entry);
    // Whether the entry's callback is due or running.
    bool isProcessRegistry(const Registry* entry);
    // Nothing due, running or waiting for deletion.
    bool isIdleRegistry();

private:
    // An entry moves from a due map to the running or finished map as one node, so a callback
    // costs no allocation on the way; the nodes come from processMemory.
    using RegistryMap = std::pmr::map<int, Registry*>;

    static bool holds(const RegistryMap& map, int registerID);
    // Whether the id is due, running, finished this pass or in use as a target; under processLock.
    bool isBusyRegistry(int registerID) const;
    void finishRegistry(int registerID);
    // Puts the entry into a due map (once); under registerLock, which keeps it registered meanwhile.
    void markDue(RegistryMap& dueMap, Registry* entry);
    // Counts one more call in progress on a target; under registerLock, which keeps the target
    // registered meanwhile. Always true.
    bool markInUse(int registerID);
    // popRegisterPerform with registerLock already held.
    RegisterPerform* takeRegisterPerform(RegisterPerform* entry);
    void keepForDeletion(Registry* entry);

    ThreadControl registerLock;                                  // guards the four below
    std::pmr::unsynchronized_pool_resource performMemory;        // recycles performer map nodes
    MapWrap<int, RegistryInfo> registryInfos;                    // by owner id
    MapWrap<int, Registry, RegistryDelete> orphanPerforms;       // performers without an owner
    int lastRegisterID = 0;

    ThreadControl processLock;                                   // guards the seven below
    std::pmr::unsynchronized_pool_resource processMemory;
    VectorWrap<Registry, RegistryDelete> removeContain;          // waiting for deletion
    RegistryMap finishedRegistries{&processMemory};              // callback ran this pass
    RegistryMap processRegisters{&processMemory};                // due owners
    RegistryMap processPerforms{&processMemory};                 // due performers
    RegistryMap runningRegistries{&processMemory};               // taken out for execution
    std::map<int, int> usedRegistries;                           // targets being called: id -> calls
};

} // namespace qv
