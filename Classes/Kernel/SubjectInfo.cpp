/*
 * Resets a message's record to its defaults, for new and reused messages alike, and by default
 * lets queued messages overlap.
 */
#include "Kernel/SubjectInfo.h"

namespace qv {

SubjectInfo::SubjectInfo(int kind) : kind(kind)
{
    initSubjectInfo();
}

void SubjectInfo::initSubjectInfo()
{
    observeIDs.clear();
    handled = false;
    resident = false;
    priority = 6;
    delayTime = 0.0f;
    delayFrame = 0;
    autoReturn = true;
    write = false;
}

bool SubjectInfo::overlapSubjectPermission(SubjectInfo*)
{
    return true;
}

} // namespace qv
