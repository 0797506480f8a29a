#pragma once

#include "Engine/Base/Ref.h"

#include <cstddef>
#include <utility>

namespace gfx {

// An owning handle on a reference-counted object: holds one reference for as long as it lives.
// Use it wherever a class keeps a shared engine object, so the ownership is visible in the type.
//
// The pointer only ever adds and drops its one reference through the `Ref` base, whatever the
// held class declares: it holds the game's entities like any other object, and letting one go
// never stops it. Ending an object that has an end of its own (an entity's `release()`: stop it,
// then drop the owner's reference) is the owner's explicit act, not the pointer's.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}

    // Takes an additional reference on `object` (the usual case: keeping what `create()` made).
    explicit RefPtr(T* object) : mObject(object) { addReference(); }

    // Adopts the reference the caller already holds, without adding one.
    static RefPtr adopt(T* object)
    {
        RefPtr ptr;
        ptr.mObject = object;
        return ptr;
    }

    RefPtr(const RefPtr& other) : mObject(other.mObject) { addReference(); }
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : mObject(other.get()) { addReference(); }
    template <typename U>
    RefPtr(RefPtr<U>&& other) noexcept : mObject(other.take()) {}

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }

    ~RefPtr() { dropReference(); }

    void reset(T* object = nullptr) { *this = RefPtr(object); }

    // Empties the pointer and hands its reference to the caller, who now owns it (usually to
    // adopt it into another pointer).
    [[nodiscard]] T* take() { return std::exchange(mObject, nullptr); }

    // Empties the pointer and gives its reference to the frame's autorelease pool: the object
    // stays alive to the end of the frame, for the caller to keep or leave.
    T* giveToAutoreleasePool()
    {
        T* object = take();
        if (object != nullptr) {
            asRef(object)->autorelease();
        }
        return object;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.mObject == b.mObject; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.mObject == b; }
    friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.mObject == nullptr; }

private:
    // The conversion to the base, so a name the held class declares itself is never the one
    // called.
    static Ref* asRef(T* object) { return object; }

    void addReference()
    {
        if (mObject != nullptr) {
            asRef(mObject)->addReference();
        }
    }
    void dropReference()
    {
        if (mObject != nullptr) {
            asRef(mObject)->dropReference();
        }
    }

    T* mObject = nullptr;
};

// How a container of plain pointers that holds one reference on each item (the game's owning
// arrays and maps take a deleter) lets an item go: its reference is dropped, as a `RefPtr`
// would drop it.
template <typename T>
struct DropReference {
    void operator()(T* object) const { RefPtr<T>::adopt(object); }
};

} // namespace gfx
