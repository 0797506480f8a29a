#pragma once

#include "Kernel/Queue.h"
#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A recycled store of one message class for the message pool, for the most frequent messages
// (touches, entity sorting): 100 made at start, refilled 20 at a time. Its messages belong to the
// message pool's register. A concrete store makes its class in `createEntity()` and is given to
// the pool with `SubjectInfoPool::addRecycledQueue`.
class SubjectInfoRegistryQueue : public Queue<SubjectInfoRegistry> {
public:
    static constexpr int kCapacity = 100;

    explicit SubjectInfoRegistryQueue(int ownerRegisterID) : Queue(kCapacity), ownerRegisterID(ownerRegisterID) {}

protected:
    // The owner to give each message made.
    int getOwnerRegisterID() const { return ownerRegisterID; }

private:
    const int ownerRegisterID;
};

} // namespace qv
