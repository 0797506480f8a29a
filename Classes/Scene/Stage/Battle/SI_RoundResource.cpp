/*
 * Addresses the battle screen's nodes to the round control. A clone refers to the same nodes and
 * sprites as its source; each array assignment replaces all ten digit references, so an empty slot
 * empties the clone's too.
 */
#include "Scene/Stage/Battle/SI_RoundResource.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_RoundResource::SI_RoundResource(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kRoundControlKind;
}

void SI_RoundResource::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    if (auto* message = messageAs<SI_RoundResource>(other)) {
        round = message->round;
        ready = message->ready;
        go = message->go;
        goEffect = message->goEffect;
        timerRed = message->timerRed;
        screen = message->screen;
        roundTens = message->roundTens;
        roundUnits = message->roundUnits;
        timeTens = message->timeTens;
        timeUnits = message->timeUnits;
    }
}

} // namespace qv
