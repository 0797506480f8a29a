#pragma once

#include "Kernel/Registry.h"

namespace qv {

// An owner entry: command processes, scenes, pools and screens. It registers itself when it is
// built and is forgotten by the registry when it is destroyed; callbacks aimed at it are skipped
// from then on. Messages it sends are its performers.
class Register : public Registry {
public:
    Register();
    ~Register() override;

    virtual void initRegister();
    virtual void destroyRegister();
    void registryTruckExcute() override;
};

} // namespace qv
