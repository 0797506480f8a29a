/*
 * Carries a question whose answers the receivers write into its fields, so a clone also takes over
 * what has been filled in so far.
 */
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_CheatBlockCheck::SI_CheatBlockCheck(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_CheatBlockCheck::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_CheatBlockCheck>(other)) {
        // Only the pointers are copied: both messages refer to the same records, which must
        // outlive them.
        myData = message->myData;
        otherData = message->otherData;
        myNextBlock = message->myNextBlock;
        otherNextBlock = message->otherNextBlock;
        otherConfused = message->otherConfused;
        myConfused = message->myConfused;
    }
}

} // namespace qv
