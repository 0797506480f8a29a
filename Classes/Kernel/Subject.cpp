/*
 * Queues messages and hands them to observers. addSubjectInfo records a message in inCare and puts
 * it in the incoming queue; a pass empties that queue, delivers what is ready under the delivery
 * lock and merges the delayed rest back. Cancels of messages a pass has taken wait in cancelQueue
 * until takeCancel meets them. Dropped, cancelled and finished messages leave through
 * releaseSubjectInfos, while those their sender keeps go through leaveCare alone after delivery.
 */
#include "Kernel/Subject.h"

#include <algorithm>

namespace qv {

Subject::~Subject()
{
    // Virtual calls made from here reach this class's own versions, so messages still held now are
    // deleted, not handed to a derived class.
    destroySubject();
}

void Subject::destroySubject()
{
    returnAllSubjectInfo();
    allDeleteData();
}

void Subject::returnAllSubjectInfo()
{
    SubjectInfoList held;
    {
        CriticalBlock guard(&incomingLock);
        while (SubjectInfo* info = incomingQueue.pop()) {
            held.push_back(info);
        }
    }
    {
        CriticalBlock guard(&deliveryLock);
        while (SubjectInfo* info = deliveryQueue.pop()) {
            held.push_back(info);
        }
    }
    releaseSubjectInfos(held);
}

void Subject::attachObserve(int observeID, Observe* observe)
{
    insertData(observeID, observe);
}

void Subject::dettachObserve(int observeID)
{
    deleteContain(observeID);
}

void Subject::dettachObserve(Observe* observe)
{
    for (auto& [observeID, held] : *this) {
        if (held == observe) {
            deleteContain(observeID);
            // Return at once: the erase may have ended the iterator the loop stands on.
            return;
        }
    }
}

void Subject::removeObserve(int observeID)
{
    deleteData(observeID);
}

void Subject::removeObserve(Observe* observe)
{
    deleteData(observe);
}

Observe* Subject::getObserve(int observeID)
{
    return getData(observeID);
}

void Subject::processSubject(SubjectInfo* info)
{
    if (!info->observeIDs.empty()) {
        // By index: a receiver may add observer ids to the message.
        for (std::size_t i = 0; i < info->observeIDs.size() && !info->handled; ++i) {
            if (Observe* observe = getData(info->observeIDs[i])) {
                observe->processObserve(info);
            }
        }
        return;
    }
    // A receiver may attach or detach observers, itself included, while it runs.
    for (auto it = begin(); it != end() && !info->handled;) {
        // The id is copied because the call may erase its entry. Searching for the next higher id
        // gives a valid place: with observers 3, 5 and 9, if 5 detaches itself, the loop goes on
        // at 9.
        const int observeID = it->first;
        it->second->processObserve(info);
        it = upperBound(observeID);
    }
}

bool Subject::isProcessSubjectInfo(SubjectInfo* info, float dt)
{
    if (info->handled) {
        return true;
    }
    if (info->delayFrame >= 1) {
        --info->delayFrame;
        return false;
    }
    if (info->delayTime - dt > 0.0f) {
        info->delayTime -= dt;
        return false;
    }
    return true;
}

bool Subject::addSubjectInfo(SubjectInfo* info)
{
    if (info == nullptr) {
        return false;
    }
    CriticalBlock guard(&incomingLock);
    {
        CriticalBlock cancelGuard(&cancelLock);
        if (!inCare.insert(info).second) {
            return false;
        }
    }
    // Filtering comes before queueing, so the newcomer is not asked about itself. The call takes
    // the incoming lock a second time on this thread, so the lock must be re-entrant.
    fillterSubjectInfo(info);
    incomingQueue.addSubjectInfo(info);
    return true;
}

void Subject::removeSubjectInfo(SubjectInfo* info)
{
    CriticalBlock guard(&incomingLock);
    {
        CriticalBlock cancelGuard(&cancelLock);
        if (inCare.count(info) == 0) {
            return;  // never posted here, or already delivered, dropped or cancelled
        }
    }
    if (incomingQueue.removeSubjectInfo(info)) {
        releaseSubjectInfos({info});
        return;
    }
    // Taken by a pass: it is removed when it reaches delivery. The incoming lock keeps it from
    // returning to the incoming queue meanwhile; the care record is checked again because a pass
    // may have delivered it since.
    CriticalBlock cancelGuard(&cancelLock);
    if (inCare.count(info) > 0 && std::find(cancelQueue.begin(), cancelQueue.end(), info) == cancelQueue.end()) {
        cancelQueue.push_back(info);
        cancelCount = cancelQueue.size();
    }
}

void Subject::fillterSubjectInfo(SubjectInfo* newcomer)
{
    if (newcomer->handled) {
        return;
    }
    CriticalBlock guard(&incomingLock);
    dropRefusing(incomingQueue, newcomer);
}

void Subject::fillterProcessSubjectInfo(SubjectInfo* info)
{
    CriticalBlock guard(&deliveryLock);
    dropRefusing(deliveryQueue, info);
}

void Subject::dropRefusing(SubjectInfoQueue& queue, SubjectInfo* newcomer)
{
    SubjectInfoList dropped;
    // The count is fixed first because kept messages are put back into the same queue. One full
    // turn leaves their order unchanged: from A, B, C with B refusing, the queue ends as A, C.
    const std::size_t count = queue.size();
    for (std::size_t i = 0; i < count; ++i) {
        SubjectInfo* queued = queue.pop();
        if (queued->overlapSubjectPermission(newcomer)) {
            queue.insertData(queued);
        } else {
            dropped.push_back(queued);
        }
    }
    if (!dropped.empty()) {
        releaseSubjectInfos(dropped);
    }
}

void Subject::processSubjectInfo(float dt)
{
    SubjectInfoList ready;
    SubjectInfoList waiting;
    {
        CriticalBlock guard(&incomingLock);
        ready.reserve(incomingQueue.size());
        while (SubjectInfo* info = incomingQueue.pop()) {
            (isProcessSubjectInfo(info, dt) ? ready : waiting).push_back(info);
        }
    }
    // Delivery runs without the incoming lock, so messages posted meanwhile, by receivers too, are
    // queued for the next pass.
    deliverReady(ready, waiting);
    if (!waiting.empty()) {
        CriticalBlock guard(&incomingLock);
        incomingQueue.mergeEarlierSubjectInfo(waiting);
    }
}

void Subject::deliverReady(const SubjectInfoList& ready, const SubjectInfoList& waiting)
{
    CriticalBlock guard(&deliveryLock);
    // The filter only drops messages of the delivery queue; with none queued there is nothing to ask.
    if (!deliveryQueue.empty()) {
        for (SubjectInfo* info : ready) {
            fillterProcessSubjectInfo(info);
        }
        for (SubjectInfo* info : waiting) {
            fillterProcessSubjectInfo(info);
        }
    }
    // The delivery queue now holds only the resident messages kept from earlier passes.
    for (SubjectInfo* info : ready) {
        deliveryQueue.insertData(info);
    }

    SubjectInfoList kept;
    SubjectInfoList done;  // returned together once the pass has delivered everything
    done.reserve(deliveryQueue.size());
    while (SubjectInfo* info = deliveryQueue.pop()) {
        // Checked at each message's turn, so a receiver can still cancel one that comes later in
        // the same pass.
        if (takeCancel(info)) {
            done.push_back(info);
            continue;
        }
        processSubject(info);
        if (info->handled) {
            info->processMsg();
        } else {
            info->noneProcessMsg();
        }
        // Once out of care the message may be posted again by another thread, so it must not be
        // touched after this. A cleared autoReturn also wins over resident.
        if (!info->autoReturn) {
            leaveCare({info});  // its sender keeps it, and may post it again at once
        } else if (info->resident) {
            kept.push_back(info);
        } else {
            // Scheduled before the release below, which may end the message.
            registerSubjectInfoCallback(info);
            done.push_back(info);
        }
    }
    // Put back only after the loop, which would otherwise pop them again without end.
    for (SubjectInfo* info : kept) {
        deliveryQueue.insertData(info);
    }
    if (!done.empty()) {
        releaseSubjectInfos(done);
    }
}

bool Subject::isExistSubjectInfo()
{
    {
        CriticalBlock guard(&incomingLock);
        if (!incomingQueue.empty()) {
            return true;
        }
    }
    CriticalBlock guard(&deliveryLock);
    return !deliveryQueue.empty();
}

bool Subject::takeCancel(SubjectInfo* info)
{
    if (cancelCount.load() == 0) {
        return false;  // a cancel that arrives right now is too late for this delivery
    }
    CriticalBlock guard(&cancelLock);
    auto found = std::find(cancelQueue.begin(), cancelQueue.end(), info);
    if (found == cancelQueue.end()) {
        return false;
    }
    cancelQueue.erase(found);
    cancelCount = cancelQueue.size();
    return true;
}

void Subject::leaveCare(const SubjectInfoList& infos)
{
    CriticalBlock guard(&cancelLock);
    for (SubjectInfo* info : infos) {
        inCare.erase(info);
        // A leftover request must go too: a new message may get the same address and would be
        // cancelled in its place.
        if (!cancelQueue.empty()) {
            cancelQueue.erase(std::remove(cancelQueue.begin(), cancelQueue.end(), info), cancelQueue.end());
        }
    }
    cancelCount = cancelQueue.size();
}

void Subject::releaseSubjectInfos(const SubjectInfoList& infos)
{
    // Care ends first, because a returned message may be reused at once, and addSubjectInfo would
    // refuse its address while it is still recorded.
    leaveCare(infos);
    returnSubjectInfos(infos);
}

void Subject::returnSubjectInfos(const SubjectInfoList& infos)
{
    for (SubjectInfo* info : infos) {
        delete info;
    }
}

} // namespace qv
