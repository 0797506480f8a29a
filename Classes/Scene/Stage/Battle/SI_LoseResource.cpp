/*
 * Copies the lose-screen payload from one message to another; the clone's RefPtrs refer to the
 * same nodes as the source's, not to duplicates.
 */
#include "Scene/Stage/Battle/SI_LoseResource.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_LoseResource::SI_LoseResource(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_LoseResource::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_LoseResource>(other)) {
        loseNode = message->loseNode;
        nodes = message->nodes;
        mode = message->mode;
    }
}

} // namespace qv
