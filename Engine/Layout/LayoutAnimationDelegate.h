#pragma once

#include <string>

namespace gfx {

// Hears when a layout's timeline has played to its end (see LayoutAnimationManager). A screen
// is the delegate of its own layout's manager.
class LayoutAnimationDelegate {
public:
    virtual ~LayoutAnimationDelegate() = default;

    virtual void timelineEnded(const std::string& name) = 0;
};

} // namespace gfx
