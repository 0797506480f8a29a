/*
 * Enters a performer in the store on construction and takes it out on destruction; making it due
 * is a request that the store ignores when the owner is no longer registered.
 */
#include "Kernel/RegisterPerform.h"

#include "Kernel/RegistryTruck.h"

namespace qv {

RegisterPerform::RegisterPerform(int ownerRegisterID) : Registry(true), ownerRegisterID(ownerRegisterID)
{
    initRegisterPerform();
}

RegisterPerform::~RegisterPerform()
{
    destroyRegisterPerform();
}

void RegisterPerform::initRegisterPerform()
{
    if (RegistryTruck* store = getTruck()) {
        store->addRegisterPerform(this);
    }
}

void RegisterPerform::destroyRegisterPerform()
{
    if (RegistryTruck* store = getTruck()) {
        store->eraseRegisterPerform(this);
    }
    // From here getTruck() returns null, so nothing later in destruction reaches the store.
    truck = nullptr;
}

void RegisterPerform::registryTruckExcute()
{
    if (RegistryTruck* store = getTruck()) {
        store->registerPerformProcess(this);
    }
}

} // namespace qv
