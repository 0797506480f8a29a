/*
 * Registers the environment whose TearDown destroys the message and registry pools.
 */
#include "DataPoolFixture.h"

namespace qv::test {
namespace {

[[maybe_unused]] ::testing::Environment* const kPoolsEnvironment =
    ::testing::AddGlobalTestEnvironment(new DataPoolsEnvironment);

} // namespace
} // namespace qv::test
