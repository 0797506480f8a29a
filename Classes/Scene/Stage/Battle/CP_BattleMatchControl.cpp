/*
 * Connects a battle's outcome to the screens that show it: win, lose and revival each become a new
 * process in the command pool, and the revival offer answers through a callback set before it is
 * added.
 */
#include "Scene/Stage/Battle/CP_BattleMatchControl.h"

#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_SceneLose.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"

namespace qv {

void CP_BattleMatchControl::addSceneWin(int reward)
{
    SI_GameCommandProcess::addGameCommand(new CP_SceneWin(myAvata.get(), otherAvata.get(), reward));
}

void CP_BattleMatchControl::addSceneLose()
{
    SI_GameCommandProcess::addGameCommand(new CP_SceneLose(myAvata.get(), otherAvata.get()));
}

void CP_BattleMatchControl::addRevivalControl(int cubes, int cost, float ratio)
{
    auto* offer = new CP_RevivalControl(cubes, cost, ratio);
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_BattleMatchControl::reciverRevival), offer);
    SI_GameCommandProcess::addGameCommand(offer);
}

// The message is the offer itself, so the player's choice is read from it directly and passed on
// to the match control.
void CP_BattleMatchControl::reciverRevival(void*, void* message)
{
    answerRevival(static_cast<CP_RevivalControl*>(message)->isAccepted());
}

} // namespace qv
