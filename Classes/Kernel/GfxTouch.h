#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Director/TouchDelegate.h"

namespace qv {

// The game's end of the engine's touch road: a standard delegate of the director's touch
// dispatcher at priority 0, so it receives, as sets per event, every touch that no engine menu or
// button claimed. A subclass turns the sets into messages.
class GfxTouch : public gfx::Ref, public gfx::TouchDelegate {
public:
    // Registers with the current director's touch dispatcher and switches dispatching on. Called
    // by the constructor.
    virtual void initGfxTouch();
    // Leaves the dispatcher. Called by the destructor.
    virtual void destroyGfxTouch();

protected:
    GfxTouch();
    ~GfxTouch() override;
};

} // namespace qv
