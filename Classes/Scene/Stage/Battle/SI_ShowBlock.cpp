/*
 * Copies the two block pointers as they stand, null for an empty bar included; a clone owns
 * neither block.
 */
#include "Scene/Stage/Battle/SI_ShowBlock.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_ShowBlock::SI_ShowBlock(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_ShowBlock::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_ShowBlock>(other)) {
        myBlock = message->myBlock;
        otherBlock = message->otherBlock;
    }
}

} // namespace qv
