/*
 * Adds animation frames to a list, either read from an XML element or copied from another list.
 */
#include "Data/Records/FrameDataInfo.h"

#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"

namespace qv {

void appendFrame(VectorWrap<FrameDataInfo>& frames, const XMLColum& frame)
{
    frames.insertData(new FrameDataInfo(frame.getValue(), readAttributeFloat(frame, "time")));
}

void appendFrameCopies(VectorWrap<FrameDataInfo>& to, const VectorWrap<FrameDataInfo>& from)
{
    for (const FrameDataInfo* frame : from) {
        // New objects keep the two lists independent.
        to.insertData(new FrameDataInfo(*frame));
    }
}

} // namespace qv
