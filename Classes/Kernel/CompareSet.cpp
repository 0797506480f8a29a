/*
 * Issues rising numbers and remembers those still held; a removed number is not issued again,
 * because removal leaves the counter alone.
 */
#include "Kernel/CompareSet.h"

namespace qv {

int CompareSet::addCompareID()
{
    CriticalBlock guard(&mCompareLock);
    const int compareID = ++mLastCompareID;
    mCompareIDs.insert(compareID);
    return compareID;
}

bool CompareSet::existCompareID(int compareID)
{
    CriticalBlock guard(&mCompareLock);
    return mCompareIDs.count(compareID) > 0;
}

void CompareSet::removeCompareID(int compareID)
{
    CriticalBlock guard(&mCompareLock);
    // Erasing an absent number changes nothing.
    mCompareIDs.erase(compareID);
}

} // namespace qv
