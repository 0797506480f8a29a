#pragma once

#include "Engine/Base/Ref.h"

namespace gfx {

class Node;

// Something that changes a node over time: started on a target, stepped once a frame with the
// frame's dt by the action manager until it is done, then stopped. Actions change their target
// only through its virtual setters. Shared by reference count: the action manager holds each
// running action, and a composite holds its parts. Main thread only.
class Action : public Ref {
public:
    // Takes the target's current state as the starting point. The target is borrowed: the
    // action manager keeps it alive while the action runs.
    virtual void startWithTarget(Node* target);
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Lets go of the target. A composite that is stopped while one of its parts runs game code
    // (a callback that stops the node's actions) notices it and goes no further.
    virtual void stop();

    Node* getTarget() const { return mTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

protected:
    Action() = default;

    Node* mTarget = nullptr;

private:
    int mTag = -1;
};

} // namespace gfx
