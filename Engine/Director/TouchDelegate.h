#pragma once

#include "Engine/Director/Touch.h"

namespace gfx {

class TouchDispatcher;

// A receiver of every touch that no menu or button claimed, as sets of touches per event (the
// game's touch road). Registered with a priority; leaves its dispatcher by itself when it is
// destroyed.
class TouchDelegate {
public:
    virtual void touchesBegan(const TouchSet& touches) = 0;
    virtual void touchesMoved(const TouchSet& touches) = 0;
    virtual void touchesEnded(const TouchSet& touches) = 0;
    virtual void touchesCancelled(const TouchSet& touches) = 0;

protected:
    TouchDelegate() = default;
    TouchDelegate(const TouchDelegate&) = delete;
    TouchDelegate& operator=(const TouchDelegate&) = delete;
    virtual ~TouchDelegate();

    // Leaves the dispatcher it is registered with, if any; the destructor does the same. For
    // receivers that stop listening before they end.
    void leaveDispatcher();

private:
    friend class TouchDispatcher;
    TouchDispatcher* mDispatcher = nullptr; // the dispatcher it is registered with, or null
};

} // namespace gfx
