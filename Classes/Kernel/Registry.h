#pragma once

#include <memory>

namespace qv {

class RegistryExcute;
class RegistryTruck;

// Base of every registry entry: command processes, scenes, pools and messages. An entry has an
// identity that is never reused, an optional callback (`functor`, owned) that the registry runs
// when the entry is due, and a choice of thread for that callback. An entry that a due callback or
// another thread may still use is not deleted by its owner but handed to the registry
// (`removeRegister`, `removeRegisterPerform`), which ends it once nothing is due or running for it.
class Registry {
public:
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    virtual ~Registry();

    virtual void initRegistry();
    virtual void destroyRegistry();
    // Runs the callback, guarded: a callback whose target has gone is skipped.
    virtual void registryExcute();
    // Makes the callback due, to run on the next registry pass.
    virtual void registryTruckExcute() = 0;

    int getRegisterID() const { return registerID; }
    // The store this entry belongs to; null once the registry has been torn down.
    RegistryTruck* getTruck() const;
    RegistryExcute* getFunctor() const { return functor.get(); }
    // Takes ownership of `callback`, deleting the previous one.
    void setFunctor(RegistryExcute* callback);
    // A performer belongs to an owner register (messages); the others are registers.
    bool isPerformer() const { return performer; }

    // Where the callback runs: true on the thread of the registry pass (the main thread), false
    // on a registry worker thread. Set by the sender before the entry is posted.
    bool mainThread = true;

protected:
    explicit Registry(bool isPerformEntry);

    RegistryTruck* truck;

private:
    const bool performer;
    const int registerID;
    std::unique_ptr<RegistryExcute> functor;
};

// How the registry ends an entry it owns: an engine object drops the registry's reference (an
// action may still hold it) after leaving the per-frame scheduler if it is on it; anything else
// is deleted.
struct RegistryDelete {
    void operator()(Registry* entry) const;
};

} // namespace qv
