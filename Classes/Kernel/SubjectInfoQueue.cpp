#include "Kernel/SubjectInfoQueue.h"

#include <algorithm>
#include <iterator>

namespace qv {

bool SubjectInfoQueue::sortSubjectInfo(const SubjectInfo* a, const SubjectInfo* b)
{
    return a->priority > b->priority;
}

void SubjectInfoQueue::addSubjectInfo(SubjectInfo* info)
{
    Container& queue = items();
    // Most posts have the lowest priority queued, so look from the back first.
    if (queue.empty() || !sortSubjectInfo(info, queue.back())) {
        queue.push_back(info);
        return;
    }
    queue.insert(std::upper_bound(queue.begin(), queue.end(), info, sortSubjectInfo), info);
}

bool SubjectInfoQueue::removeSubjectInfo(SubjectInfo* info)
{
    return deleteContain(info);
}

void SubjectInfoQueue::mergeEarlierSubjectInfo(const std::vector<SubjectInfo*>& earlier)
{
    if (earlier.empty()) {
        return;
    }
    Container& queue = items();
    Container merged;
    // std::merge takes from the first range on ties, which keeps the earlier messages first.
    std::merge(earlier.begin(), earlier.end(), queue.begin(), queue.end(), std::back_inserter(merged),
               sortSubjectInfo);
    queue.swap(merged);
}

} // namespace qv
