#pragma once

#include "Engine/Base/Geometry.h"

namespace gfx {

class ActionManager;
class FontLibrary;
class Scheduler;
class TextureCache;

// What nodes need from the engine run that holds them: where their actions and per-frame
// updates are kept, where their pictures and fonts come from, and the size of the canvas that a
// full-screen node takes. The director is the one runtime and sits above the nodes, which reach
// it only through this interface. Main thread only.
class NodeRuntime {
public:
    // The installed runtime. A node used while none is installed (one freed after the director
    // went) makes the next one, as the director is made on first use. Only a node used before
    // any runtime was ever made finds none: a programming error, which stops the program with
    // a log line saying so.
    static NodeRuntime& current();

    virtual ActionManager& nodeActions() = 0;
    virtual Scheduler& nodeScheduler() = 0;
    // Null while no services are installed (nothing is loaded then).
    virtual TextureCache* nodeTextures() = 0;
    virtual FontLibrary* nodeFonts() = 0;
    // The design canvas in points.
    virtual Size nodeCanvasSize() const = 0;

protected:
    NodeRuntime() = default;
    NodeRuntime(const NodeRuntime&) = delete;
    NodeRuntime& operator=(const NodeRuntime&) = delete;
    ~NodeRuntime() = default;

    // The runtime installs itself once it is made, with the function that makes the next
    // one, and installs null once it is gone (nodes freed while it goes still reach it).
    static void install(NodeRuntime* runtime, NodeRuntime* (*makeNext)());
};

} // namespace gfx
