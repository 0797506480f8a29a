#include "Kernel/RegistryTargetGuard.h"

#include "Kernel/Register.h"
#include "Kernel/RegisterPerform.h"
#include "Kernel/RegistryPool.h"

namespace qv {

RegistryTargetGuard::RegistryTargetGuard(const Registry* target)
{
    if (target == nullptr) {
        return;
    }
    mRegisterID = target->getRegisterID();
    mTruck = target->getTruck();
    if (target->isPerformer()) {
        mRole = Role::Perform;
        mPerform = static_cast<const RegisterPerform*>(target);
        mOwnerRegisterID = mPerform->getOwnerRegisterID();
    } else {
        mRole = Role::Register;
        mRegister = static_cast<const Register*>(target);
    }
}

bool RegistryTargetGuard::runsOnPassThread(const Registry* entry)
{
    return entry != nullptr && entry->mainThread;
}

bool RegistryTargetGuard::isAlive() const
{
    // Once the registry has been torn down nothing is registered any more.
    if (mTruck == nullptr || RegistryPool::vIsExit.load()) {
        return false;
    }
    if (mRole == Role::Register) {
        return mTruck->isRegister(mRegisterID, mRegister);
    }
    return mTruck->isRegisterPerform(mOwnerRegisterID, mRegisterID, mPerform);
}

bool RegistryTargetGuard::enter() const
{
    if (mTruck == nullptr || RegistryPool::vIsExit.load()) {
        return false;
    }
    if (mRole == Role::Register) {
        return mTruck->enterRegister(mRegisterID, mRegister);
    }
    return mTruck->enterRegisterPerform(mOwnerRegisterID, mRegisterID, mPerform);
}

void RegistryTargetGuard::leave() const
{
    mTruck->leaveRegistry(mRegisterID);
}

} // namespace qv
