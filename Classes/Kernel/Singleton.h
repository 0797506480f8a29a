#pragma once

#include "Engine/Base/Ref.h"

#include <atomic>
#include <new>
#include <type_traits>

namespace qv {

// Holder of the process-wide instance of a pool class `T` (the seven pools of the game). The
// instance is made on the first `getPointer()`, which publishes the object's address before it
// builds the object, so code run while it is being built that asks for the singleton gets the
// object under construction rather than a second one (`T` keeps its constructor private and
// befriends `Singleton<T>`, so this is the only way to make it). After
// `destroyPointer()` the singleton stays gone: `getPointer()` answers null for the rest of the
// process, so late callers during shut-down see that the pool has ended.
//
// Creation belongs to the main thread (the pools are all made at launch); other threads only
// read the pointer, which is why it is atomic.
template <typename T>
class Singleton {
public:
    static T* getPointer()
    {
        if (vIsExit.load()) {
            return nullptr;
        }
        T* object = vObject.load();
        if (object == nullptr) {
            static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "plain allocation suffices");
            object = static_cast<T*>(::operator new(sizeof(T)));
            vObject.store(object);
            ::new (static_cast<void*>(object)) T();
        }
        return object;
    }

    // Ends the instance for good: marks the singleton exited, ends the object, clears it. A pool
    // that is an engine object (the per-frame pools) drops its one reference instead of being
    // deleted, as every engine object ends.
    static void destroyPointer()
    {
        vIsExit.store(true);
        T* object = vObject.exchange(nullptr);
        if constexpr (std::is_base_of_v<gfx::Ref, T>) {
            if (object != nullptr) {
                object->dropReference();
            }
        } else {
            delete object;
        }
    }

    inline static std::atomic<T*> vObject{nullptr};
    inline static std::atomic<bool> vIsExit{false};

protected:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    ~Singleton() = default;
};

} // namespace qv
