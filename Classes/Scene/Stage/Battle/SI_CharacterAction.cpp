/*
 * Carries one turn's block types and action codes, seen from the receiver's side, to the character
 * controls' command kind.
 */
#include "Scene/Stage/Battle/SI_CharacterAction.h"

#include "Kernel/MessageCast.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"

namespace qv {

SI_CharacterAction::SI_CharacterAction(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = CP_CharacterControl::kKind;
}

void SI_CharacterAction::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    // A message of another type leaves the four fields as they were; only the base part is copied.
    if (auto* message = messageAs<SI_CharacterAction>(other)) {
        myBlockType = message->myBlockType;
        otherBlockType = message->otherBlockType;
        myActionCode = message->myActionCode;
        otherActionCode = message->otherActionCode;
    }
}

} // namespace qv
