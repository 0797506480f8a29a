/*
 * Ties an owner entry's lifetime to the store: construction records it, destruction erases it
 * together with a callback still due, and both do nothing once the registry has been torn down.
 */
#include "Kernel/Register.h"

#include "Kernel/RegistryTruck.h"

namespace qv {

Register::Register() : Registry(false)
{
    initRegister();
}

Register::~Register()
{
    destroyRegister();
}

void Register::initRegister()
{
    if (RegistryTruck* store = getTruck()) {
        store->addRegister(this);
    }
}

void Register::destroyRegister()
{
    if (RegistryTruck* store = getTruck()) {
        store->eraseRegister(this);
    }
    truck = nullptr;
}

void Register::registryTruckExcute()
{
    if (RegistryTruck* store = getTruck()) {
        store->registerProcess(this);
    }
}

} // namespace qv
