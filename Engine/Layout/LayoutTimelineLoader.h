#pragma once

#include "Engine/Layout/LayoutTimeline.h"

#include <optional>

namespace gfx {

class LayoutBuild;
struct LayoutElement;

// Reads a layout's <timeline> element against the tree the read has built: each <track> names a
// node of the tree by its "name" and one of its properties, and its <key> elements give the
// property's values at times. Fails the read (and gives nullopt) at the first element that is
// wrong: an unknown node or property, a value of the wrong kind, keys out of time order.
class LayoutTimelineLoader {
public:
    // Beyond an hour a screen's timeline is surely a slip of the pen.
    static constexpr float kMaxSeconds = 3600;

    static std::optional<LayoutTimeline> load(LayoutBuild& build, const LayoutElement& element);

private:
    static std::optional<LayoutTimeline::Track> loadTrack(LayoutBuild& build, const LayoutElement& element);
    static std::optional<LayoutTimeline::Key> loadKey(LayoutBuild& build, const LayoutElement& element,
                                                      LayoutTimeline::Property property);
};

} // namespace gfx
