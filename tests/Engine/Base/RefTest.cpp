/*
 * Checks the reference counting of shared objects, the smart pointer over them and the autorelease
 * pool. An object starts with one reference belonging to its creator, which is passed to the pool,
 * adopted by a pointer or dropped by hand; the last drop deletes the object. The probes set a bool
 * in their destructor, so a test can see the deletion without touching the dead object. That bool
 * is a local of the test, so the object has to be gone before the test returns.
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
    bool* mDeleted;
};

TEST(RefTest, AutoreleasedObjectLivesUntilThePoolClears)
{
    AutoreleasePool pool;
    bool deleted = false;
    auto* probe = new Probe(&deleted);
    // Hands the creator's reference to the pool without adding one.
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
        // The pointer adds its own reference to the pool's, so after the pool clears exactly one
        // is left.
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
    RefPtr<Probe> first = RefPtr<Probe>::adopt(new Probe(&deleted));
    EXPECT_EQ(first->getReferenceCount(), 1);
    {
        RefPtr<Probe> copy = first;
        EXPECT_EQ(first->getReferenceCount(), 2);
        // Converting to a pointer to the base class shares the same count, so three pointers now
        // hold the object. The end of the scope drops two of them.
        RefPtr<Ref> base = copy;
        EXPECT_EQ(first->getReferenceCount(), 3);
    }
    EXPECT_EQ(first->getReferenceCount(), 1);
    // A move passes the reference on and empties the source, so `moved` is the last holder and
    // clearing it deletes the object.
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
        // The newest pool is the current one; its destruction makes the enclosing pool current
        // again.
        AutoreleasePool inner;
        EXPECT_EQ(AutoreleasePool::current(), &inner);
    }
    EXPECT_EQ(AutoreleasePool::current(), &outer);
}

// A shared object whose class has its own `release()` and its own counting names, as the game's
// entities have an end of their own: none of them may be what a pointer calls.
class EndingProbe : public Ref {
public:
    explicit EndingProbe(bool* deleted) : mDeleted(deleted) {}
    ~EndingProbe() override { *mDeleted = true; }

    void release() { ++ownCalls; }
    void addReference() { ++ownCalls; }
    void dropReference() { ++ownCalls; }

    // Counts calls to the three functions above, which hide any of the same name in Ref; it must
    // stay 0 while pointers do the counting.
    int ownCalls = 0;

private:
    bool* mDeleted;
};

// Adds nothing of its own; it gives the conversion test a second level of inheritance.
class Derived : public EndingProbe {
public:
    using EndingProbe::EndingProbe;
};

TEST(RefPtrTest, DropsExactlyOneReferenceWhateverTheClassDeclares)
{
    bool deleted = false;
    auto* probe = new EndingProbe(&deleted);   // the creator's reference
    {
        // Building from a raw pointer adds a reference, unlike adopt, so the creator's own is
        // still there after the scope.
        RefPtr<EndingProbe> kept(probe);
        EXPECT_EQ(probe->getReferenceCount(), 2);
        RefPtr<EndingProbe> second = kept;
        EXPECT_EQ(probe->getReferenceCount(), 3);
    }
    EXPECT_EQ(probe->getReferenceCount(), 1);
    EXPECT_EQ(probe->ownCalls, 0) << "the class's own names are never called";
    EXPECT_FALSE(deleted);

    RefPtr<EndingProbe>::adopt(probe);   // takes the creator's reference and drops it at once
    EXPECT_TRUE(deleted);
}

TEST(RefPtrTest, MovesAndConversionsKeepTheCountExact)
{
    bool deleted = false;
    RefPtr<Derived> derived = RefPtr<Derived>::adopt(new Derived(&deleted));
    // A plain pointer for reading the count while the smart pointers are being emptied; it holds
    // no reference.
    Derived* object = derived.get();

    RefPtr<EndingProbe> base = derived;   // a copy to the base adds one
    EXPECT_EQ(object->getReferenceCount(), 2);
    RefPtr<Ref> moved = std::move(base);  // a move to the base adds none
    EXPECT_FALSE(base);
    EXPECT_EQ(object->getReferenceCount(), 2);

    RefPtr<Derived> again = std::move(derived);
    EXPECT_FALSE(derived);
    EXPECT_EQ(object->getReferenceCount(), 2);

    const RefPtr<Derived>& alias = again;
    again = alias;   // self-assignment changes nothing
    EXPECT_EQ(object->getReferenceCount(), 2);
    again.reset(object);   // resetting to the object held changes nothing either
    EXPECT_EQ(object->getReferenceCount(), 2);

    again.reset();
    EXPECT_EQ(object->getReferenceCount(), 1);
    EXPECT_EQ(object->ownCalls, 0);
    // The last reference is dropped through a pointer to Ref, and the derived object's destructor
    // still runs because it is virtual.
    moved = nullptr;
    EXPECT_TRUE(deleted);
}

TEST(RefPtrTest, TakeHandsTheReferenceOverAndThePoolCanHoldIt)
{
    AutoreleasePool pool;
    bool deleted = false;
    RefPtr<EndingProbe> held = RefPtr<EndingProbe>::adopt(new EndingProbe(&deleted));

    EndingProbe* raw = held.take();
    EXPECT_FALSE(held);
    EXPECT_EQ(raw->getReferenceCount(), 1) << "taking adds and drops nothing";
    // After take nobody would drop the reference, so it must be adopted again; the plain
    // constructor would add one too many.
    held = RefPtr<EndingProbe>::adopt(raw);

    EXPECT_EQ(held.giveToAutoreleasePool(), raw);
    EXPECT_FALSE(held);
    EXPECT_TRUE(pool.contains(raw));
    EXPECT_FALSE(deleted) << "alive to the end of the frame";
    pool.clear();
    EXPECT_TRUE(deleted);

    RefPtr<EndingProbe> empty;
    // An empty pointer gives null and puts nothing into the pool.
    EXPECT_EQ(empty.giveToAutoreleasePool(), nullptr);
    EXPECT_EQ(pool.size(), 0u);
}

TEST(RefPtrTest, DropReferenceDeleterDropsOneReference)
{
    bool deleted = false;
    auto* probe = new EndingProbe(&deleted);
    // The qualified name is needed because the class's own addReference would only raise ownCalls.
    // The count is now 2.
    probe->Ref::addReference();
    // The deleter drops one reference instead of deleting outright, so the object survives the
    // first call and goes with the second.
    DropReference<EndingProbe>{}(probe);
    EXPECT_EQ(probe->getReferenceCount(), 1);
    EXPECT_EQ(probe->ownCalls, 0);
    DropReference<EndingProbe>{}(probe);
    EXPECT_TRUE(deleted);
}

} // namespace
} // namespace gfx
