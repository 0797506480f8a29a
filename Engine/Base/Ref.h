#pragma once

namespace gfx {

// Base of every shared engine object (nodes, actions, textures). An object starts with one
// reference, owned by whoever created it; `addReference` adds a holder, `dropReference` drops one
// and deletes the object when none is left. `autorelease` hands the creator's reference to the
// frame's autorelease pool, which drops it once the frame has ended: an object created with
// `create()` and not kept by anyone by then is freed. Code keeps a reference with `RefPtr`
// (Engine/Base/RefPtr.h) rather than counting by hand.
//
// These names belong to the count alone and mean nothing else in any derived class: a class that
// has its own way to end an object (the game's entities have `release()`, which also stops them)
// gives it its own name, so dropping a reference never does more than that.
//
// Reference counts are changed on the main thread only; objects made on a worker (decoded
// images) are handed over whole, never shared while both threads use them.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void addReference();
    void dropReference();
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
