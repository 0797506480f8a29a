#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Layout/LayoutTimeline.h"

#include <string>

namespace gfx {

class FiniteTimeAction;
class LayoutAnimationDelegate;

// The timeline of one read layout. A layout has at most one timeline, and it plays by itself:
// the reader starts it as soon as the tree is built, and it runs from the first frame the tree
// is running (the properties take their first keys' values at once). When it has played to its
// end the delegate, if one is set, hears `timelineEnded` with its name. A layout without a
// timeline has a manager too, with an empty name, that never calls its delegate.
//
// Shared by reference count: the screen keeps it; the action that waits for the end keeps it
// alive meanwhile. It holds none of the tree's nodes, and the delegate is borrowed (a screen is
// its own layout's delegate).
class LayoutAnimationManager : public Ref {
public:
    static LayoutAnimationManager* create();

    void setDelegate(LayoutAnimationDelegate* delegate) { mDelegate = delegate; }
    LayoutAnimationDelegate* getDelegate() const { return mDelegate; }

    // The timeline's name, or "" when the layout has none.
    const std::string& getTimelineName() const { return mTimelineName; }
    float getTimelineDuration() const { return mTimelineDuration; }

    // Starts `timeline` on the nodes of the tree whose root is `root` (the reader does this).
    void play(const LayoutTimeline& timeline, Node* root);

private:
    LayoutAnimationManager() = default;

    static void setValue(Node* node, LayoutTimeline::Property property, const LayoutTimeline::Value& value);
    // The action that takes the property from where it is to `value` over `duration` seconds
    // (visibility changes at the end).
    static FiniteTimeAction* changeTo(LayoutTimeline::Property property, const LayoutTimeline::Value& value,
                                      float duration);
    void timelineFinished();

    std::string mTimelineName;
    float mTimelineDuration = 0;
    LayoutAnimationDelegate* mDelegate = nullptr;
};

} // namespace gfx
