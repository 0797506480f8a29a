#include "Scene/Stage/Resource/StageMenuUI.h"

#include "Data/GameDataObserve.h"
#include "Data/InternalDataPool.h"
#include "Data/SI_SoundEffect.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layer.h"
#include "Resource/Entity/SI_EntityDelete.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/Stage/Battle/CP_BattleCenterControl.h"
#include "Scene/Stage/Resource/BattleMenuExit.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/StageMenuUILoader.h"
#include "Scene/eGameScene_TransType.h"

namespace qv {

namespace {

constexpr int kButtonSound = 0;

} // namespace

StageMenuUI* StageMenuUI::create()
{
    auto* screen = new StageMenuUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* StageMenuUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<StageMenuUILoader>(kScreenID, "StageMenuUI", kLayout);
}

bool StageMenuUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", panel);
    GFX_LAYOUT_MEMBER(target, name, node, "pausetitle:", pauseTitle);
    GFX_LAYOUT_MEMBER(target, name, node, "resulttitle:", resultTitle);
    GFX_LAYOUT_MEMBER(target, name, node, "resume:", resume);
    GFX_LAYOUT_MEMBER(target, name, node, "next:", next);
    GFX_LAYOUT_MEMBER(target, name, node, "mainmenu:", mainMenu);
    return false;
}

gfx::LayoutHandler StageMenuUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedResume:", &StageMenuUI::pressedResume);
    GFX_LAYOUT_SELECTOR(target, name, "pressedNext:", &StageMenuUI::pressedNext);
    GFX_LAYOUT_SELECTOR(target, name, "pressedMainmenu:", &StageMenuUI::pressedMainmenu);
    return nullptr;
}

void StageMenuUI::setTouchEnabled(bool enabled)
{
    GfxBuilderUI::setTouchEnabled(enabled);
    setMenuTouchEnabled(mainMenu.get(), enabled);
}

void StageMenuUI::setRole(MatchUI* screen, bool asResult, bool battleWon)
{
    owner = screen;
    ownerGuard = RegistryTargetGuard(screen);
    result = asResult;
    won = battleWon;
    for (auto [node, shown] : {std::pair{static_cast<gfx::Node*>(pauseTitle.get()), !result},
                               std::pair{static_cast<gfx::Node*>(resume.get()), !result},
                               std::pair{static_cast<gfx::Node*>(resultTitle.get()), result},
                               std::pair{static_cast<gfx::Node*>(next.get()), result}}) {
        if (node != nullptr) {
            node->setVisible(shown);
        }
    }
    BattleMenuExit::pauseUnderMenu(getRegisterID());
    setTouchEnabled(true);
}

void StageMenuUI::pressedResume(gfx::Ref*)
{
    SI_SoundEffect::playSound(kButtonSound, 0, true);
    setTouchEnabled(false);
    requestExit();
}

void StageMenuUI::pressedNext(gfx::Ref*)
{
    SI_SoundEffect::playSound(kButtonSound, 0, true);
    setTouchEnabled(false);
    if (won) {
        auto* leave = new SI_CommandProcess(CP_BattleCenterControl::kCodeLeave, getRegisterID());
        leave->commandKind = CP_BattleCenterControl::kKind;
        GameCommandPool::sendSubjectInfo(leave);
    }
    requestExit();
}

void StageMenuUI::pressedMainmenu(gfx::Ref*)
{
    SI_SoundEffect::playSound(kButtonSound, 0, true);
    setTouchEnabled(false);
    requestExit();
    BattleMenuExit::leaveToMainMenu(getRegisterID());
}

void StageMenuUI::requestExit()
{
    if (owner != nullptr) {
        MatchUI* screen = owner;
        owner = nullptr;
        ownerGuard.callIfAlive(nullptr, [screen] { screen->reciverMenuClosed(); });
    }
    BattleMenuExit::closeMenu(getBuilderUIEntity(), getRegisterID());
}

} // namespace qv
