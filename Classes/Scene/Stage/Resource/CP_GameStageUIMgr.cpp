/*
 * Runs the stage's screens and its background picture. On entry it requests the stage screen and,
 * separately, the background, which comes back through bgEntityReciver and is sent on to the UI
 * layer. Later commands come in through subjectDispatch: battle ready fades the background out,
 * round ready fades it in, and a UI request goes to showOrHide.
 */
#include "Scene/Stage/Resource/CP_GameStageUIMgr.h"

#include "Engine/Actions/FadeTo.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_GameUIInfo.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/StageUI.h"

namespace qv {

CP_GameStageUIMgr::CP_GameStageUIMgr() = default;

void CP_GameStageUIMgr::enterCommandSource()
{
    CP_GameUIMgr::enterCommandSource();
    // Set before the requests, since bgEntityReciver uses it as the scene to send the picture to.
    sceneType = eGameScene_Stage;
    requestScreen(StageUI::kScreenID);

    auto* loader = new SI_NormalEntityLoader(getRegisterID());
    loader->resourceName = "mainbg.png";
    loader->entityInfo.resourceName = loader->resourceName;
    postRequest(ResourcePool::getPointer(), this, loader, {ResourcePool::kNomalEntityObserve},
                &CP_GameStageUIMgr::bgEntityReciver);
}

void CP_GameStageUIMgr::bgEntityReciver(void*, void* message)
{
    Entity* picture = messageCast<SI_NormalEntityLoader>(message)->takeEntity();
    // Without a picture the background stays as it was, and nothing is sent to the scene.
    if (picture == nullptr) {
        return;
    }
    background.reset(picture);
    background->setLocalPosition(gScreenWidth / 2, gScreenHeight / 2);
    background->setZOrder(kBackgroundZOrder);
    GameScenePool::sendEntity(background.get(), kLayerUI, sceneType, getRegisterID());
}

bool CP_GameStageUIMgr::takeUIEntity(BuilderUIEntity* screen)
{
    screen->setZOrder(kScreenZOrder);
    return CP_GameUIMgr::takeUIEntity(screen);
}

void CP_GameStageUIMgr::subjectDispatch(SubjectInfo* info)
{
    CP_GameUIMgr::subjectDispatch(info);
    // Checked before the cast: other kinds stop here, after the base class has seen them.
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    switch (command->code) {
    case kCodeBattleReady:
        requestBattleReady();
        break;
    case kCodeRoundReady:
        requestRoundReady();
        break;
    case SI_GameUIInfo::kCode:
        // The code tells that this command is an SI_GameUIInfo, which the cast relies on.
        showOrHide(messageCast<SI_GameUIInfo>(*command));
        break;
    default:
        break;
    }
}

void CP_GameStageUIMgr::showOrHide(SI_GameUIInfo& request)
{
    if (request.show && !isViewUI(request.screenID)) {
        requestScreen(request.screenID);
    } else {
        hideUI(request.screenID);
    }
    // Answered after either branch, even for a screen ID that requestScreen does not know.
    request.successMsg();
}

void CP_GameStageUIMgr::requestScreen(int screenID)
{
    if (screenID == StageUI::kScreenID) {
        requestUI(StageUI::kLayout, &StageUI::createUI);
    } else if (screenID == MatchUI::kScreenID) {
        requestUI(MatchUI::kLayout, &MatchUI::createUI);
    }
}

void CP_GameStageUIMgr::requestBattleReady()
{
    fadeBackground(false);
}

void CP_GameStageUIMgr::requestRoundReady()
{
    fadeBackground(true);
}

void CP_GameStageUIMgr::fadeBackground(bool in)
{
    // A null background casts to null, so a fade asked for before the picture has arrived does
    // nothing.
    auto* picture = dynamic_cast<NormalEntity*>(background.get());
    gfx::Sprite* sprite = picture != nullptr ? picture->getSprite() : nullptr;
    if (sprite == nullptr) {
        return;
    }
    // A fade still running is stopped first, or two fades would set the opacity at once.
    sprite->stopAllActions();
    sprite->runAction(in ? static_cast<gfx::FiniteTimeAction*>(gfx::FadeIn::create(kFadeSeconds))
                         : gfx::FadeOut::create(kFadeSeconds));
}

} // namespace qv
