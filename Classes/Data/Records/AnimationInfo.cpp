/*
 * Fills an animation's frame list either from the element children of its XML node, in file order,
 * or from another animation's frames.
 */
#include "Data/Records/AnimationInfo.h"

#include "Data/Xml/XMLColum.h"

namespace qv {

AnimationInfo::AnimationInfo(const XMLColum& animation) : name(animation.getName())
{
    for (const XMLColum* frame : animation) {
        if (frame->getKind() == XMLColum::KIND_ELEMENT) {
            appendFrame(frames, *frame);
        }
    }
}

AnimationInfo::AnimationInfo(const AnimationInfo& other) : name(other.name)
{
    appendFrameCopies(frames, other.frames);
}

} // namespace qv
