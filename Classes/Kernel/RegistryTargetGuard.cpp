/*
 * Records a target's role, ids and address while it lives and later asks the store about those
 * values alone. Both questions go through reach(): isAlive() only looks, while enter() also marks
 * the target in use and needs a leave() when it succeeds.
 */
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
    // The flag makes the downcast exact: RegisterPerform passes true to Registry and Register
    // passes false.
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
    return reach(false);
}

bool RegistryTargetGuard::enter() const
{
    return reach(true);
}

bool RegistryTargetGuard::reach(bool markInUse) const
{
    // Once the registry has been torn down nothing is registered any more.
    if (mTruck == nullptr || RegistryPool::vIsExit.load()) {
        return false;
    }
    if (mRole == Role::Register) {
        return markInUse ? mTruck->enterRegister(mRegisterID, mRegister) : mTruck->isRegister(mRegisterID, mRegister);
    }
    return markInUse ? mTruck->enterRegisterPerform(mOwnerRegisterID, mRegisterID, mPerform)
                     : mTruck->isRegisterPerform(mOwnerRegisterID, mRegisterID, mPerform);
}

void RegistryTargetGuard::leave() const
{
    // Undoes one mark by id, without reading the target after its call.
    mTruck->leaveRegistry(mRegisterID);
}

} // namespace qv
