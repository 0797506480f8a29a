#pragma once

#include "Engine/Nodes/Node.h"

namespace gfx {

// The root of what the director shows: a node the size of the design canvas, placed at its
// bottom left. The director enters it, tells it when the change that brought it has finished,
// and exits it when it is replaced.
class Scene : public Node {
public:
    static Scene* create();

    // The scene is running and no transition is left between it and the player: right after
    // entering when none brought it, or when the transition that brought it has ended. Not
    // called for a scene replaced before its transition ended.
    virtual void onTransitionFinished() {}

protected:
    Scene();
};

} // namespace gfx
