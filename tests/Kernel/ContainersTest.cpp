/*
 * Checks the ownership rules of the map, vector and recycling queue, and the life of the
 * singleton. The containers hold raw pointers and delete what is still inside them when they are
 * destroyed, while pop and deleteContain hand the item back to the caller. The tests store Tracked
 * objects, whose shared counter of living instances shows whether a call deleted an item or merely
 * forgot it. The fixture resets that counter before each test and expects zero after it, so a test
 * must delete what it took out.
 */
#include "Kernel/MapWrap.h"
#include "Kernel/Queue.h"
#include "Kernel/Singleton.h"
#include "Kernel/VectorWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// An element that counts how many of its kind are alive, so a test sees every delete.
struct Tracked {
    explicit Tracked(int v = 0) : value(v) { ++alive; }
    virtual ~Tracked() { --alive; }
    int value;
    // One counter for all instances, and a plain int, so these objects belong on a single thread.
    inline static int alive = 0;
};

class ContainersTest : public ::testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
    // Runs after the test body's locals are gone, so deletes made by container destructors are
    // already counted.
    void TearDown() override { EXPECT_EQ(Tracked::alive, 0) << "a container leaked or lost an element"; }
};

TEST_F(ContainersTest, MapInsertOnExistingKeyDeletesTheOldItem)
{
    MapWrap<int, Tracked> map;
    map.insertData(7, new Tracked(1));
    Tracked* second = map.insertData(7, new Tracked(2));

    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map.getData(7), second);
    EXPECT_EQ(map.getData(7)->value, 2);
}

// Replacing an item deletes the old one, so the map has to notice that old and new are the same
// pointer; otherwise it would keep a dangling one.
TEST_F(ContainersTest, MapInsertOfTheStoredPointerKeepsItAlive)
{
    MapWrap<int, Tracked> map;
    Tracked* item = map.insertData(3, new Tracked(5));
    map.insertData(3, item);

    EXPECT_EQ(Tracked::alive, 1);
    ASSERT_EQ(map.getData(3), item);
    EXPECT_EQ(item->value, 5);
}

// "apple" is inserted last but comes out first, since the order is by key and not by insertion.
// The popped item belongs to the caller.
TEST_F(ContainersTest, MapPopTakesTheSmallestKeyWithoutDeleting)
{
    MapWrap<std::string, Tracked> map;
    map.insertData("pear", new Tracked(2));
    map.insertData("apple", new Tracked(1));

    Tracked* first = map.pop();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->value, 1);
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_FALSE(map.isExist("apple"));
    delete first;

    Tracked* second = map.pop();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->value, 2);
    delete second;
    EXPECT_EQ(map.pop(), nullptr);
}

// deleteContain forgets an item and leaves it to the caller, while deleteData, by pointer or by
// key, also deletes it. Each returns false once the item is gone.
TEST_F(ContainersTest, MapDeleteAndForgetOperations)
{
    MapWrap<unsigned int, Tracked> map;
    Tracked* kept = map.insertData(1u, new Tracked);
    Tracked* deleted = map.insertData(2u, new Tracked);
    map.insertData(3u, new Tracked);

    EXPECT_TRUE(map.deleteContain(1u));
    EXPECT_FALSE(map.deleteContain(1u));
    EXPECT_EQ(Tracked::alive, 3) << "deleteContain must not delete";
    delete kept;

    EXPECT_TRUE(map.deleteData(deleted));
    // The pointer is already dead here, so the lookup may compare its address but must not read
    // through it.
    EXPECT_FALSE(map.deleteData(deleted));
    EXPECT_TRUE(map.deleteData(3u));
    EXPECT_FALSE(map.deleteData(3u));
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.getData(3u), nullptr);
}

TEST_F(ContainersTest, MapDestructorDeletesEveryItem)
{
    {
        MapWrap<int, Tracked> map;
        for (int key = 0; key < 10; ++key) {
            map.insertData(key, new Tracked(key));
        }
        EXPECT_EQ(Tracked::alive, 10);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(ContainersTest, VectorPopIsFirstInFirstOut)
{
    VectorWrap<Tracked> vector;
    EXPECT_EQ(vector.pop(), nullptr);

    vector.insertData(new Tracked(1));
    Tracked* one = vector.pop();
    ASSERT_NE(one, nullptr);
    // An emptied vector stays usable, as the inserts below show.
    EXPECT_TRUE(vector.empty());
    delete one;

    for (int v = 1; v <= 3; ++v) {
        vector.insertData(new Tracked(v));
    }
    for (int v = 1; v <= 3; ++v) {
        Tracked* item = vector.pop();
        EXPECT_EQ(item->value, v);
        delete item;
    }
}

// Inserting at 1 moves 2 and 3 up and gives 1 9 2 3. An index outside the array appends instead of
// failing, so the item is not lost.
TEST_F(ContainersTest, VectorInsertAtIndex)
{
    struct Case {
        int index;
        std::vector<int> expected;
    };
    // Start from [1 2 3] and insert 9 at the given position.
    const Case cases[] = {
        {0, {9, 1, 2, 3}},
        {1, {1, 9, 2, 3}},
        {2, {1, 2, 9, 3}},
        {3, {1, 2, 3, 9}},   // equal to the size: appends
        {10, {1, 2, 3, 9}},  // beyond the size: appends
        {-1, {1, 2, 3, 9}},  // not inside the array: appends
    };
    for (const Case& c : cases) {
        VectorWrap<Tracked> vector;
        for (int v = 1; v <= 3; ++v) {
            vector.insertData(new Tracked(v));
        }
        vector.insertData(c.index, new Tracked(9));

        std::vector<int> values;
        for (Tracked* item : vector) {
            values.push_back(item->value);
        }
        EXPECT_EQ(values, c.expected) << "index " << c.index;
    }
}

TEST_F(ContainersTest, VectorIndexOperationsIgnoreOutOfRange)
{
    VectorWrap<Tracked> vector;
    vector.insertData(new Tracked(1));
    vector.insertData(new Tracked(2));

    // The size is 2, so index 2 is the first one past the end. Reads give null there, and both
    // removals do nothing.
    for (int index : {-1, 2, 100}) {
        EXPECT_EQ(vector.getData(index), nullptr) << index;
        vector.deleteData(index);
        vector.deleteContain(index);
    }
    EXPECT_EQ(vector.size(), 2u);
    EXPECT_EQ(Tracked::alive, 2);

    Tracked* first = vector.getData(0);
    vector.deleteContain(0);
    EXPECT_FALSE(vector.isExist(first));
    EXPECT_EQ(Tracked::alive, 2) << "deleteContain(index) must not delete";
    delete first;

    // The slots moved down when the first was forgotten, so index 0 now names the second item, and
    // this call deletes it.
    vector.deleteData(0);
    EXPECT_TRUE(vector.empty());
}

// The same pointer sits in two slots and each call clears one. Both must be cleared before the
// delete, or the vector's destructor would delete the item again.
TEST_F(ContainersTest, VectorDeleteContainForgetsOnlyTheFirstSlot)
{
    VectorWrap<Tracked> vector;
    Tracked* item = new Tracked;
    vector.insertData(item);
    vector.insertData(item);

    EXPECT_TRUE(vector.deleteContain(item));
    EXPECT_EQ(vector.size(), 1u);
    EXPECT_TRUE(vector.deleteContain(item));
    EXPECT_FALSE(vector.deleteContain(item));
    delete item;
}

// A recycling store of tracked objects, counting how often the factory ran.
class TrackedQueue : public Queue<Tracked> {
public:
    explicit TrackedQueue(int capacity) : Queue<Tracked>(capacity) {}
    int made = 0;

protected:
    // The queue calls this for the first stock and for each refill. The stock is made in
    // createQueue, after construction, when virtual calls reach this override.
    Tracked* createEntity() override
    {
        ++made;
        return new Tracked;
    }
};

// A chunk is 100 / 5 = 20, and a pop that leaves fewer than that adds one chunk: 19 + 20 = 39.
// Pushing the 81 taken items back gives 39 + 81 = 120, so the capacity is a starting stock and not
// a limit.
TEST_F(ContainersTest, QueueRefillsInChunksOfAFifth)
{
    TrackedQueue queue(100);
    queue.createQueue();
    EXPECT_EQ(queue.freeCount(), 100);
    EXPECT_EQ(queue.chunk(), 20);

    std::vector<Tracked*> taken;
    for (int i = 0; i < 80; ++i) {
        taken.push_back(queue.pop());
    }
    EXPECT_EQ(queue.freeCount(), 20) << "20 left is not fewer than a chunk";
    EXPECT_EQ(queue.made, 100);

    taken.push_back(queue.pop());  // the 81st leaves 19, so 20 more are made
    EXPECT_EQ(queue.freeCount(), 39);
    EXPECT_EQ(queue.made, 120);

    for (Tracked* item : taken) {
        queue.push(item);
    }
    EXPECT_EQ(queue.freeCount(), 120);
}

TEST_F(ContainersTest, QueueNeverRunsDry)
{
    // Integer division gives 4 / 5 = 0. The ten pops outrun the stock of four, so pop has to make
    // an item itself once nothing is left.
    TrackedQueue queue(4);  // a chunk of 0: no refills at all
    queue.createQueue();
    std::vector<Tracked*> taken;
    for (int i = 0; i < 10; ++i) {
        Tracked* item = queue.pop();
        ASSERT_NE(item, nullptr) << "pop " << i;
        taken.push_back(item);
    }
    for (Tracked* item : taken) {
        delete item;
    }
}

// A singleton that asks for itself while it is being built.
class SelfAskingSingleton : public Singleton<SelfAskingSingleton> {
public:
    SelfAskingSingleton* seenDuringConstruction = nullptr;

private:
    friend class Singleton<SelfAskingSingleton>;
    // The nested call must return the object being built. Starting another construction here would
    // recurse without end.
    SelfAskingSingleton() { seenDuringConstruction = getPointer(); }
};

// After destroyPointer the singleton is not made again: getPointer keeps returning null. This test
// can therefore pass only once per process.
TEST(SingletonTest, LivesUntilTornDownAndThenStaysGone)
{
    SelfAskingSingleton* first = SelfAskingSingleton::getPointer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->seenDuringConstruction, first) << "construction must not make a second instance";
    EXPECT_EQ(SelfAskingSingleton::getPointer(), first);

    SelfAskingSingleton::destroyPointer();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SelfAskingSingleton::getPointer(), nullptr);
    }
    EXPECT_EQ(SelfAskingSingleton::vObject.load(), nullptr);
}

} // namespace
} // namespace qv
