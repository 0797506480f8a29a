#pragma once

#include "Kernel/VectorWrap.h"

#include <string>

namespace qv {

class XMLColum;

// One frame of a character animation or effect: the picture to show and for how long.
class FrameDataInfo {
public:
    FrameDataInfo() = default;
    FrameDataInfo(std::string file, float time) : file(std::move(file)), time(time) {}
    virtual ~FrameDataInfo() = default;

    std::string file;   // picture resource name
    float time = 0.0f;  // seconds
};

// Appends a frame for `frame` (its text is the picture, attribute time the seconds).
void appendFrame(VectorWrap<FrameDataInfo>& frames, const XMLColum& frame);
// Appends a copy of every frame of `from`.
void appendFrameCopies(VectorWrap<FrameDataInfo>& to, const VectorWrap<FrameDataInfo>& from);

} // namespace qv
