#pragma once

namespace qv {

class SubjectInfo;

// Implemented by command processes, scenes and screens to receive the messages a pool forwards
// to them.
class SubjectInfo_Dispatcher {
public:
    virtual ~SubjectInfo_Dispatcher() = default;
    virtual void subjectDispatch(SubjectInfo* info) = 0;
};

} // namespace qv
