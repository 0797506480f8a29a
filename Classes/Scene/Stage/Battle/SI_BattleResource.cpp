/*
 * Carries the battle screen's nodes to the battle control, addressed by the command kind set in
 * the constructor.
 */
#include "Scene/Stage/Battle/SI_BattleResource.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_BattleResource::SI_BattleResource(int ownerRegisterID) : SI_CommandProcess(kCode, ownerRegisterID)
{
    commandKind = kBattleControlKind;
}

void SI_BattleResource::fromClone(SubjectInfo* other)
{
    SI_CommandProcess::fromClone(other);
    // The copied RefPtrs give the clone its own hold on each node, so it does not depend on the
    // original message.
    if (auto* message = messageAs<SI_BattleResource>(other)) {
        screen = message->screen;
        sprites = message->sprites;
        stage = message->stage;
        menuItem = message->menuItem;
        cover = message->cover;
        backgrounds = message->backgrounds;
    }
}

} // namespace qv
