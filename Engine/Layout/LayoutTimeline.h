#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"

#include <string>
#include <variant>
#include <vector>

namespace gfx {

// A layout's timeline as read from its file: named tracks, each a property of one node of the
// tree changing through keyframes. The reader hands it to the layout's animation manager, which
// plays it; nothing keeps it after that.
struct LayoutTimeline {
    enum class Property { Position, Scale, Rotation, Opacity, Color, Visible };
    // Position and Scale: Point; Rotation and Opacity: float; Color: Color3B; Visible: bool.
    using Value = std::variant<Point, float, Color3B, bool>;

    struct Key {
        float time; // seconds from the timeline's start
        Value value;
    };
    struct Track {
        RefPtr<Node> node;
        Property property;
        std::vector<Key> keys; // at least one, in time order
    };

    std::string name;
    float duration = 0; // the end, at or after the last key
    std::vector<Track> tracks;
};

} // namespace gfx
