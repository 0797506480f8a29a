#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>

namespace qv {

// A growable array of heap objects in insertion order that owns them: deleted items, and
// everything still held when the array is destroyed, are deleted through their virtual
// destructor. `pop` takes the first item, so the array doubles as a first-in first-out queue.
// Not thread-safe; every shared array is guarded by the lock of the class that holds it. `Delete`
// is how an item is ended (see MapWrap).
template <typename T, typename Delete = std::default_delete<T>>
class VectorWrap {
public:
    using Container = std::deque<T*>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;

    VectorWrap() = default;
    VectorWrap(const VectorWrap&) = delete;
    VectorWrap& operator=(const VectorWrap&) = delete;
    virtual ~VectorWrap() { allDeleteData(); }

    void insertData(T* item) { mItems.push_back(item); }

    // Inserts before position `index` when it lies inside the array; appends otherwise.
    void insertData(int index, T* item)
    {
        if (inRange(index)) {
            mItems.insert(mItems.begin() + index, item);
        } else {
            mItems.push_back(item);
        }
    }

    // The item at `index`, or null when out of range.
    T* getData(int index) const { return inRange(index) ? mItems[static_cast<std::size_t>(index)] : nullptr; }

    bool isExist(const T* item) const
    {
        return std::find(mItems.begin(), mItems.end(), item) != mItems.end();
    }

    // Removes the first item and hands it to the caller; null when empty.
    T* pop()
    {
        if (mItems.empty()) {
            return nullptr;
        }
        T* item = mItems.front();
        mItems.pop_front();
        return item;
    }

    // Deletes the item at `index` and closes the gap; nothing when out of range.
    void deleteData(int index)
    {
        if (!inRange(index)) {
            return;
        }
        T* item = mItems[static_cast<std::size_t>(index)];
        mItems.erase(mItems.begin() + index);
        Delete{}(item);
    }

    // Erases the first slot holding `item` without deleting it; false when it is not held.
    bool deleteContain(const T* item)
    {
        auto found = std::find(mItems.begin(), mItems.end(), item);
        if (found == mItems.end()) {
            return false;
        }
        mItems.erase(found);
        return true;
    }

    // Erases the slot at `index` without deleting its item; nothing when out of range.
    void deleteContain(int index)
    {
        if (inRange(index)) {
            mItems.erase(mItems.begin() + index);
        }
    }

    void destroy() { allDeleteData(); }

    void allDeleteData()
    {
        // Deleting an item may run code that looks at this array, so each one is taken out first.
        while (!mItems.empty()) {
            Delete{}(pop());
        }
    }

    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

protected:
    // Subclasses that keep their own order (the message queue sorts by priority) reach the items.
    Container& items() { return mItems; }

private:
    bool inRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < mItems.size(); }

    Container mItems;
};

} // namespace qv
