#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Tears the pools down after the last test, in the game's order, so that the registry's workers
// are joined and every entry is ended before the program exits.
class KernelPoolsEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
    }
};

[[maybe_unused]] ::testing::Environment* const kPoolsEnvironment =
    ::testing::AddGlobalTestEnvironment(new KernelPoolsEnvironment);

} // namespace
} // namespace qv::test
