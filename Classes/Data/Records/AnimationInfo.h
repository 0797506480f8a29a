#pragma once

#include "Data/Records/FrameDataInfo.h"
#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class XMLColum;

// One body animation of a character (idle, attack, magic, defence, hit, win, lose): its frames in
// file order. Owned by the character record it belongs to.
class AnimationInfo {
public:
    AnimationInfo() = default;
    // Reads `animation`: its element name is the animation name, each child one frame.
    explicit AnimationInfo(const XMLColum& animation);
    AnimationInfo(const AnimationInfo& other);
    AnimationInfo& operator=(const AnimationInfo&) = delete;
    virtual ~AnimationInfo() = default;

    std::string name;
    VectorWrap<FrameDataInfo> frames;
};

} // namespace qv
