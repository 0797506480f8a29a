#pragma once

namespace gfx {

// Base of every shared engine object (nodes, actions, textures). An object starts with one
// reference, owned by whoever created it; `retain` adds a holder, `release` drops one and
// deletes the object when none is left. `autorelease` hands the creator's reference to the
// frame's autorelease pool, which drops it once the frame has ended: an object created with
// `create()` and not retained by anyone by then is freed.
//
// Reference counts are changed on the main thread only; objects made on a worker (decoded
// images) are handed over whole, never shared while both threads use them.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    // Gives one reference to the current autorelease pool. Returns the object for chaining.
    Ref* autorelease();

    int getReferenceCount() const { return mReferenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    int mReferenceCount = 1;
};

} // namespace gfx
