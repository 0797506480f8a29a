#pragma once

#include "Kernel/Subject.h"

namespace qv {

// The dispatcher every pool of the game uses: its messages are registry messages
// (SubjectInfoRegistry), a delivered message's callback is handed to the registry, and whatever
// leaves its care goes back to the message pool (recycled, or deleted later by the registry)
// instead of being deleted here.
class SubjectRegistry : public Subject {
public:
    SubjectRegistry() = default;
    ~SubjectRegistry() override;

    // Returns every message still in care to the message pool.
    virtual void destroySubjectRegistry();
    // Only registry messages are accepted.
    bool addSubjectInfo(SubjectInfo* info) override;

protected:
    void returnSubjectInfos(const SubjectInfoList& infos) override;
    void registerSubjectInfoCallback(SubjectInfo* info) override;
};

} // namespace qv
