/*
 * Holds the installed runtime and the function that makes its successor, so a node used after one
 * has gone can still reach another.
 */
#include "Engine/Nodes/NodeRuntime.h"

#include "Engine/Base/Log.h"

#include <cstdlib>

namespace gfx {

namespace {
// Main thread only, like the nodes.
NodeRuntime* gRuntime = nullptr;
NodeRuntime* (*gMakeNext)() = nullptr;
} // namespace

NodeRuntime& NodeRuntime::current()
{
    if (gRuntime == nullptr && gMakeNext != nullptr) {
        // The returned pointer is not used: the new runtime has to call install itself, which the
        // next check confirms.
        gMakeNext(); // installs it
    }
    if (gRuntime == nullptr) {
        logCritical("a node was used with no director: make the director before the first node");
        std::abort();
    }
    return *gRuntime;
}

void NodeRuntime::install(NodeRuntime* runtime, NodeRuntime* (*makeNext)())
{
    gRuntime = runtime;
    gMakeNext = makeNext;
}

} // namespace gfx
