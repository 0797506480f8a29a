#pragma once

#include "Kernel/Registry.h"

namespace qv {

// A performer entry: it belongs to an owner register, named by that register's id (every message
// is one, owned by its sender). Its callback can become due only while its owner is registered;
// once the owner is gone it is an orphan.
class RegisterPerform : public Registry {
public:
    explicit RegisterPerform(int ownerRegisterID);
    ~RegisterPerform() override;

    virtual void initRegisterPerform();
    virtual void destroyRegisterPerform();
    void registryTruckExcute() override;

    int getOwnerRegisterID() const { return ownerRegisterID; }

private:
    const int ownerRegisterID;
};

} // namespace qv
