#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Base/Updatable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

class Action;
class Renderer;

// The element of every drawn tree: a position, anchor, size, scale, rotation, colour and opacity,
// children kept in z-order, and a life cycle (enter, exit, clean-up) that decides when its
// actions and per-frame update run. Shared by reference count: a parent holds one reference on
// each child.
//
// Any subtree can be driven on its own: `visit` draws it under a transform the caller gives, and
// `onEnter` / `onExit` / `cleanup` can be called on a node that has no parent, so code that
// keeps nodes outside the running scene (the game's layers) runs and draws them itself.
//
// The setters that actions use (position, scale, rotation, visibility, colour, opacity, anchor,
// content size) are virtual, each in one form, and every action goes through them, so a
// subclass that overrides a setter sees every change. A subclass that overrides a setter should
// add `using Node::setX;` to keep the convenience overloads visible.
//
// Main thread only.
class Node : public Ref, public Updatable {
public:
    static Node* create();

    // --- Tree -------------------------------------------------------------------------------

    // Adds `child` (which must have no parent) in z-order; among equal z-orders a child goes
    // after those already there. A child added to a running node enters at once.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Takes `child` out: it exits if it was running, and with `cleanup` its actions and update
    // stop (recursively). The parent's reference is dropped, which may free the child.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Moves `child` to `zOrder`, after the children already at that z-order.
    void reorderChild(Node* child, int zOrder);

    Node* getParent() const { return mParent; }
    // In drawing order: ascending z-order, equal z-orders in the order they got it.
    const std::vector<RefPtr<Node>>& getChildren() const { return mChildren; }
    std::size_t getChildrenCount() const { return mChildren.size(); }
    // The first direct child with that tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The first node of that name below this one, depth first in child order, or null.
    Node* findDescendantByName(const std::string& name) const;

    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    const std::string& getName() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    // The z-order among the siblings. Setting it on a child re-sorts the parent's children.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return mZOrder; }

    // --- Geometry (points; y grows upwards) ---------------------------------------------------

    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return mPosition; }

    // The point of the node (as a fraction of its content size) that sits at its position and
    // about which it scales and rotates.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return mAnchorPoint; }
    Point getAnchorPointInPoints() const;

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return mContentSize; }

    virtual void setScale(float scaleX, float scaleY);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float scaleX) { setScale(scaleX, mScaleY); }
    void setScaleY(float scaleY) { setScale(mScaleX, scaleY); }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }

    // Degrees; positive turns clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return mRotation; }

    // --- Transforms ---------------------------------------------------------------------------

    // Local points to the parent's space: translate to position, rotate, scale, shift by anchor.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // Up the parent chain to the topmost ancestor (the scene, or the root of a detached tree).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The content rectangle in the parent's space, and in world space (axis-aligned bounds).
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    // Whether `worldPoint` falls on the content rectangle (edges included).
    bool containsWorldPoint(const Point& worldPoint) const;

    // --- Look ---------------------------------------------------------------------------------

    virtual void setVisible(bool visible);
    bool isVisible() const { return mVisible; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return mColor; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return mOpacity; }
    // Colour and opacity apply to the node alone unless it asks to pass them to its children,
    // which then show their own multiplied by the node's displayed one.
    void setCascadeColorEnabled(bool enabled) { mCascadeColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { mCascadeOpacity = enabled; }
    bool isCascadeColorEnabled() const { return mCascadeColor; }
    bool isCascadeOpacityEnabled() const { return mCascadeOpacity; }
    Color3B getDisplayedColor() const;
    std::uint8_t getDisplayedOpacity() const;

    // --- Life cycle ---------------------------------------------------------------------------

    // The node becomes running (then its children): its actions and update run from the next
    // frame unless it is paused.
    virtual void onEnter();
    // The children, then the node, stop running; their actions and update are held.
    virtual void onExit();
    // Stops the actions and the update of the node and its children for good.
    virtual void cleanup();
    bool isRunning() const { return mRunning; }

    // --- Actions and per-frame update ---------------------------------------------------------

    // Starts `action` on this node (it is retained while it runs). It advances from the next
    // frame, while the node is running and not paused. A null action is ignored.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Calls `update(dt)` once a frame, after the nodes and objects scheduled earlier, while the
    // node is running and not paused.
    void scheduleUpdate();
    void unscheduleUpdate();
    void update(float dt) override;

    // Holds the node's actions and update (not its children's) until `resume`.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }
    // When set, hiding the node pauses it and showing it resumes it. Off by default, because a
    // blink (hide, wait, show) must keep running while the node is hidden.
    void setPausedWhileHidden(bool enabled) { mPausedWhileHidden = enabled; }

    // --- Drawing ------------------------------------------------------------------------------

    // Draws the subtree, if visible, under `parentTransform` (the parent's node-to-world
    // transform, or whatever the caller's own stack holds): children with negative z-order,
    // then the node itself, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws the node's own content with `transform` (its node-to-world transform).
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

protected:
    Node();
    ~Node() override;

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    // Holds or lets go the node's actions and update: they run only while running and unpaused.
    void applyActivity();
    bool isActive() const { return mRunning && !mPaused; }

    Node* mParent = nullptr;                   // borrowed: the parent holds this node
    std::vector<RefPtr<Node>> mChildren;       // sorted by z-order, then by arrival
    int mZOrder = 0;
    int mTag = -1;
    std::string mName;

    Point mPosition;
    Point mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1;
    float mScaleY = 1;
    float mRotation = 0;

    bool mVisible = true;
    Color3B mColor = Color3B::WHITE;
    std::uint8_t mOpacity = 255;
    bool mCascadeColor = false;
    bool mCascadeOpacity = false;

    bool mRunning = false;
    bool mPaused = false;
    bool mPausedWhileHidden = false;
};

} // namespace gfx
