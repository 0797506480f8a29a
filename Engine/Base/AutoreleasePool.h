#pragma once

#include <vector>

namespace gfx {

class Ref;

// Holds the references that objects gave up with `autorelease()` and drops them all when the
// frame ends (`clear`). One pool is current at a time; the director owns the frame's pool and
// makes it current for its whole life. A pool made inside a scope (a test, a loader) becomes
// current until it is destroyed, and the previous one becomes current again.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void addObject(Ref* object);
    // Releases every held reference. Objects released here may autorelease others, which are
    // released in the same call.
    void clear();

    bool contains(const Ref* object) const;
    std::size_t size() const { return mObjects.size(); }

    // The pool that `autorelease()` feeds, or null when none exists.
    static AutoreleasePool* current();

private:
    std::vector<Ref*> mObjects;
    AutoreleasePool* mPrevious;
};

} // namespace gfx
