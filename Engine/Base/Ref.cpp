/*
 * Counts an object's holders, asserting that it is still alive at each change, and deletes it when
 * the last one leaves.
 */
#include "Engine/Base/Ref.h"

#include "Engine/Base/AutoreleasePool.h"

#include <cassert>

namespace gfx {

Ref::~Ref()
{
    assert(mReferenceCount == 0 && "deleted while still referenced");
}

void Ref::addReference()
{
    assert(mReferenceCount > 0 && "reference added to a freed object");
    ++mReferenceCount;
}

void Ref::dropReference()
{
    assert(mReferenceCount > 0 && "reference dropped from a freed object");
    if (--mReferenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool* pool = AutoreleasePool::current();
    assert(pool != nullptr && "autorelease without a pool");
    // The count stays as it is: the pool takes over an existing reference, so two calls give away
    // two.
    pool->addObject(this);
    return this;
}

} // namespace gfx
