#pragma once

#include <map>
#include <memory>

namespace qv {

// An ordered map from keys to heap objects that it owns: whatever leaves the map through a
// delete operation, or is still inside when the map is destroyed, is deleted through the
// element's virtual destructor. Keys iterate in ascending order. Not thread-safe; every shared
// map is guarded by the lock of the class that holds it. `Delete` is how an item is ended; the
// registry passes its own, because some entries are engine objects that are released, not deleted.
template <typename Key, typename T, typename Delete = std::default_delete<T>>
class MapWrap {
public:
    using Container = std::map<Key, T*>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;

    MapWrap() = default;
    MapWrap(const MapWrap&) = delete;
    MapWrap& operator=(const MapWrap&) = delete;
    virtual ~MapWrap() { allDeleteData(); }

    // Stores `item` under `key`, deleting the item stored there before. Storing the pointer that
    // is already under the key changes nothing (it must not delete the object it keeps).
    T* insertData(const Key& key, T* item)
    {
        auto found = mItems.find(key);
        if (found != mItems.end()) {
            if (found->second == item) {
                return item;
            }
            T* old = found->second;
            mItems.erase(found);
            Delete{}(old);
        }
        mItems.emplace(key, item);
        return item;
    }

    // The item under `key`, or null.
    T* getData(const Key& key) const
    {
        auto found = mItems.find(key);
        return found == mItems.end() ? nullptr : found->second;
    }

    bool isExist(const Key& key) const { return mItems.find(key) != mItems.end(); }

    // Deletes the item under `key` and erases the entry; false when there was none.
    bool deleteData(const Key& key)
    {
        auto found = mItems.find(key);
        if (found == mItems.end()) {
            return false;
        }
        T* item = found->second;
        mItems.erase(found);
        Delete{}(item);
        return true;
    }

    // Deletes `item` and erases the first entry (in key order) that holds it.
    bool deleteData(T* item)
    {
        for (auto it = mItems.begin(); it != mItems.end(); ++it) {
            if (it->second == item) {
                mItems.erase(it);
                Delete{}(item);
                return true;
            }
        }
        return false;
    }

    // Erases the entry under `key` without deleting its item.
    bool deleteContain(const Key& key) { return mItems.erase(key) > 0; }

    // Removes the entry with the smallest key and hands its item to the caller; null when empty.
    T* pop()
    {
        if (mItems.empty()) {
            return nullptr;
        }
        auto first = mItems.begin();
        T* item = first->second;
        mItems.erase(first);
        return item;
    }

    void allDeleteData()
    {
        // Deleting an item may run code that looks at this map, so each entry is erased first.
        while (!mItems.empty()) {
            Delete{}(pop());
        }
    }

    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }

    // The first entry with a key greater than `key`: lets a walk go on after the entry it has just
    // visited was erased.
    iterator upperBound(const Key& key) { return mItems.upper_bound(key); }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

private:
    Container mItems;
};

} // namespace qv
