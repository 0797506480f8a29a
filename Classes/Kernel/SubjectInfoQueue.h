#pragma once

#include "Kernel/SubjectInfo.h"
#include "Kernel/VectorWrap.h"

#include <vector>

namespace qv {

// A queue of messages ordered by priority, higher first; messages of equal priority keep the
// order in which they joined (a pause followed by a resume must arrive in that order). Guarded by
// the lock of the dispatcher that holds it.
class SubjectInfoQueue : public VectorWrap<SubjectInfo> {
public:
    // Inserts after every queued message of the same or a higher priority.
    void addSubjectInfo(SubjectInfo* info);
    // Erases `info` without deleting it; false when it is not queued.
    bool removeSubjectInfo(SubjectInfo* info);
    // Puts back messages that were queued before every message now in the queue, keeping both
    // orders: within a priority the earlier ones come first.
    void mergeEarlierSubjectInfo(const std::vector<SubjectInfo*>& earlier);

    // The order of the queue: true when `a` is delivered before `b` by priority alone.
    static bool sortSubjectInfo(const SubjectInfo* a, const SubjectInfo* b);
};

} // namespace qv
