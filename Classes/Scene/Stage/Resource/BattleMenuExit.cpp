/*
 * Posts the messages that pause the battle under a menu, resume it when the menu closes, or end it
 * for the main menu. pauseUnderMenu and closeMenu form a pair around the menu's time on screen,
 * while leaveToMainMenu takes the battle's processes away, asks for the next scene and has the
 * quests pay out. No state is kept between calls; owner is passed on to the messages as their
 * sender.
 */
#include "Scene/Stage/Resource/BattleMenuExit.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Scene/GameScenePool.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/eGameScene_TransType.h"
#include "Scene/eGameScene_Type.h"

#include <array>

namespace qv::BattleMenuExit {

namespace {

constexpr int kCloseDelayFrames = 5;
constexpr int kLeaveDelayFrames = 7;
// This is a message code; the same number in kBattleKinds is a process kind instead.
constexpr int kCodeQuestPayOut = 0x40013;   // to the quest table

// The kinds of every process of a battle, in the order they are taken away: the cheat blocks,
// the centre, the bars, the match and character controls, the collisions, the round, the battle
// control and the board with its parts.
constexpr std::array<int, 17> kBattleKinds{0x40013, 0x4000e, 0x40001, 0x40002, 0x40009, 0x40007,
                                           0x40008, 0x40003, 0x40004, 0x40005, 0x40006, 0x4000c,
                                           0x4000a, 0x4000b, 0x4000d, 0x4000f, 0x40000};

void postMessage(Subject* pool, int code, int table, int owner)
{
    auto* message = new SI_Message(owner);
    message->code = code;
    // Table 0 adds no observe ID, as for pause and resume, which go to the pool without a narrower
    // address.
    if (table != 0) {
        message->addObserveID(table);
    }
    SubjectInfoPool::postSubjectInfo(pool, message);
}

} // namespace

void pauseUnderMenu(int owner)
{
    postMessage(GameCommandPool::getPointer(), GameCommandPool::kPauseCode, 0, owner);
}

void closeMenu(BuilderUIEntity* entity, int owner)
{
    // Posted before the checks, so gameplay resumes even when there is no entity to remove.
    postMessage(GameCommandPool::getPointer(), GameCommandPool::kResumeCode, 0, owner);
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (entity == nullptr || messages == nullptr) {
        return;
    }
    auto* deletion = messageCast<SI_EntityDelete>(messages->createRegistrySubjectInfo(SI_EntityDelete::kKind, owner));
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

void leaveToMainMenu(int owner)
{
    // The battle's processes are removed first, ahead of the scene request with its delay of 7
    // frames.
    for (const int kind : kBattleKinds) {
        SI_GameCommandKindProcess::removeGameCommand(kind);
    }
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, owner, kLeaveDelayFrames);
    postMessage(InternalDataPool::vObject.load(), kCodeQuestPayOut, eInternalData_QuestInfo, owner);
}

} // namespace qv::BattleMenuExit
