#pragma once

#include "Kernel/ThreadControl.h"

#include <set>

namespace qv {

// A thread-safe set of identifiers that it hands out itself: each `addCompareID()` draws the next
// number (the first is 1) and keeps it until it is removed. Each operation is atomic.
class CompareSet {
public:
    int addCompareID();
    bool existCompareID(int compareID);
    void removeCompareID(int compareID);

private:
    ThreadControl mCompareLock;  // guards the two members below
    std::set<int> mCompareIDs;
    int mLastCompareID = 0;
};

} // namespace qv
