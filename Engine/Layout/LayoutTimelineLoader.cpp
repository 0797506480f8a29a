/*
 * Reads a <timeline> in three nested steps: load() takes the element and its tracks, loadTrack()
 * finds a track's node and collects its keys, and loadKey() reads one time and value. A step that
 * fails records the reason in the shared build and returns nullopt, which the step above passes
 * on, so no partial timeline comes out. The node tree must be built beforehand, since tracks find
 * their nodes by name.
 */
#include "Engine/Layout/LayoutTimelineLoader.h"

#include "Engine/Layout/LayoutBuild.h"
#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Layout/NodeLoader.h"

#include <algorithm>

namespace gfx {

namespace {

using Property = LayoutTimeline::Property;

// Fails the read unless every child of the element is a `childName` element (with null: unless
// it has no children).
bool onlyChildrenNamed(LayoutElementReader& reader, const char* childName)
{
    for (const LayoutElement& child : reader.getElement().children) {
        // The null test has to come first, as a string must not be compared with a null pointer.
        if (childName == nullptr || child.name != childName) {
            reader.fail("holds <" + child.name + ">; " +
                        (childName == nullptr ? std::string("it holds no elements") : std::string("only <") + childName + "> elements belong there"));
            return false;
        }
    }
    return true;
}

std::string formatSeconds(float seconds)
{
    return LayoutElementReader::formatNumber(seconds) + " s";
}

} // namespace

std::optional<LayoutTimeline> LayoutTimelineLoader::load(LayoutBuild& build, const LayoutElement& element)
{
    LayoutElementReader reader(build, element, nullptr);
    LayoutTimeline timeline;
    const std::optional<std::string> name = reader.requireString("name");
    const std::optional<float> duration = reader.getNumber("duration", 0, kMaxSeconds);
    reader.checkAllUsed();
    // Guards the use of *name below: a missing name has already made the reader fail. A missing
    // duration is allowed and is worked out from the keys.
    if (reader.failed() || !onlyChildrenNamed(reader, "track")) {
        return std::nullopt;
    }
    timeline.name = *name;
    float lastKey = 0;
    for (const LayoutElement& child : element.children) {
        std::optional<LayoutTimeline::Track> track = loadTrack(build, child);
        if (!track) {
            return std::nullopt;
        }
        // Nodes are compared by identity together with the property. A position track and a scale
        // track for one node pass; two position tracks for it would both drive the same value, so
        // the second is refused.
        const bool repeated = std::any_of(timeline.tracks.begin(), timeline.tracks.end(), [&](const auto& other) {
            return other.node == track->node && other.property == track->property;
        });
        if (repeated) {
            build.fail(child, "a second track for the same node and property");
            return std::nullopt;
        }
        // loadTrack() never returns a track without keys and keeps them in time order, so back()
        // exists and is the track's latest. It must be read before the track is moved away.
        lastKey = std::max(lastKey, track->keys.back().time);
        timeline.tracks.push_back(std::move(*track));
    }
    if (timeline.tracks.empty()) {
        reader.fail("needs at least one <track>");
        return std::nullopt;
    }
    // Without a duration the timeline ends at its latest key: tracks ending at 1.5 and 2 give 2. A
    // written duration of 3 is kept, while 1 fails because it would cut off the key at 2.
    timeline.duration = duration.value_or(lastKey);
    if (timeline.duration < lastKey) {
        reader.fail("ends at " + formatSeconds(timeline.duration) + ", before its last key at " + formatSeconds(lastKey));
        return std::nullopt;
    }
    return timeline;
}

std::optional<LayoutTimeline::Track> LayoutTimelineLoader::loadTrack(LayoutBuild& build, const LayoutElement& element)
{
    LayoutElementReader reader(build, element, nullptr);
    const std::optional<std::string> nodeName = reader.requireString("node");
    reader.require("property");
    // The choice is an index that is cast to Property below, so this list must keep the order of
    // that enum: "rotation" is index 2, and Property(2) is Rotation. A new property needs the same
    // place in both.
    const std::optional<std::size_t> property =
        reader.getChoice("property", {"position", "scale", "rotation", "opacity", "color", "visible"});
    reader.checkAllUsed();
    if (reader.failed() || !onlyChildrenNamed(reader, "key")) {
        return std::nullopt;
    }
    const std::vector<Node*> nodes = build.findNamedNodes(*nodeName);
    // Several nodes of a tree may share a name, but a track must point to exactly one, so both
    // none and two are errors.
    if (nodes.size() != 1) {
        reader.fail(nodes.empty() ? "no node is named \"" + *nodeName + "\""
                                  : std::to_string(nodes.size()) + " nodes are named \"" + *nodeName + "\"");
        return std::nullopt;
    }
    LayoutTimeline::Track track{RefPtr<Node>(nodes.front()), Property(*property), {}};
    for (const LayoutElement& child : element.children) {
        std::optional<LayoutTimeline::Key> key = loadKey(build, child, track.property);
        if (!key) {
            return std::nullopt;
        }
        // Only a step back in time is refused; equal times pass. Times 0, 1, 1 are accepted, while
        // 0, 1, 0.5 fails at the third key.
        if (!track.keys.empty() && key->time < track.keys.back().time) {
            build.fail(child, "comes before the key above it; keys go in time order");
            return std::nullopt;
        }
        track.keys.push_back(std::move(*key));
    }
    // load() relies on this when it takes the last key of each track.
    if (track.keys.empty()) {
        reader.fail("needs at least one <key>");
        return std::nullopt;
    }
    return track;
}

std::optional<LayoutTimeline::Key> LayoutTimelineLoader::loadKey(LayoutBuild& build, const LayoutElement& element,
                                                                 Property property)
{
    constexpr float kMax = NodeLoader::kMaxCoordinate;
    LayoutElementReader reader(build, element, nullptr);
    reader.require("time");
    const std::optional<float> time = reader.getNumber("time", 0, kMaxSeconds);
    reader.require("value");
    std::optional<LayoutTimeline::Value> value;
    // The property decides how the text is read and which alternative the variant holds. A getter
    // that gives nothing leaves `value` empty, and the test of the reader below then ends the key.
    switch (property) {
    case Property::Position:
        value = reader.getPair("value", -kMax, kMax);
        break;
    case Property::Scale:
        value = reader.getScale("value", -kMax, kMax);
        break;
    case Property::Rotation:
        value = reader.getNumber("value", -kMax, kMax);
        break;
    case Property::Opacity:
        // Read as a whole number but stored as a float, since the variant has no int alternative:
        // "128" becomes 128.0f.
        if (const std::optional<int> opacity = reader.getInteger("value", 0, 255)) {
            value = float(*opacity);
        }
        break;
    case Property::Color:
        value = reader.getColor("value");
        break;
    case Property::Visible:
        value = reader.getFlag("value");
        break;
    }
    reader.checkAllUsed();
    // A key holds no elements, hence the null name. Both attributes are required, so once this
    // test is passed the time and the value can be dereferenced.
    if (reader.failed() || !onlyChildrenNamed(reader, nullptr)) {
        return std::nullopt;
    }
    return LayoutTimeline::Key{*time, *value};
}

} // namespace gfx
