/*
 * Registers FrameEnvironment with gtest during static initialisation, so its pools are made before
 * the first test runs.
 */
#include "FrameTestSupport.h"

namespace qv::test {
namespace {

[[maybe_unused]] ::testing::Environment* const kFrameEnvironment =
    ::testing::AddGlobalTestEnvironment(new FrameEnvironment);

} // namespace
} // namespace qv::test
