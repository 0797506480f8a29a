#pragma once

#include "Engine/Base/Ref.h"

#include <utility>

namespace gfx {

// An owning handle on a reference-counted object: holds one reference for as long as it lives.
// Use it wherever a class keeps a shared engine object, so the ownership is visible in the type.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}

    // Takes an additional reference on `object` (the usual case: keeping what `create()` made).
    explicit RefPtr(T* object) : mObject(object) { retainObject(); }

    // Adopts the reference the caller already holds, without adding one.
    static RefPtr adopt(T* object)
    {
        RefPtr ptr;
        ptr.mObject = object;
        return ptr;
    }

    RefPtr(const RefPtr& other) : mObject(other.mObject) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : mObject(other.get()) { retainObject(); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(mObject, other.mObject);
        return *this;
    }

    ~RefPtr() { releaseObject(); }

    void reset(T* object = nullptr) { *this = RefPtr(object); }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.mObject == b.mObject; }
    friend bool operator==(const RefPtr& a, const T* b) { return a.mObject == b; }

private:
    void retainObject()
    {
        if (mObject != nullptr) {
            mObject->retain();
        }
    }
    void releaseObject()
    {
        if (mObject != nullptr) {
            mObject->release();
        }
    }

    T* mObject = nullptr;
};

} // namespace gfx
