#include "Engine/Director/Director.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Tears the pools down after the last test, in the game's order, so that the registry's workers
// are joined and every entry is ended before the program exits; then the director that drives
// the registry's frame.
class KernelPoolsEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
        gfx::Director::destroyInstance();  // the registry's frame driver made it
    }
};

[[maybe_unused]] ::testing::Environment* const kPoolsEnvironment =
    ::testing::AddGlobalTestEnvironment(new KernelPoolsEnvironment);

} // namespace
} // namespace qv::test
