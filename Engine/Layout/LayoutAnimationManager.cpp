/*
 * Turns a layout's timeline into actions on its nodes. Each track sets its first value at once and
 * then runs one sequence of its own, so tracks play side by side. A separate timer on the root
 * reports the end to the delegate, independently of the tracks.
 */
#include "Engine/Layout/LayoutAnimationManager.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Engine/Actions/TintTo.h"
#include "Engine/Layout/LayoutAnimationDelegate.h"

#include <vector>

namespace gfx {

using Property = LayoutTimeline::Property;

LayoutAnimationManager* LayoutAnimationManager::create()
{
    auto* manager = new LayoutAnimationManager();
    manager->autorelease();
    return manager;
}

void LayoutAnimationManager::play(const LayoutTimeline& timeline, Node* root)
{
    mTimelineName = timeline.name;
    mTimelineDuration = timeline.duration;
    for (const LayoutTimeline::Track& track : timeline.tracks) {
        // Each track needs at least one key. The first value applies from the start, even if its
        // key comes later.
        setValue(track.node.get(), track.property, track.keys.front().value);
        std::vector<FiniteTimeAction*> steps;
        if (track.keys.front().time > 0) {
            steps.push_back(DelayTime::create(track.keys.front().time));
        }
        // Key times count from the timeline's start, while actions take durations: keys at 1, 1.5
        // and 3 s give a delay of 1 s, then changes of 0.5 s and 1.5 s.
        for (std::size_t i = 1; i < track.keys.size(); ++i) {
            steps.push_back(changeTo(track.property, track.keys[i].value, track.keys[i].time - track.keys[i - 1].time));
        }
        // With a single key the value set above is all there is to do.
        if (track.keys.size() > 1) {
            track.node->runAction(Sequence::create(steps));
        }
    }
    root->runAction(Sequence::create(
        {DelayTime::create(timeline.duration), CallFunc::create(this, &LayoutAnimationManager::timelineFinished)}));
}

// The value must hold the type its property calls for, or std::get throws; changeTo relies on the
// same pairing.
void LayoutAnimationManager::setValue(Node* node, Property property, const LayoutTimeline::Value& value)
{
    switch (property) {
    case Property::Position:
        node->setPosition(std::get<Point>(value));
        break;
    case Property::Scale:
        node->setScale(std::get<Point>(value).x, std::get<Point>(value).y);
        break;
    case Property::Rotation:
        node->setRotation(std::get<float>(value));
        break;
    case Property::Opacity:
        // The conversion drops the fraction, and the value must lie within 0 to 255.
        node->setOpacity(std::uint8_t(std::get<float>(value)));
        break;
    case Property::Color:
        node->setColor(std::get<Color3B>(value));
        break;
    case Property::Visible:
        node->setVisible(std::get<bool>(value));
        break;
    }
}

FiniteTimeAction* LayoutAnimationManager::changeTo(Property property, const LayoutTimeline::Value& value, float duration)
{
    switch (property) {
    case Property::Position:
        return MoveTo::create(duration, std::get<Point>(value));
    case Property::Scale:
        return ScaleTo::create(duration, std::get<Point>(value).x, std::get<Point>(value).y);
    case Property::Rotation:
        return RotateTo::create(duration, std::get<float>(value));
    case Property::Opacity:
        return FadeTo::create(duration, std::uint8_t(std::get<float>(value)));
    case Property::Color:
        return TintTo::create(duration, std::get<Color3B>(value));
    // Visibility has no values in between, so it waits out the duration and switches at the key's
    // time.
    case Property::Visible:
        break;
    }
    // The cast gives both branches of the conditional one common type.
    FiniteTimeAction* show = std::get<bool>(value) ? static_cast<FiniteTimeAction*>(Show::create()) : Hide::create();
    return Sequence::create({DelayTime::create(duration), show});
}

void LayoutAnimationManager::timelineFinished()
{
    // The delegate is looked up only now, so one set after play began is still told.
    if (mDelegate != nullptr) {
        mDelegate->timelineEnded(mTimelineName);
    }
}

} // namespace gfx
