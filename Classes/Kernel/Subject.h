#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/Observe.h"
#include "Kernel/ReleaseOrDelete.h"
#include "Kernel/SubjectInfoQueue.h"
#include "Kernel/ThreadControl.h"

#include <atomic>
#include <memory_resource>
#include <unordered_set>
#include <vector>

namespace qv {

// A message dispatcher: observers by identifier (owned; an observer that is an engine object is
// released rather than deleted) and the queues of one pool. Any thread
// may post and cancel; a pass (`processSubjectInfo`) runs on the pool's own thread and delivers
// every ready message to its observers, in priority order.
//
// From posting until it is delivered, dropped or cancelled, a message is in the dispatcher's
// care: queued (incoming), or taken by a pass (waiting out its delay, or in the delivery queue).
// Only a message in its care is ever touched or returned, and it leaves the care exactly once,
// taking any cancel request with it; a request for a message the dispatcher no longer holds does
// nothing, and is recognised by address alone, without reading the message.
//
// Locks: the incoming lock and the delivery lock, each before the cancel lock, which also guards
// the record of the messages in care.
class Subject : public MapWrap<int, Observe, ReleaseOrDelete<Observe>> {
public:
    Subject() = default;
    ~Subject() override;

    // Returns every message in care and deletes the observers.
    virtual void destroySubject();

    // Observers: attach replaces (and deletes) an observer under the same id; dettach forgets one
    // without deleting it; remove forgets and deletes it.
    virtual void attachObserve(int observeID, Observe* observe);
    virtual void dettachObserve(int observeID);
    virtual void dettachObserve(Observe* observe);
    virtual void removeObserve(int observeID);
    virtual void removeObserve(Observe* observe);
    virtual Observe* getObserve(int observeID);

    // Delivers `info` to its listed observers in list order, or to every observer in ascending
    // identifier order, until one marks it handled.
    virtual void processSubject(SubjectInfo* info);
    // One pass.
    virtual void processSubjectInfo(float dt);
    // Posts `info` for the next pass. False (and nothing queued) for null or for a message that
    // is already in this dispatcher's care.
    virtual bool addSubjectInfo(SubjectInfo* info);
    // Cancels `info`: a message still in the incoming queue is returned at once; one taken by the
    // current pass, or kept in the delivery queue, is removed when it reaches delivery.
    virtual void removeSubjectInfo(SubjectInfo* info);
    // Drops every queued incoming message that refuses to overlap with `newcomer`.
    virtual void fillterSubjectInfo(SubjectInfo* newcomer);
    // Drops every message of the delivery queue that refuses to overlap with `info`.
    virtual void fillterProcessSubjectInfo(SubjectInfo* info);

    // Readiness of a queued message; counts its delays down.
    bool isProcessSubjectInfo(SubjectInfo* info, float dt);
    // Whether any message is queued (incoming or kept for delivery).
    bool isExistSubjectInfo();

protected:
    using SubjectInfoList = std::vector<SubjectInfo*>;

    // Where dropped, cancelled and delivered messages go once they have left the dispatcher's
    // care (a pass hands over all of its messages at once): deleted here; registry dispatchers
    // hand them back to the message pool.
    virtual void returnSubjectInfos(const SubjectInfoList& infos);
    // Schedules the callback of a delivered message; messages of this base class have none.
    virtual void registerSubjectInfoCallback(SubjectInfo*) {}
    // Returns every message in care (for the destructors of dispatchers).
    void returnAllSubjectInfo();

private:
    void leaveCare(const SubjectInfoList& infos);
    void releaseSubjectInfos(const SubjectInfoList& infos);
    bool takeCancel(SubjectInfo* info);
    void dropRefusing(SubjectInfoQueue& queue, SubjectInfo* newcomer);
    void deliverReady(const SubjectInfoList& ready, const SubjectInfoList& waiting);

    ThreadControl incomingLock;                      // guards incomingQueue
    SubjectInfoQueue incomingQueue;
    ThreadControl deliveryLock;                      // guards deliveryQueue
    SubjectInfoQueue deliveryQueue;                  // resident messages between passes
    ThreadControl cancelLock;                        // guards the four below
    SubjectInfoList cancelQueue;                     // cancels of messages taken by a pass
    std::atomic<std::size_t> cancelCount{0};         // its size, for a look without the lock
    std::pmr::unsynchronized_pool_resource careMemory;  // recycles the nodes of inCare
    std::pmr::unordered_set<const SubjectInfo*> inCare{&careMemory};  // every message in care
};

} // namespace qv
