/*
 * Builds the message that carries one gauge's nodes and, on cloning, copies its three node
 * references after the base class has copied its part.
 */
#include "Scene/Stage/Board/SI_SlotGuageResource.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_SlotGuageResource::SI_SlotGuageResource(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID) {}

void SI_SlotGuageResource::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_SlotGuageResource>(other)) {
        uiOwner = message->uiOwner;
        bar = message->bar;
        anchor = message->anchor;
    }
}

} // namespace qv
