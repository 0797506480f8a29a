#pragma once

#include "Engine/Base/Geometry.h"

#include <cstdint>

namespace gfx {

// One piece of outside input as the backend hands it to the game: a finger (at a frame pixel), a
// key, or the application going away and coming back. `frame` is the number of frames the backend
// had run when the input arrived, so input played back before the same frame reaches the game at
// the same moment of its run.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey, MenuKey, Background, Foreground };

    std::int64_t frame = 0;
    Kind kind = Kind::TouchBegan;
    int touchId = 0;   // touches only
    Point location;    // touches only, in frame pixels (origin top left)

    // An event without a finger: a key, background or foreground.
    static InputEvent of(Kind kind)
    {
        InputEvent event;
        event.kind = kind;
        return event;
    }
    bool isTouch() const { return kind <= Kind::TouchCancelled; }
    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

} // namespace gfx
