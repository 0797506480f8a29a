#pragma once

#include "Engine/Base/Geometry.h"

#include <vector>

namespace gfx {

// One finger (or the mouse) as a backend reports it: an identifier that stays the same from
// began to ended, and a location whose units the receiving call names.
struct TouchPoint {
    int id = 0;
    Point location;
};

// One finger as the touch handlers see it, in design points (origin bottom left, y up).
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation; // where the last event left it (the start, for a touch just begun)
    Point startLocation;    // where it began
};

// The touches of one event, in the order the backend listed them.
using TouchSet = std::vector<Touch>;

} // namespace gfx
