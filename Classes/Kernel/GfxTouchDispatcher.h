#pragma once

namespace qv {

class GfxMultiTouchInfo;
class GfxSingleTouchInfo;

// The touch face of every command process and touch-aware screen object: six hooks, each true
// when it consumed the touch. An owner clears `enabled` to stop receiving touches without leaving
// its pool.
class GfxTouchDispatcher {
public:
    virtual ~GfxTouchDispatcher() = default;

    virtual bool beginTouch(GfxSingleTouchInfo* touch) = 0;
    virtual bool moveTouch(GfxSingleTouchInfo* touch) = 0;
    virtual bool endTouch(GfxSingleTouchInfo* touch) = 0;
    virtual bool beginMultiTouch(GfxMultiTouchInfo* touch) = 0;
    virtual bool moveMultiTouch(GfxMultiTouchInfo* touch) = 0;
    virtual bool endMultiTouch(GfxMultiTouchInfo* touch) = 0;

    bool enabled = true;
};

} // namespace qv
