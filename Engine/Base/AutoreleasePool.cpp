/*
 * Links the live pools into a stack through mPrevious, so pools must be destroyed in reverse order
 * of creation.
 */
#include "Engine/Base/AutoreleasePool.h"

#include "Engine/Base/Ref.h"

#include <algorithm>

namespace gfx {

namespace {
// The innermost live pool. Pools are made and used on the main thread only.
AutoreleasePool* gCurrentPool = nullptr;
}

AutoreleasePool::AutoreleasePool() : mPrevious(gCurrentPool)
{
    gCurrentPool = this;
}

AutoreleasePool::~AutoreleasePool()
{
    // Emptied while still current, so whatever these destructors autorelease lands here and is
    // dropped too.
    clear();
    gCurrentPool = mPrevious;
}

void AutoreleasePool::addObject(Ref* object)
{
    mObjects.push_back(object);
}

void AutoreleasePool::clear()
{
    while (!mObjects.empty()) {
        // Swapping the list out keeps the iteration valid when a destructor adds objects; the
        // outer loop takes those as the next batch.
        std::vector<Ref*> batch;
        batch.swap(mObjects);
        for (Ref* object : batch) {
            object->dropReference();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

AutoreleasePool* AutoreleasePool::current()
{
    return gCurrentPool;
}

} // namespace gfx
