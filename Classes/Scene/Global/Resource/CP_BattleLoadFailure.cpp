#include "Scene/Global/Resource/CP_BattleLoadFailure.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLColum.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/SI_SceneLoader.h"

namespace qv {

namespace {

// The scene change waits two passes, as every leave of the stage does, so the box's own exit is
// under way first.
constexpr int kSceneDelayFrames = 2;

} // namespace

CP_BattleLoadFailure::CP_BattleLoadFailure() : CP_MessageBox(kKind, kGameFlags, kGameImportance, "messagebox_confirm") {}

void CP_BattleLoadFailure::show()
{
    auto* box = new CP_BattleLoadFailure();
    InternalDataPool* data = InternalDataPool::vObject.load();
    if (const XMLColum* text = data != nullptr ? data->getLocalColum(kTextKey) : nullptr) {
        box->message = text->getValue();
    }
    box->behaviour = kConfirmCallback;
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(box, box, nullptr, &CP_BattleLoadFailure::reciverConfirm), box);
    SI_GameCommandProcess::addGameCommand(box);
}

void CP_BattleLoadFailure::reciverConfirm(void*, void*)
{
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID(), kSceneDelayFrames);
}

} // namespace qv
