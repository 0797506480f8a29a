/*
 * Runs the battle controls without a battle screen. Recorders take the places of the match
 * control, the two bars and, unless real flight is wanted, the collision control, and write what
 * they receive into one shared BattleRecord. A test makes the fighters, adds the processes and
 * calls play; then either arrive delivers a behavior by hand or the collision control flies it.
 * Messages are handled as frames pass, so the helpers that send them also step the game before the
 * record is read.
 */
#include "CharacterTestSupport.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/FXAnimationInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Stage/Battle/SI_CharacterAction.h"
#include "Scene/Stage/Battle/SI_FXActionInfo.h"
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include <algorithm>

namespace qv::test {

int BattleRecord::countOf(const std::vector<int>& codes, int code) const
{
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// All recorders hold the same record. Clear it by assigning to the object; a new pointer in the
// fixture would leave them writing to the old one.
RecordingProcess::RecordingProcess(int kind, std::shared_ptr<BattleRecord> record)
    : GameCommandProcess(kind, kFlagNone, 6), record(std::move(record))
{
}

// Filters by message kind, then by command kind, and then sorts by type. Typed messages are tried
// before the plain code lists, so a damage report lands in demages and not in matchCodes as well.
void RecordingProcess::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // Has to come before the comparison with this recorder's own kind, which would drop a
    // broadcast.
    if (command->commandKind == SI_CommandProcess::kEveryCommandKind) {
        // Every process hears it; the first recorder keeps it once.
        if (kind == CP_CharacterControl::kMatchControlKind) {
            record->everyProcessCodes.push_back(command->code);
        }
        return;
    }
    if (command->commandKind != kind) {
        return;
    }
    if (auto* demage = messageAs<SI_SendDemage>(command)) {
        record->demages.push_back(
            {demage->avata, demage->otherAvata, demage->demage, demage->actionCode, demage->blockType});
    } else if (auto* drain = messageAs<SI_MagicDrainInfo>(command)) {
        // A push is only noted, as the recorder's kind and the number of blocks. Otherwise the
        // sender is asking for blocks and gets those the test put in magicBlocks.
        if (drain->push) {
            record->drainPushes.emplace_back(kind, static_cast<int>(drain->taken.size()));
        } else {
            // The exchange empties the list, so a second request gets nothing, while the old list
            // keeps its references until the loop ends.
            for (const gfx::RefPtr<Entity>& block : std::exchange(record->magicBlocks, {})) {
                drain->taken.addEntity(block.get());
            }
            // Sent after the blocks are in place, and also when there were none to give.
            drain->successMsg();
        }
    } else if (auto* flight = messageAs<SI_FXActionInfo>(command)) {
        record->flights.push_back(flight->behavior);
    } else if (kind == CP_CharacterControl::kMatchControlKind) {
        record->matchCodes.push_back(command->code);
    } else if (kind == CP_CharacterControl::kMyBarKind) {
        record->myBarCodes.push_back(command->code);
    } else if (kind == CP_CharacterControl::kOtherBarKind) {
        record->otherBarCodes.push_back(command->code);
    }
}

void CharacterTest::SetUp()
{
    launchToMainMenu(false);
    // A fatal failure in the launch only leaves that call, so it is checked here before a scene is
    // built on it.
    if (HasFatalFailure()) {
        return;
    }
    stage = addSceneRoot({320, 240});
}

void CharacterTest::TearDown()
{
    // Drops the references to behaviors and blocks before the stage they may belong to goes away.
    record->flights.clear();
    record->magicBlocks.clear();
    for (AvataEntity* avata : {leftAvata, rightAvata}) {
        // Still null when a test stopped before its fighters were made.
        if (avata != nullptr) {
            avata->unscheduleUpdate();
        }
    }
    if (stage) {
        stage->removeFromParent();
        stage.reset();
    }
    // The stage held the avatars; the command pool's end takes the controls.
    leftAvata = rightAvata = nullptr;
    left = right = nullptr;
    flight = nullptr;
    GameTest::TearDown();
}

// Callers must check HasFatalFailure afterwards, since the ASSERTs return from here only and may
// leave the fighters unmade.
void CharacterTest::makeFighters(const std::string& leftName, const std::string& rightName, int level)
{
    auto* characters =
        static_cast<CharacterInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_CharacterInfo));
    AvataDataInfo* leftCharacter = characters->getCharacter(leftName);
    AvataDataInfo* rightCharacter = characters->getCharacter(rightName);
    ASSERT_NE(leftCharacter, nullptr) << leftName;
    ASSERT_NE(rightCharacter, nullptr) << rightName;
    // Each fighter gets its own copy, so levelUp does not change the character table. The avatar
    // is given a raw pointer to the copy, which the fixture owns.
    leftData = std::make_unique<AvataDataInfoCopy>(*leftCharacter);
    rightData = std::make_unique<AvataDataInfoCopy>(*rightCharacter);
    leftData->levelUp(level);
    rightData->levelUp(level);
    leftAvata = AvataEntity::create(leftData.get());
    rightAvata = AvataEntity::create(rightData.get());
    leftAvata->setPosition({75, 5});
    rightAvata->setPosition({245, 5});
    rightAvata->setFlipX(true);
    stage->addChild(leftAvata);
    stage->addChild(rightAvata);
    // On the battle screen the stage's layer runs the avatars; here the scheduler does.
    leftAvata->scheduleUpdate();
    rightAvata->scheduleUpdate();
    // Loading takes some frames, so the wait below gives both avatars up to five seconds of game
    // time.
    leftAvata->requestAnimation();
    rightAvata->requestAnimation();
    ASSERT_TRUE(game->runUntil([this] { return leftAvata->isLoaded() && rightAvata->isLoaded(); },
                               5 * kFramesPerSecond))
        << "the avatars never loaded";
}

// The avatars and both controls must exist by now, as their raw pointers go to the collision
// control and the command pool.
void CharacterTest::addProcesses()
{
    for (int kind : {CP_CharacterControl::kMatchControlKind, CP_CharacterControl::kMyBarKind,
                     CP_CharacterControl::kOtherBarKind}) {
        SI_GameCommandProcess::addGameCommand(new RecordingProcess(kind, record));
    }
    if (realFlight) {
        flight = new CP_FXCollusionControl(leftAvata, rightAvata, left, right);
        SI_GameCommandProcess::addGameCommand(flight);
    } else {
        SI_GameCommandProcess::addGameCommand(new RecordingProcess(CP_CharacterControl::kFXCollusionKind, record));
    }
    SI_GameCommandProcess::addGameCommand(left);
    SI_GameCommandProcess::addGameCommand(right);
    // The effect animations load while the frames pass.
    game->stepFrames(kFramesPerSecond);
}

// Attack, magic, defence and none are their own action codes. A skill acts as the type of its
// effect: with type 1 it clashes as an attack. Without a skill entry the code is 0, no action.
int CharacterTest::actionCodeOf(int blockType, const AvataDataInfoCopy& data)
{
    if (blockType != CP_CharacterControl::kBlockSkill) {
        return blockType;
    }
    const FXAnimationInfo* skill = data.effects.getData("skill");
    return skill != nullptr ? skill->getType() : 0;
}

// Sends each control the same turn from its own side. For play(4, 2) with a left skill of type 1,
// the left gets blocks 4/2 and codes 1/2, the right blocks 2/4 and codes 2/1.
void CharacterTest::play(int leftType, int rightType)
{
    const int leftCode = actionCodeOf(leftType, *leftData);
    const int rightCode = actionCodeOf(rightType, *rightData);
    for (auto [control, mine, theirs, myCode, theirCode] :
         {std::tuple{left, leftType, rightType, leftCode, rightCode},
          std::tuple{right, rightType, leftType, rightCode, leftCode}}) {
        auto* action = new SI_CharacterAction(0);
        // Both controls share one command kind, so the ID picks the one this message is for.
        action->commandIDs.push_back(control->commandID);
        action->myBlockType = mine;
        action->otherBlockType = theirs;
        action->myActionCode = myCode;
        action->otherActionCode = theirCode;
        GameCommandPool::sendSubjectInfo(action);
    }
    // The actions are delivered, then the behaviors they made reach the collision control.
    game->stepFrames(2);
}

void CharacterTest::arrive(CP_CharacterControl* owner)
{
    Behavior* behavior = owner->getCurrentBehavior();
    ASSERT_NE(behavior, nullptr);
    arriveAs(behavior, owner);
}

// Stands in for the collision control at the moment of arrival: the owner hears of it first, then
// the opponent. The owner is passed separately, so it need not be the control whose current
// behavior this is.
void CharacterTest::arriveAs(Behavior* behavior, CP_CharacterControl* owner)
{
    CP_CharacterControl* other = owner == left ? right : left;
    // The owner's handler may let go of the behavior, and the opponent still has to receive it.
    const gfx::RefPtr<Behavior> keep(behavior);
    owner->reciverMyBehavior(behavior, other);
    other->reciverOtherBehavior(behavior, owner);
    game->stepFrame();
}

// Names no command ID, so the code is meant for both controls; the frame stepped here delivers it.
void CharacterTest::sendToCharacters(int code)
{
    auto* message = new SI_CommandProcess(code, 0);
    message->commandKind = CP_CharacterControl::kKind;
    GameCommandPool::sendSubjectInfo(message);
    game->stepFrame();
}

// Keeps the order of arrival and the zero reports, so the size is the number of hits, stopped ones
// included.
std::vector<float> CharacterTest::demagesOn(AvataEntity* avata) const
{
    std::vector<float> values;
    for (const DemageReport& report : record->demages) {
        if (report.avata == avata) {
            values.push_back(report.demage);
        }
    }
    return values;
}

} // namespace qv::test
