#pragma once

#include "Engine/Director/Touch.h"

namespace gfx {

class TouchDispatcher;

// A receiver that takes single touches for itself (menus and buttons): asked first about each
// touch that begins, it claims the touch by returning true from `touchBegan` and then alone
// receives that touch's moves and its end or cancellation. Leaves its dispatcher by itself when
// it is destroyed.
class TouchClaimer {
public:
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchEnded(const Touch& touch) = 0;
    virtual void touchCancelled(const Touch& touch) = 0;

protected:
    TouchClaimer() = default;
    TouchClaimer(const TouchClaimer&) = delete;
    TouchClaimer& operator=(const TouchClaimer&) = delete;
    virtual ~TouchClaimer();

private:
    friend class TouchDispatcher;
    TouchDispatcher* mDispatcher = nullptr; // the dispatcher it is registered with, or null
};

} // namespace gfx
