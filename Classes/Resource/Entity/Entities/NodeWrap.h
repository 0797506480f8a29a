#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/Register.h"

namespace gfx {
class Action;
}

namespace qv {

// The engine node every entity and game layer is built on: a node with colour and opacity that
// is also a registry owner (it has its `registerID` from construction), with the position
// helpers, the explicit life cycle and the child helpers the game uses. Shared by reference count
// like every engine node; main thread only.
//
// Two ways to let a node go, with two names:
// - `release()` is how its owner ends it (a layer its entities, a frame or an animation file its
//   parts, a scene its layers): its updates and actions stop, then the owner's reference is
//   dropped. Containers that own nodes end them with `ReleaseEntity` (below).
// - Code that only keeps a node alive for a while (a message, a loader result, an effect a
//   control shows) holds it in a `gfx::RefPtr`, which drops its one reference and nothing more;
//   whoever else holds the node decides when it stops.
class NodeWrap : public gfx::Node, public Register {
public:
    virtual void initNodeWrap() {}
    virtual void destroyNodeWrap() {}

    virtual gfx::Point getLocalPosition() const;
    virtual void setLocalPosition(const gfx::Point& position);
    virtual void setLocalPosition(float x, float y);
    virtual void moveLocalPosition(const gfx::Point& delta);
    virtual void moveLocalPosition(float dx, float dy);
    // The translation of the node-to-world transform.
    virtual gfx::Point getWorldPosition() const;
    virtual void setWorldPosition(const gfx::Point& position);
    // Local position := the integer parts of (x - tx, y - ty), with (tx, ty) the translation of the
    // node's parent-to-node transform.
    virtual void setWorldPosition(float x, float y);
    // Adds `child` as an engine child; takes it out again without stopping its actions.
    virtual void attachNode(NodeWrap* child);
    virtual void dettachNode(NodeWrap* child);
    // The engine's on-enter: the node runs, so its actions and scheduled updates work.
    virtual void enterNode();
    // The engine's on-exit followed by its clean-up, which stops actions and schedules for good.
    virtual void exitNode();
    // Unschedules the update, stops every action and drops one reference (the owner's).
    virtual void release();
    virtual void setNodeAnchorPoint(const gfx::Point& anchor);
    virtual void setNodeContentsSize(int w, int h);
    // Nothing here; sprite entities mirror their pictures.
    virtual void setFlipX(bool) {}
    virtual void setFlipY(bool) {}
    virtual void setLocalRotation(float degrees);

    // Updates every visible engine child, in child order.
    void update(float dt) override;

    // Runs `action` and resumes the node's scheduler and actions.
    void runGfxAction(gfx::Action* action);
    void allStopGfxAction();

protected:
    NodeWrap();
    ~NodeWrap() override;
};

// How a container that owns nodes (`VectorWrap`, `MapWrap`) ends one it lets go: the node's own
// `release()`.
template <typename T>
struct ReleaseEntity {
    void operator()(T* node) const { node->release(); }
};

} // namespace qv
