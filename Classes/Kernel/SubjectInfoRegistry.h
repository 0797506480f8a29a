#pragma once

#include "Kernel/RegisterPerform.h"
#include "Kernel/SubjectInfo.h"

namespace qv {

// A message that is also a registry performer of its sender: every concrete message class
// derives from it. Its registry callback is the answer to a request: it runs after the message has
// been delivered (on the main thread, or on a registry worker when `mainThread` is cleared) and
// only while its target lives; the message is deleted by the registry after that.
class SubjectInfoRegistry : public SubjectInfo, public RegisterPerform {
public:
    // `ownerRegisterID` is the sender's register id.
    SubjectInfoRegistry(int kind, int ownerRegisterID);

    void processMsg() override;

private:
    friend class SubjectInfoPool;
    bool pooled = false;  // waiting in a recycled store; guarded by the message pool's lock
};

} // namespace qv
