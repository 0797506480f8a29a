#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/Register.h"
#include "Kernel/Singleton.h"
#include "Kernel/SubjectInfoRegistryQueue.h"
#include "Kernel/ThreadControl.h"

#include <map>
#include <vector>

namespace qv {

class Subject;
class SubjectInfoRegistry;

// The message factory and recycler. It makes messages by kind, from the makers registered for
// each kind (the kernel registers its own; each subsystem adds the kinds it owns), and takes back
// every message a dispatcher lets go: the recycled kinds go back to their stores, every other
// message is handed to the registry for deferred deletion, unless its sender keeps it. It is also
// the register that owns the messages made for senders that give no owner.
//
// Taking a message back is idempotent: a message already back in its store is not stored twice.
class SubjectInfoPool : public Singleton<SubjectInfoPool>, public Register {
public:
    // Makes a message of one kind for the given owner register id.
    using SubjectInfoMaker = SubjectInfoRegistry* (*)(int ownerRegisterID);

    template <typename T>
    static SubjectInfoRegistry* makeSubjectInfo(int ownerRegisterID)
    {
        return new T(ownerRegisterID);
    }

    virtual void initSubjectInfoPool();
    virtual void destroySubjectInfoPool();

    // Fills every recycled store with its first messages (once, at start).
    void createRegistry();
    // A message of `kind` for `owner` (0: this pool), or null for a kind nobody makes. Recycled
    // kinds come reset from their store and belong to this pool.
    SubjectInfoRegistry* createRegistrySubjectInfo(int kind, int owner);
    SubjectInfoRegistry* createRegistrySubjectInfoCommand(int kind, int owner);
    void returnSubjectInfo(SubjectInfoRegistry* info);
    void returnSubjectInfos(const std::vector<SubjectInfoRegistry*>& infos);
    // Gives back a message that no dispatcher holds (delivered, dropped, or never posted): to the
    // message pool, or, once the pool has gone at shut-down, straight to its end.
    static void releaseSubjectInfo(SubjectInfoRegistry* info);
    // Posts `info` to `pool`; without a pool (not made yet, or gone at shut-down) the message is
    // given back instead. Whether it was posted.
    static bool postSubjectInfo(Subject* pool, SubjectInfoRegistry* info);

    void addSubjectInfoMaker(int kind, SubjectInfoMaker maker);
    // Makes `kind` a recycled kind served by `queue` (owned); the queue's messages must be owned
    // by this pool's register.
    void addRecycledQueue(int kind, SubjectInfoRegistryQueue* queue);
    bool isRecycledKind(int kind);
    // How many messages of a recycled kind wait in its store.
    int getRecycledFreeCount(int kind);

private:
    friend class Singleton<SubjectInfoPool>;
    SubjectInfoPool();
    ~SubjectInfoPool() override;

    ThreadControl subjectInfoLock;                              // guards the two below
    std::map<int, SubjectInfoMaker> subjectInfoMakers;
    MapWrap<int, SubjectInfoRegistryQueue> recycledQueues;      // by kind
};

} // namespace qv
