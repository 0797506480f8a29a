#pragma once

#include "Engine/Director/Director.h"

#include <functional>
#include <memory>
#include <utility>

namespace qv {

// The singleton form every bridge shares: `shared()` makes the bridge on first use, `purge()`
// ends it (the next `shared()` makes a fresh one). Main thread only; the host's threads reach a
// bridge only through `onMainThread`.
template <typename T>
class Tz_Shared {
public:
    static T* shared()
    {
        if (instance == nullptr) {
            instance.reset(new T());
        }
        return instance.get();
    }
    static void purge() { instance.reset(); }

protected:
    Tz_Shared() = default;
    Tz_Shared(const Tz_Shared&) = delete;
    Tz_Shared& operator=(const Tz_Shared&) = delete;
    ~Tz_Shared() = default;

    // Runs `call` on the bridge on the main thread at the start of the next frame, if a bridge
    // exists then. Safe from any thread while the program's director lives: this is how results
    // from the host's threads arrive (a host stops its threads before the director ends).
    static void onMainThread(std::function<void(T&)> call)
    {
        gfx::Director::getInstance()->runOnMainThread([call = std::move(call)] {
            if (instance != nullptr) {
                call(*instance);
            }
        });
    }

private:
    inline static std::unique_ptr<T> instance;  // main thread only
};

} // namespace qv
