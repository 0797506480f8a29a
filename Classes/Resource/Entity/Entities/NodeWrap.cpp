/*
 * Wraps the engine node's position, child and life-cycle calls for the game's nodes, mostly by
 * plain forwarding. The local, relative and world position setters all end in the setLocalPosition
 * overload that takes a point, so overriding that one catches every move made through them.
 * Updates pass from a node to its visible children.
 */
#include "Resource/Entity/Entities/NodeWrap.h"

#include "Engine/Nodes/Action.h"

#include <vector>

namespace qv {

NodeWrap::NodeWrap()
{
    // Virtual dispatch stops at this class during construction, so a subclass's override of this
    // hook is not reached from here.
    initNodeWrap();
}

NodeWrap::~NodeWrap()
{
    destroyNodeWrap();
}

gfx::Point NodeWrap::getLocalPosition() const
{
    return getPosition();
}

void NodeWrap::setLocalPosition(const gfx::Point& position)
{
    setPosition(position);
}

void NodeWrap::setLocalPosition(float x, float y)
{
    setLocalPosition(gfx::Point(x, y));
}

void NodeWrap::moveLocalPosition(const gfx::Point& delta)
{
    setLocalPosition(getLocalPosition() + delta);
}

void NodeWrap::moveLocalPosition(float dx, float dy)
{
    moveLocalPosition(gfx::Point(dx, dy));
}

gfx::Point NodeWrap::getWorldPosition() const
{
    const gfx::AffineTransform toWorld = getNodeToWorldTransform();
    return gfx::Point(toWorld.tx, toWorld.ty);
}

void NodeWrap::setWorldPosition(const gfx::Point& position)
{
    setWorldPosition(position.x, position.y);
}

void NodeWrap::setWorldPosition(float x, float y)
{
    const gfx::AffineTransform parentToNode = getParentToNodeTransform();
    // The casts cut toward zero: x = 10.5 with tx = 3 gives 7, and a difference of -2.5 gives -2.
    setLocalPosition(static_cast<float>(static_cast<int>(x - parentToNode.tx)),
                     static_cast<float>(static_cast<int>(y - parentToNode.ty)));
}

void NodeWrap::attachNode(NodeWrap* child)
{
    if (child != nullptr) {
        addChild(child);
    }
}

void NodeWrap::dettachNode(NodeWrap* child)
{
    if (child != nullptr && child->getParent() == this) {
        removeChild(child, false);
    }
}

void NodeWrap::enterNode()
{
    onEnter();
}

void NodeWrap::exitNode()
{
    onExit();
    cleanup();
}

void NodeWrap::release()
{
    // Updates and actions stop first, because dropping the reference may free the node and nothing
    // may touch it afterwards.
    unscheduleUpdate();
    stopAllActions();
    dropReference();
}

void NodeWrap::setNodeAnchorPoint(const gfx::Point& anchor)
{
    setAnchorPoint(anchor);
}

void NodeWrap::setNodeContentsSize(int w, int h)
{
    setContentSize(gfx::Size(static_cast<float>(w), static_cast<float>(h)));
}

void NodeWrap::setLocalRotation(float degrees)
{
    setRotation(degrees);
}

void NodeWrap::update(float dt)
{
    // A child's update may change the children; the copy keeps each alive while it runs.
    const std::vector<gfx::RefPtr<gfx::Node>> children = getChildren();
    for (const gfx::RefPtr<gfx::Node>& child : children) {
        // Visibility is read at each child's turn, so a child hidden by an earlier sibling is
        // skipped in the same pass.
        if (child->isVisible()) {
            child->update(dt);
        }
    }
}

void NodeWrap::runGfxAction(gfx::Action* action)
{
    runAction(action);
    resume();
}

void NodeWrap::allStopGfxAction()
{
    stopAllActions();
}

} // namespace qv
