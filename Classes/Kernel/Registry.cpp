/*
 * Gives each entry its id and store, holds its callback and defines how the registry ends it.
 * Teardown is seen through one flag, so entries that outlive the registry stop using the store.
 */
#include "Kernel/Registry.h"

#include "Kernel/GfxProcess.h"
#include "Kernel/RegistryExcute.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/ReleaseOrDelete.h"

namespace qv {

namespace {

RegistryTruck* currentTruck()
{
    return RegistryPool::getPointer();
}

int drawRegisterID(RegistryTruck* truck)
{
    return truck != nullptr ? truck->getMakeRegisterID() : 0;
}

} // namespace

// The store is declared before the id, so it is set when drawRegisterID reads it; without a store
// the id is 0.
Registry::Registry(bool isPerformEntry)
    : truck(currentTruck()), performer(isPerformEntry), registerID(drawRegisterID(truck))
{
    initRegistry();
}

Registry::~Registry()
{
    destroyRegistry();
}

void Registry::initRegistry()
{
    mainThread = true;
    functor.reset();
}

void Registry::destroyRegistry()
{
    functor.reset();
}

void Registry::registryExcute()
{
    if (functor != nullptr) {
        functor->registryExcute(this);
    }
}

RegistryTruck* Registry::getTruck() const
{
    // Teardown does not reset the stored pointer, so the flag decides whether it may be used.
    return RegistryPool::vIsExit.load() ? nullptr : truck;
}

void Registry::setFunctor(RegistryExcute* callback)
{
    functor.reset(callback);
}

void RegistryDelete::operator()(Registry* entry) const
{
    // An entry the registry has ended is never updated again, even while an action still holds
    // the engine object it is.
    if (auto* process = dynamic_cast<GfxProcess*>(entry)) {
        process->destroy();
    }
    ReleaseOrDelete<Registry>{}(entry);
}

} // namespace qv
