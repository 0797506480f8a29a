/*
 * Runs the battle's menu from opening to closing, as the pause menu or the result screen. setRole
 * picks the role, remembers the battle screen and posts the pause; each of the three button
 * handlers then locks the touches and calls requestExit, which posts the resume, tells the battle
 * screen and asks for the menu's removal. The handlers differ in what they add to that: nothing, a
 * leave command after a win, or the taking down of the battle and a change of scene.
 */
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
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/StageMenuUILoader.h"
#include "Scene/eGameScene_TransType.h"

#include <array>

namespace qv {

namespace {

constexpr int kButtonSound = 0;

// The kinds of every process of a battle, in the order they are taken away: the cheat blocks,
// the centre, the bars, the match and character controls, the collisions, the round, the battle
// control and the board with its parts.
constexpr std::array<int, 17> kBattleKinds{0x40013, 0x4000e, 0x40001, 0x40002, 0x40009, 0x40007,
                                           0x40008, 0x40003, 0x40004, 0x40005, 0x40006, 0x4000c,
                                           0x4000a, 0x4000b, 0x4000d, 0x4000f, 0x40000};

// Posts a bare code to a pool in the name of owner. A table of 0 adds no observer ID, as for the
// pause and resume codes; the quest payout names its table.
void postMessage(Subject* pool, int code, int table, int owner)
{
    auto* message = new SI_Message(owner);
    message->code = code;
    if (table != 0) {
        message->addObserveID(table);
    }
    SubjectInfoPool::postSubjectInfo(pool, message);
}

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
    // The casts give all four pairs one type, which the braced list needs because the members are
    // sprites and menu items. With asResult true, resultTitle and next are shown and pauseTitle
    // and resume hidden; mainMenu is left alone because both roles use it.
    for (auto [node, shown] : {std::pair{static_cast<gfx::Node*>(pauseTitle.get()), !result},
                               std::pair{static_cast<gfx::Node*>(resume.get()), !result},
                               std::pair{static_cast<gfx::Node*>(resultTitle.get()), result},
                               std::pair{static_cast<gfx::Node*>(next.get()), result}}) {
        if (node != nullptr) {
            node->setVisible(shown);
        }
    }
    postMessage(GameCommandPool::getPointer(), GameCommandPool::kPauseCode, 0, getRegisterID());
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
    // Only a win sends the leave command to the battle centre; after a loss the press just closes
    // the menu. The command goes out ahead of requestExit and so ahead of the resume.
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
    for (const int kind : kBattleKinds) {
        SI_GameCommandKindProcess::removeGameCommand(kind);
    }
    requestExit();
    // The delay is 7 frames against the 5 of the menu's own deletion, so the menu is due to go two
    // frames before the scene change.
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID(), kLeaveDelayFrames);
    postMessage(InternalDataPool::vObject.load(), kCodeQuestPayOut, eInternalData_QuestInfo, getRegisterID());
}

void StageMenuUI::requestExit()
{
    // The resume goes out ahead of the early returns below, so it is posted even if the menu's
    // entity or the deletion message cannot be had.
    postMessage(GameCommandPool::getPointer(), GameCommandPool::kResumeCode, 0, getRegisterID());
    if (owner != nullptr) {
        // owner is cleared before the call, so a second exit cannot report the close twice. The
        // lambda therefore holds its own copy of the pointer, and the guard runs it only while the
        // screen is still registered.
        MatchUI* screen = owner;
        owner = nullptr;
        ownerGuard.callIfAlive(nullptr, [screen] { screen->reciverMenuClosed(); });
    }
    BuilderUIEntity* entity = getBuilderUIEntity();
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (entity == nullptr || messages == nullptr) {
        return;
    }
    auto* deletion = static_cast<SI_EntityDelete*>(messages->createRegistrySubjectInfo(SI_EntityDelete::kKind, getRegisterID()));
    if (deletion == nullptr) {
        return;
    }
    deletion->addEntity(entity);
    deletion->sceneType = eGameScene_Stage;
    deletion->removeMode = SI_EntityDelete::kModeRemove;
    deletion->delayFrame = kCloseDelayFrames;
    deletion->addObserveID(kLayerExclusiveUI);
    SubjectInfoPool::postSubjectInfo(GameScenePool::getPointer(), deletion);
}

} // namespace qv
