/*
 * Follows reference counts by watching when an object's destructor sets a flag. An object starts
 * with one reference, autorelease() hands that one to the current pool, and RefPtr either adds its
 * own or adopts the first.
 */
#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// A shared object that reports its own deletion.
class Probe : public Ref {
public:
    explicit Probe(bool* deleted) : mDeleted(deleted) {}
    ~Probe() override { *mDeleted = true; }

private:
    // Written from the destructor, so the flag must outlive the probe.
    bool* mDeleted;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolClears)
{
    AutoreleasePool pool;
    bool deleted = false;
    auto* probe = new Probe(&deleted);
    probe->autorelease();
    EXPECT_TRUE(pool.contains(probe));
    EXPECT_FALSE(deleted);

    pool.clear();
    EXPECT_TRUE(deleted);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefTest, RetainedObjectSurvivesThePool)
{
    AutoreleasePool pool;
    bool deleted = false;
    RefPtr<Probe> kept;
    {
        auto* probe = new Probe(&deleted);
        probe->autorelease();
        // reset() takes a reference of its own, which is why one remains after the pool gives up
        // the first.
        kept.reset(probe);
    }
    pool.clear();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(kept->getReferenceCount(), 1);

    kept.reset();
    EXPECT_TRUE(deleted);
}

TEST(RefTest, RefPtrCopiesShareAndAdoptTakesOver)
{
    bool deleted = false;
    // Adopting takes over the creation reference without adding another, so the count is 1, not 2.
    RefPtr<Probe> first = RefPtr<Probe>::adopt(new Probe(&deleted));
    EXPECT_EQ(first->getReferenceCount(), 1);
    {
        RefPtr<Probe> copy = first;
        EXPECT_EQ(first->getReferenceCount(), 2);
        // A pointer to the base class shares the same count; both extra references go at the end
        // of the block.
        RefPtr<Ref> base = copy;
        EXPECT_EQ(first->getReferenceCount(), 3);
    }
    EXPECT_EQ(first->getReferenceCount(), 1);
    // Moving empties first, leaving moved as the sole owner.
    RefPtr<Probe> moved = std::move(first);
    EXPECT_FALSE(first);
    EXPECT_FALSE(deleted);
    moved = nullptr;
    EXPECT_TRUE(deleted);
}

TEST(RefTest, InnerPoolIsCurrentUntilItEnds)
{
    AutoreleasePool outer;
    {
        AutoreleasePool inner;
        EXPECT_EQ(AutoreleasePool::current(), &inner);
    }
    EXPECT_EQ(AutoreleasePool::current(), &outer);
}

} // namespace
} // namespace gfx
