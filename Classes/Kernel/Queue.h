#pragma once

#include "VectorWrap.h"

namespace qv {

// A recycling store of ready-made objects, so that the most frequent objects (touch messages,
// entity-sort messages, job invokers) are reused instead of allocated per use. It starts with
// `capacity` objects and refills in chunks of capacity / 5 whenever fewer than a chunk remain;
// it never runs dry, because the pool is a speed measure, not a limit. The objects come from
// the subclass's `createEntity()`. `useList` is the subclass's list of objects handed out, for
// stores that need to know them.
template <typename T>
class Queue {
public:
    explicit Queue(int capacity) : mCapacity(capacity), mChunk(capacity / 5) { initQueue(); }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    virtual ~Queue() { destroyQueue(); }

    // Empties both lists, deleting what they hold.
    virtual void initQueue()
    {
        mFreeList.allDeleteData();
        mUseList.allDeleteData();
    }

    // Fills the free list with `capacity` new objects. Separate from the constructor because the
    // factory is virtual.
    void createQueue() { refill(mCapacity); }

    // Takes the first free object; refills when fewer than a chunk remain.
    T* pop()
    {
        T* item = mFreeList.pop();
        if (item == nullptr) {
            item = createEntity();
        }
        if (static_cast<int>(mFreeList.size()) < mChunk) {
            refill(mChunk);
        }
        return item;
    }

    // Gives an object back to the free list.
    void push(T* item) { mFreeList.insertData(item); }

    virtual void destroyQueue()
    {
        mFreeList.allDeleteData();
        mUseList.allDeleteData();
    }

    int capacity() const { return mCapacity; }
    int chunk() const { return mChunk; }
    int freeCount() const { return static_cast<int>(mFreeList.size()); }

protected:
    virtual T* createEntity() = 0;

    VectorWrap<T>& useList() { return mUseList; }

private:
    void refill(int count)
    {
        for (int i = 0; i < count; ++i) {
            mFreeList.insertData(createEntity());
        }
    }

    int mCapacity;
    int mChunk;
    VectorWrap<T> mFreeList;
    VectorWrap<T> mUseList;
};

} // namespace qv
