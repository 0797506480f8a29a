/*
 * Checks that log lines can be sent to a function with its own context pointer, and that
 * installing an output returns the one it replaces. The tests collect lines in local vectors, so
 * each puts the earlier output back before its vectors are gone.
 */
#include "Engine/Base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gfx {
namespace {

using Lines = std::vector<std::pair<LogPriority, std::string>>;

// The context comes back untyped and must be the Lines given at installation; the message is
// copied into a string.
void collect(void* lines, LogPriority priority, const char* message)
{
    static_cast<Lines*>(lines)->emplace_back(priority, message);
}

TEST(LogTest, AnInstalledOutputHearsEveryLineWithItsPriority)
{
    Lines lines;
    const LogOutput previous = setLogOutput(LogOutput{&collect, &lines});
    logCritical("one %d", 1);
    logError("two %s", "b");
    logWarning("three");
    logInfo("four");
    setLogOutput(previous);

    const Lines expected{{LogPriority::Critical, "one 1"},
                         {LogPriority::Error, "two b"},
                         {LogPriority::Warning, "three"},
                         {LogPriority::Info, "four"}};
    EXPECT_EQ(lines, expected);
}

TEST(LogTest, OutputsNestAndThePreviousOneComesBack)
{
    Lines outer;
    Lines inner;
    const LogOutput platform = setLogOutput(LogOutput{&collect, &outer});
    const LogOutput replaced = setLogOutput(LogOutput{&collect, &inner});
    logError("to the inner");
    setLogOutput(replaced);
    logError("to the outer");
    // What is replaced here is the restored outer output, as the context check below confirms.
    const LogOutput last = setLogOutput(platform);
    logError("to the platform's log");

    EXPECT_EQ(inner, (Lines{{LogPriority::Error, "to the inner"}}));
    EXPECT_EQ(outer, (Lines{{LogPriority::Error, "to the outer"}}));
    EXPECT_EQ(replaced.context, &outer);
    EXPECT_EQ(last.context, &outer);
    // The output found at the start has no write function, so a null one stands for the platform's
    // own log.
    EXPECT_EQ(platform.write, nullptr);
}

} // namespace
} // namespace gfx
