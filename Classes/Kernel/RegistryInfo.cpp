#include "Kernel/RegistryInfo.h"

#include "Kernel/Register.h"

namespace qv {

RegistryInfo::~RegistryInfo()
{
    performs.allDeleteData();
    RegistryDelete{}(owner);
}

} // namespace qv
