/*
 * Changes the count that decides an object's lifetime; the preconditions are asserts, so they are
 * checked in debug builds only.
 */
#include "Engine/Base/Ref.h"

#include "Engine/Base/AutoreleasePool.h"

#include <cassert>

namespace gfx {

Ref::~Ref()
{
    assert(mReferenceCount == 0 && "deleted while still referenced");
}

void Ref::retain()
{
    assert(mReferenceCount > 0 && "retain of a freed object");
    ++mReferenceCount;
}

void Ref::release()
{
    assert(mReferenceCount > 0 && "release of a freed object");
    if (--mReferenceCount == 0) {
        // The object may be gone after this, so a caller must not touch it without another
        // reference.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool* pool = AutoreleasePool::current();
    assert(pool != nullptr && "autorelease without a pool");
    pool->addObject(this);
    return this;
}

} // namespace gfx
