/*
 * Runs a battle as a chain of steps held in turnStep: Waiting, Preview, Decision, Taking, Acting,
 * SkillCheck, then the next turn. Each step starts a request or an animation and returns; the
 * answer or callback moves on only if turnStep still fits, so late or doubled messages fall away.
 * Four finish flags gate the next turn, and battleOver closes everything. The avatars, data copies
 * and bars must be set before the control enters, because entering builds the fighters from them.
 * Win, loss and a single paid revival branch off where hit points are checked.
 */
#include "Scene/Stage/Battle/CP_MatchControl.h"

#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Messages/SI_BattleResultInfo.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_MatchReward.h"
#include "Data/Messages/SI_QuestSourceInfo.h"
#include "Data/Messages/SI_ReviverInfo.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Records/ShopDataInfo.h"
#include "Data/Xml/XMLColum.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/EaseElastic.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/JumpBy.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Repeat.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Engine/Actions/Spawn.h"
#include "Engine/Actions/TintTo.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Platform/StoreDelegateLink.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Stage/Battle/BattleFrameTime.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/CP_FXCollusionControl.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_SceneLose.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"
#include "Scene/Stage/Battle/CharacterControlMaker.h"
#include "Scene/Stage/Battle/MatchClash.h"
#include "Scene/Stage/Battle/SI_CharacterAction.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"
#include "Scene/Stage/Battle/SI_ShowBlock.h"
#include "Scene/Stage/Battle/SI_SlotToWinFouse.h"
#include "Scene/Stage/Board/SlotEntityPool.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

// The batch keys of the effects asked for on entering.
enum EffectKey : int { kCrushKey1 = 0, kCrushKey2 = 1, kRevivalKey = 2, kCounterKey = 3 };

const gfx::Color3B kConfusedGrey{166, 166, 166};
const gfx::Color3B kHealGreen{0, 255, 0};
const gfx::Color3B kHealBlue{0, 0, 255};
const gfx::Color3B kHitRed{255, 0, 0};

// The clash preview's moves.
constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 2.0f;
constexpr float kPopShare = 0.3f;          // of the bar's width, towards the middle
constexpr float kPopRise = -60.0f;
constexpr float kCrushDelay = 0.2f;
constexpr float kNudge = 30.0f;
constexpr float kElasticPeriod = 0.1f;
constexpr float kTurnDelay = 0.5f;         // from the decision to the turn

// The player record, the character table and the mode tables.
constexpr int kModeTables[] = {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo};

float heightOf(AvataEntity* avata)
{
    return CP_CharacterControl::heightOf(avata);
}

void postToData(SubjectInfoRegistry* info)
{
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), info);
}

// The blocks and effects are used again after animations that leave them faded, scaled or turned.
// Position, colour, visibility and parent are not restored here, so callers set those they need.
void resetNode(gfx::Node* node)
{
    node->stopAllActions();
    node->setOpacity(255);
    node->setScale(1.0f);
    node->setRotation(0.0f);
}

} // namespace

CP_MatchControl::CP_MatchControl() : GameCommandProcess(kKind, kFlagNone, 6)
{
    initMatchControl();
}

CP_MatchControl::~CP_MatchControl()
{
    destroyMatchControl();
}

void CP_MatchControl::initMatchControl()
{
    battleActive = false;
    battleOver = false;
    myConfused = otherConfused = false;
    // All flags start as finished, because the first requestNextTurn, called by startFight, would
    // otherwise wait for actions that were never begun.
    setAllTurnFlags();
    turnStep = TurnStep::Waiting;
    blockStepFinished = true;
    roundNumber = -1;
    lastRound = false;
    myFouse = otherFouse = false;
    revived = revivalPending = storePending = false;
    refillRunning = false;
    refillElapsed = 0.0f;
    nextJumpLeft = true;
}

// Each effect is moved out of its field and the label list is emptied before the nodes are
// stopped, so nothing reached from here finds them still registered. Effects already given back by
// exitCommandSource are null and are skipped.
void CP_MatchControl::destroyMatchControl()
{
    for (gfx::RefPtr<Entity>* effect : {&crush1, &crush2, &revivalGlow, &counterFlash}) {
        if (const gfx::RefPtr<Entity> entity = std::move(*effect)) {
            entity->stopAllActions();
            entity->removeFromParent(false);
        }
    }
    for (const gfx::RefPtr<gfx::LabelBMFont>& label : std::exchange(demageLabels, {})) {
        label->stopAllActions();
        label->removeFromParent();
    }
    if (bloodFlash != nullptr) {
        bloodFlash->stopAllActions();
        bloodFlash->removeFromParent();
        bloodFlash.reset();
    }
}

// --- Set-up --------------------------------------------------------------------------------

void CP_MatchControl::setAvataInfo(AvataEntity* mine, AvataEntity* theirs, const AvataDataInfoCopy& myCopy,
                                   const AvataDataInfoCopy& otherCopy)
{
    myAvata.reset(mine);
    otherAvata.reset(theirs);
    // The cast to the base type selects the constructor that takes an AvataDataInfo instead of the
    // copy constructor. The control owns the resulting copies.
    myData = std::make_unique<AvataDataInfoCopy>(static_cast<const AvataDataInfo&>(myCopy));
    otherData = std::make_unique<AvataDataInfoCopy>(static_cast<const AvataDataInfo&>(otherCopy));
}

void CP_MatchControl::setMatchResource(gfx::Sprite* anchor, gfx::Sprite* myBar, gfx::Sprite* otherBar,
                                       gfx::Node* shaken, gfx::Node* item)
{
    bloodAnchor.reset(anchor);
    myHpBar.reset(myBar);
    otherHpBar.reset(otherBar);
    shakeNode.reset(shaken);
    menuItem.reset(item);
    for (gfx::Node* node : {static_cast<gfx::Node*>(myBar), static_cast<gfx::Node*>(otherBar), item}) {
        if (node != nullptr) {
            node->setZOrder(kBarDepth);
        }
    }
    // Measured while the bar still shows its whole picture. drawHpBar later cuts the texture rect,
    // so measuring then would give the width of the remaining hit points. The player's bar
    // supplies the size for both bars.
    if (myBar != nullptr) {
        barWidth = myBar->getContentSize().width;
        barHeight = myBar->getContentSize().height;
    }
    // Has to follow the measurement: the shift is barHeight, and the bars would stay up if it were
    // still zero. startFight raises them again.
    requestDownHp();
}

// Stores the values in any case, but a bar is drawn only when its sprite and its fighter's data
// are already set.
void CP_MatchControl::setHP(float mine, float theirs)
{
    myHp = mine;
    otherHp = theirs;
    drawHpBar(myHpBar.get(), myHp, myData.get());
    drawHpBar(otherHpBar.get(), otherHp, otherData.get());
}

// The fighters are created at once, while effects, reward and revival terms arrive later through
// their own callbacks. Code that uses an effect therefore has to cope with a null field.
void CP_MatchControl::enterCommandSource()
{
    createCharacterControl();
    requestEffects();
    createBloodFlash();
    requestMatchReward();
    requestReviverInfo();
    for (const gfx::RefPtr<gfx::LabelBMFont>& label : std::exchange(demageLabels, {})) {
        label->stopAllActions();
        label->removeFromParent();
    }
}

void CP_MatchControl::exitCommandSource()
{
    if (shakeNode != nullptr) {
        shakeNode->stopAllActions();
        // A shake cut off halfway would leave the stage displaced, so it is put back where the
        // shake began.
        if (shakeHome) {
            shakeNode->setPosition(*shakeHome);
        }
    }
    if (bloodFlash != nullptr) {
        bloodFlash->stopAllActions();
    }
    std::vector<gfx::RefPtr<Entity>> effects;
    for (gfx::RefPtr<Entity>* effect : {&crush1, &crush2, &revivalGlow, &counterFlash}) {
        if (*effect != nullptr) {
            (*effect)->stopAllActions();
            (*effect)->removeFromParent(false);
            // Moving the effects out empties the fields, so an effect request that still arrives
            // takes its path for a missing effect.
            effects.push_back(std::move(*effect));
        }
    }
    SlotEntityPool::releaseAll({}, getRegisterID(), std::move(effects));
    // Nothing that arrives later (a store result, a box's answer) acts on a battle that has gone.
    battleOver = true;
    storePending = false;
}

void CP_MatchControl::createCharacterControl()
{
    // Without both data copies there are no fighters to build, and the references passed below
    // could not be formed.
    if (myData == nullptr || otherData == nullptr) {
        return;
    }
    // The two calls mirror each other: each fighter gets its own avatar and data first and its
    // opponent's second.
    CP_CharacterControl* mine = qv::createCharacterControl(true, myAvata.get(), otherAvata.get(), *myData, *otherData);
    CP_CharacterControl* theirs =
        qv::createCharacterControl(false, otherAvata.get(), myAvata.get(), *otherData, *myData);
    // Both controls are checked before either is registered. Neither has an owner yet, so both are
    // deleted here, and deleting the null one does nothing.
    if (mine == nullptr || theirs == nullptr) {
        // Every fighter's name names its class; a record without one cannot fight.
        delete mine;
        delete theirs;
        return;
    }
    // Both controls share one command kind, so these IDs are what later lets an action message
    // reach just one of them.
    myControlID = mine->commandID;
    otherControlID = theirs->commandID;
    auto* collusion = new CP_FXCollusionControl(myAvata.get(), otherAvata.get(), mine, theirs);
    SI_GameCommandProcess::addGameCommand(mine);
    SI_GameCommandProcess::addGameCommand(theirs);
    SI_GameCommandProcess::addGameCommand(collusion);
}

void CP_MatchControl::requestEffects()
{
    // With one picture of each kind the batch keys run 0, 1, 2, 3 in this order, which has to
    // match EffectKey. Reordering the list without the enum would swap the effects.
    requestSlotPictures(this, {{kCrushPicture1, 1}, {kCrushPicture2, 1}, {kRevivalPicture, 1}, {kCounterPicture, 1}},
                        &CP_MatchControl::reciverEffects);
}

void CP_MatchControl::reciverEffects(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (auto [key, field] : {std::pair{kCrushKey1, &crush1}, std::pair{kCrushKey2, &crush2},
                              std::pair{kRevivalKey, &revivalGlow}, std::pair{kCounterKey, &counterFlash}}) {
        // A picture that did not load leaves its field null. The turn still proceeds: the crush is
        // left out, and the glow and the counter flash have their own substitutes.
        if (Entity* entity = batch->takeResult(key)) {
            entity->setBlendFunc(gfx::BlendMode::Additive);
            field->reset(entity);
        }
    }
}

void CP_MatchControl::createBloodFlash()
{
    // The flash is added to the stage the player's avatar stands on, so the avatar must already
    // have a parent when the control enters.
    gfx::Node* stage = myAvata != nullptr ? myAvata->getParent() : nullptr;
    if (stage == nullptr || bloodAnchor == nullptr) {
        return;
    }
    bloodFlash.reset(gfx::Sprite::create(kBloodPicture));
    if (bloodFlash == nullptr) {
        return;
    }
    const gfx::Size flash = bloodFlash->getContentSize();
    // The anchor's x is taken as a left edge: an anchor at x = 0 with a flash 600 wide puts the
    // centre at 300. Half the anchor's height above the stage's y gives the vertical centre.
    bloodFlash->setPosition(bloodAnchor->getPosition().x + flash.width * 0.5f,
                            stage->getPosition().y + bloodAnchor->getContentSize().height * 0.5f);
    stage->addChild(bloodFlash.get());
    bloodFlash->setVisible(false);
}

void CP_MatchControl::requestMatchReward()
{
    auto* question = new SI_MatchReward(getRegisterID());
    requestTableData(this, question, kModeTables, &CP_MatchControl::reciverMatchReward);
}

void CP_MatchControl::reciverMatchReward(void*, void* message)
{
    auto* answer = messageCast<SI_MatchReward>(message);
    rewardBattleCount = answer->battleCount;
    rewardScore = answer->score;
}

void CP_MatchControl::requestReviverInfo()
{
    auto* question = new SI_ReviverInfo(getRegisterID());
    requestTableData(this, question, {eInternalData_GameInfomation, eInternalData_CharacterInfo},
                     &CP_MatchControl::reciverReviverInfo);
}

void CP_MatchControl::reciverReviverInfo(void*, void* message)
{
    // This also runs again after a revival, because requestEndReviver repeats the question to
    // refresh the balance and the price.
    auto* answer = messageCast<SI_ReviverInfo>(message);
    cubes = answer->cubes;
    gold = answer->gold;
    revivalCost = answer->price;
    revivalRatio = answer->share;
    // Without a cube offer the message box shows 0.
    coinShopValue = answer->cubeOffer != nullptr ? answer->cubeOffer->count : 0;
}

// --- Messages ------------------------------------------------------------------------------

void CP_MatchControl::subjectDispatch(SubjectInfo* info)
{
    // Keeps the known balance current between purchases; answerRevival uses it to choose between
    // paying and the shop.
    if (info->kind == SI_GameMoenyInfo::kKind) {
        const auto& money = messageCast<const SI_GameMoenyInfo>(*info);
        cubes = money.cube;
        gold = money.gold;
        return;
    }
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // The code also decides the message's real type. The damage, focus and cheat-check cases cast
    // the same command to a derived message, so their codes must be used by those types alone.
    switch (command->code) {
    case kCodeFightStart:
        startFight();
        break;
    case kCodeMyActionFinish:
    case kCodeOtherActionFinish:
        finishAction(command->code == kCodeMyActionFinish);
        break;
    case kCodeMySkillFinish:
    case kCodeOtherSkillFinish:
        finishSkill(command->code == kCodeMySkillFinish);
        break;
    case kCodeMyConfused:
        myConfused = true;
        break;
    case kCodeOtherConfused:
        otherConfused = true;
        break;
    case kCodeMyConfusedEnd:
        myConfused = false;
        break;
    case kCodeOtherConfusedEnd:
        otherConfused = false;
        break;
    case kCodeScreenShake:
        requestScreenShake();
        break;
    case kCodeScreenBlood:
        requestScreenBlooding();
        break;
    case kCodeTurnContinue:
        continueTurn();
        break;
    case kCodeTurnCounter:
        counterTurn();
        break;
    case SI_SendDemage::kCode:
        takeDemage(messageCast<SI_SendDemage>(*command));
        break;
    case SI_SlotToWinFouse::kCode:
        requestFouse(messageCast<SI_SlotToWinFouse>(*command).side == SI_SlotToWinFouse::kSideMine);
        break;
    case SI_CheatBlockCheck::kCode:
        answerCheatBlockCheck(messageCast<SI_CheatBlockCheck>(*command));
        break;
    default:
        break;
    }
}

void CP_MatchControl::startFight()
{
    // A start that arrives after a win, a loss or the control's exit must not bring the battle
    // back.
    if (battleOver) {
        return;
    }
    // Confusion and win poses do not carry over from one fight phase to the next.
    myConfused = otherConfused = false;
    myFouse = otherFouse = false;
    battleActive = true;
    // Passes the finish-flag gate because the flags are set by initMatchControl before the first
    // phase and by reciverNextTurn when a phase ends.
    requestNextTurn();
    requestUpHp();
}

void CP_MatchControl::finishAction(bool mine)
{
    // Counted once per side, and only while the turn is being acted out.
    if (turnStep == TurnStep::Acting) {
        (mine ? myActionFinish : otherActionFinish) = true;
        // Called after each report; the first one stops at the other side's missing flag, the
        // second moves the turn on.
        requestSkillCheck();
    }
}

void CP_MatchControl::finishSkill(bool mine)
{
    // By this step both action flags are set, so the two skill reports are the last things
    // requestNextTurn waits for. A report in another step is dropped and cannot count for a later
    // turn.
    if (turnStep == TurnStep::SkillCheck) {
        (mine ? mySkillFinish : otherSkillFinish) = true;
        requestNextTurn();
    }
}

void CP_MatchControl::continueTurn()
{
    // Only an open decision accepts an answer, so a repeated "continue" cannot take a second pair
    // of blocks.
    if (turnStep == TurnStep::Decision) {
        requestTurnInfo();
    }
}

void CP_MatchControl::counterTurn()
{
    if (turnStep == TurnStep::Decision) {
        // The step changes before the flash starts, so another answer during its 0.7 s is ignored.
        // finishCounterEffect then takes the turn.
        turnStep = TurnStep::Taking;
        startCounterEffect();
    }
}

void CP_MatchControl::answerCheatBlockCheck(SI_CheatBlockCheck& check) const
{
    // The message gets plain pointers to copies this control still owns; they are valid only as
    // long as the control keeps its data.
    check.myData = myData.get();
    check.otherData = otherData.get();
}

void CP_MatchControl::sendCode(int code, int commandKind) const
{
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

void CP_MatchControl::sendToCharacters(int code) const
{
    sendCode(code, CP_CharacterControl::kKind);
}

void CP_MatchControl::bothIdle()
{
    for (AvataEntity* avata : {myAvata.get(), otherAvata.get()}) {
        if (avata != nullptr) {
            avata->setCurrentAnimation(CP_CharacterControl::kAnimationIdle, nullptr);
        }
    }
}

// Tells requestBlockStepFinish whether someone will answer the decision. A missing pool, a missing
// process or an empty group all count as no, because waiting for an answer nobody sends would stop
// the battle.
bool CP_MatchControl::hasCheatBlockControl()
{
    GameCommandPool* pool = GameCommandPool::vObject.load();
    if (pool == nullptr || pool->getCommandProcess() == nullptr) {
        return false;
    }
    const auto* group = pool->getCommandProcess()->getKindGroup(kCheatBlockKind);
    return group != nullptr && !group->empty();
}

// --- The turn flow ---------------------------------------------------------------------------

void CP_MatchControl::setAllTurnFlags()
{
    myActionFinish = mySkillFinish = otherActionFinish = otherSkillFinish = true;
}

void CP_MatchControl::requestNextTurn()
{
    // Every route to a new turn passes this gate, so it may be called after each report: with
    // three of the four flags set it simply returns.
    if (battleOver || !myActionFinish || !mySkillFinish || !otherActionFinish || !otherSkillFinish) {
        return;
    }
    turnStep = TurnStep::Waiting;
    // The player is checked first. If both fighters are at zero after the same turn, the player
    // goes to the revival and does not win.
    if (myHp <= 0.0f) {
        requestRevival();
        return;
    }
    if (otherHp <= 0.0f) {
        requestWin();
        return;
    }
    // Set before the blocks are asked for, because requestBlockStepFinish accepts the end of the
    // preview only in this step.
    turnStep = TurnStep::Preview;
    requestShowBlock();
    // The gate closes again here; the fighters' reports during the turn reopen it.
    myActionFinish = mySkillFinish = otherActionFinish = otherSkillFinish = false;
    bothIdle();
    sendCode(kCodeNextTurn, CP_FXCollusionControl::kKind);
    sendToCharacters(kCodeNextTurn);
}

void CP_MatchControl::requestShowBlock()
{
    auto* show = new SI_ShowBlock(getRegisterID());
    postRequest(GameCommandPool::getPointer(), this, show, {}, &CP_MatchControl::reciverShowBlock);
}

void CP_MatchControl::reciverShowBlock(void*, void* message)
{
    auto* show = messageCast<SI_ShowBlock>(message);
    // Either block may be null when that bar has nothing left to show; the preview handles one or
    // both missing.
    startBlockEffectStep1(show->myBlock, show->otherBlock);
}

void CP_MatchControl::startBlockEffectStep1(Entity* myBlock, Entity* otherBlock)
{
    // Arms the finish for this turn. Both early returns below need it, since
    // requestBlockStepFinish does nothing while the flag is true.
    blockStepFinished = false;
    if (myBlock == nullptr && otherBlock == nullptr) {
        requestBlockStepFinish();
        return;
    }
    // Builds one side's view of the clash. The raw kind is read from the block's entity name, and
    // 0 stands for no block; the effective kind depends on whose block it is.
    const auto sideOf = [](Entity* block, const AvataDataInfoCopy& owner, bool confused) {
        MatchClash::Side side;
        side.rawKind = block != nullptr ? MatchClash::getBlockType(block->getEntityName()) : 0;
        side.effectiveKind = MatchClash::effectiveKind(side.rawKind, owner);
        side.characterIndex = owner.index;
        side.confused = confused;
        return side;
    };
    const MatchClash::Side mine = sideOf(myBlock, *myData, myConfused);
    const MatchClash::Side other = sideOf(otherBlock, *otherData, otherConfused);
    if (mine.rawKind == 0 && other.rawKind == 0) {
        requestBlockStepFinish();
        return;
    }
    const MatchClash::Preview shown = MatchClash::preview(mine, other);
    // The offer goes out before the pop starts, which gives the player the length of the preview
    // to press the button.
    if (shown.offerCheat) {
        sendCode(kCodeCheatOffer, kCheatBlockKind);
    }
    myBlockType = mine.rawKind;
    otherBlockType = other.rawKind;
    startBlockStep(myBlock, true, myConfused, shown.bothBlocks, shown.myFlag);
    startBlockStep(otherBlock, false, otherConfused, shown.bothBlocks, shown.otherFlag);
}

// A winner is nudged and returns, finishing after 0.1 + 0.2 + 0.5 + 0.5 = 1.3 s. In any other
// clash of two blocks, confused ones included, the block is thrown away after 0.1 + 0.2 + 0.4 +
// 0.5 = 1.2 s. A block without an opponent only pops, for 0.1 s.
void CP_MatchControl::startBlockStep(Entity* block, bool mine, bool confused, bool bothBlocks, bool wins)
{
    if (block == nullptr) {
        return;
    }
    resetNode(block);
    block->setColor(confused ? kConfusedGrey : gfx::Color3B::WHITE);
    // Mirrors the moves: the player's block travels to positive x, the opponent's to negative x.
    const float toward = mine ? 1.0f : -1.0f;
    const float width = block->getParent() != nullptr ? block->getParent()->getContentSize().width : 0.0f;
    // In a bar 300 wide the player's block moves 0.3 x 300 = 90 across and -60 in height. A block
    // without a parent moves in height only.
    const gfx::Point shown = block->getPosition() + gfx::Point(toward * kPopShare * width, kPopRise);
    const gfx::Point nudged = shown + gfx::Point(toward * kNudge, 0.0f);
    auto* finish = gfx::CallFunc::create(this, &CP_MatchControl::reciverBlockStepFinish);
    auto* pop = gfx::Spawn::create({gfx::MoveTo::create(kPopSeconds, shown), gfx::ScaleTo::create(kPopSeconds, kPopScale)});
    auto* crush = gfx::CallFunc::create(this, &CP_MatchControl::startCrushEffect);
    if (!confused && bothBlocks && wins) {
        block->runAction(gfx::Sequence::create(
            {pop, gfx::DelayTime::create(kCrushDelay), crush,
             gfx::EaseElastic::create(gfx::MoveTo::create(0.5f, nudged), gfx::EaseElastic::Curve::Out, kElasticPeriod),
             gfx::EaseElastic::create(gfx::MoveTo::create(0.5f, shown), gfx::EaseElastic::Curve::Out, kElasticPeriod),
             finish}));
    } else if (bothBlocks) {
        // The throw goes back over the block's own side and upwards. Two screen widths and heights
        // carry it out of view: on a 640 x 960 screen the player's block moves by -1280 and +1920
        // from the nudge.
        const gfx::Point away = nudged + gfx::Point(-toward * 2.0f * static_cast<float>(gScreenWidth),
                                                    2.0f * static_cast<float>(gScreenHeight));
        block->runAction(gfx::Sequence::create(
            {pop, gfx::DelayTime::create(kCrushDelay), crush,
             gfx::EaseElastic::create(gfx::MoveTo::create(0.4f, nudged), gfx::EaseElastic::Curve::Out, kElasticPeriod),
             gfx::MoveTo::create(0.5f, away), finish}));
        // A second action beside the first. It starts at 0.8 s, just after the throw begins at 0.7
        // s, and 36000 degrees are 100 turns in a second. It would last until 1.8 s, but the
        // finish at 1.2 s stops it.
        block->runAction(gfx::Sequence::create(
            {gfx::DelayTime::create(kPopSeconds + 0.7f), gfx::RotateBy::create(1.0f, 36000.0f)}));
    } else {
        block->runAction(gfx::Sequence::create({pop, finish}));
    }
}

void CP_MatchControl::reciverBlockStepFinish(gfx::Node* block)
{
    block->setRotation(0.0f);
    // Ends the spin that is still running on a thrown block; otherwise it would go on turning
    // after the preview.
    block->stopAllActions();
    requestBlockStepFinish();
}

void CP_MatchControl::requestBlockStepFinish()
{
    // Both blocks report their finish, and the first one moves the turn on. In a clash with a
    // winner that is the loser at 1.2 s; the winner's report at 1.3 s finds the flag set and is
    // ignored.
    if (blockStepFinished || turnStep != TurnStep::Preview) {
        return;
    }
    blockStepFinished = true;
    // Has to be set before the decision is requested, because continueTurn and counterTurn drop
    // answers that come in any other step.
    turnStep = TurnStep::Decision;
    if (!hasCheatBlockControl()) {
        // Without a cheat-block control (a battle that offers none) the turn goes on at once.
        requestTurnInfo();
        return;
    }
    // The offer is hidden before the decision is asked, so a press can no longer start a purchase
    // once the question has been answered.
    sendCode(kCodeBlockStepHide, kCheatBlockKind);
    sendCode(kCodeBlockStepDecide, kCheatBlockKind);
}

void CP_MatchControl::requestTurnInfo()
{
    // From here to reciverNextTurn neither a decision nor an action report is accepted, which
    // leaves the blocks of this turn to a single request.
    turnStep = TurnStep::Taking;
    auto* turn = new SI_MatchTurnInfo(getRegisterID());
    turn->delayTime = kTurnDelay;
    postRequest(GameCommandPool::getPointer(), this, turn, {}, &CP_MatchControl::reciverNextTurn);
}

void CP_MatchControl::reciverNextTurn(void*, void* message)
{
    // The request carries a delay, so the battle may have ended before its answer comes.
    if (battleOver) {
        return;
    }
    auto* turn = messageCast<SI_MatchTurnInfo>(message);
    turnStep = TurnStep::Acting;
    roundNumber = turn->round;
    lastRound = turn->lastRound;
    myBlockType = otherBlockType = 0;
    // A confused side still has its block taken, but the block counts as kind 0 and is not played.
    const int myKind =
        turn->myBlock == nullptr || myConfused ? 0 : MatchClash::getBlockType(turn->myBlock->getEntityName());
    // Two missing blocks mean the fight phase is used up. What follows depends on the round and on
    // the hit points left.
    if (turn->myBlock == nullptr && turn->otherBlock == nullptr) {
        turnStep = TurnStep::Waiting;
        if (lastRound) {
            // After the last round the higher hit points decide, and a tie is lost: 40 against 40
            // goes to requestLose.
            if (myHp > otherHp) {
                requestWin();
            } else {
                requestLose();
            }
        } else if (myHp <= 0.0f) {
            requestRevival();
        } else if (otherHp > 0.0f) {
            requestMatchFinsish();
            // No fighter will report for this empty turn, so the flags are set by hand; the next
            // startFight would otherwise stop at the gate in requestNextTurn.
            setAllTurnFlags();
            sendToCharacters(kCodeReset);
        } else {
            requestWin();
        }
        return;
    }
    const int otherKind =
        turn->otherBlock == nullptr || otherConfused ? 0 : MatchClash::getBlockType(turn->otherBlock->getEntityName());
    if (myKind == 0 || otherKind == 0) {
        // A side without a block to play (an empty bar, or confused) does nothing this turn;
        // when neither side acts, the turn goes straight to the skills.
        const bool nobodyActs = (myConfused && (otherConfused || otherKind == 0)) || (otherConfused && myKind == 0);
        // With both sides confused, or one confused and the other without a block, no action
        // message is sent. The action flags are set here because no report would ever arrive. If
        // one side can still act, both messages go out below.
        if (nobodyActs) {
            myActionFinish = otherActionFinish = true;
            requestSkillCheck();
            return;
        }
    }
    myBlockType = myKind;
    otherBlockType = otherKind;
    // Both fighters are told, even the one that does nothing, since each must know what the other
    // plays. The arguments are swapped for the opponent.
    requestMyCharacterControl(myKind, otherKind);
    requestOtherCharacterControl(otherKind, myKind);
}

void CP_MatchControl::requestMyCharacterControl(int myKind, int otherKind)
{
    auto* action = new SI_CharacterAction(getRegisterID());
    action->commandKind = CP_CharacterControl::kKind;
    // Limits the message to the player's control; the command kind alone would reach both
    // fighters.
    action->commandIDs.push_back(myControlID);
    action->otherBlockType = otherKind;
    // Two views of a block are sent: the raw kind as the block type, and the effective kind as the
    // action code. The effective kind is worked out with the data of the fighter who plays the
    // block, so the opponent's data is used here.
    action->otherActionCode = MatchClash::effectiveKind(otherKind, *otherData);
    // A confused player, or one without a block, leaves its own fields at their defaults and still
    // learns the opponent's action.
    if (!myConfused && myKind != 0) {
        action->myBlockType = myKind;
        action->myActionCode = MatchClash::effectiveKind(myKind, *myData);
    }
    GameCommandPool::sendSubjectInfo(action);
}

void CP_MatchControl::requestOtherCharacterControl(int otherKind, int myKind)
{
    auto* action = new SI_CharacterAction(getRegisterID());
    action->commandKind = CP_CharacterControl::kKind;
    action->commandIDs.push_back(otherControlID);
    action->otherBlockType = myKind;
    action->otherActionCode = MatchClash::effectiveKind(myKind, *myData);
    // The mirror of the player's case: only an opponent able to act gets an action of its own.
    if (!otherConfused && otherKind != 0) {
        action->myBlockType = otherKind;
        action->myActionCode = MatchClash::effectiveKind(otherKind, *otherData);
    }
    GameCommandPool::sendSubjectInfo(action);
}

void CP_MatchControl::requestSkillCheck()
{
    if (turnStep != TurnStep::Acting || !myActionFinish || !otherActionFinish) {
        return;
    }
    // The step changes before the fighters are asked, so finishSkill accepts even a prompt answer.
    // It also shuts out further action reports for this turn.
    turnStep = TurnStep::SkillCheck;
    sendToCharacters(kCodeSkillCheck);
}

// Ends a fight phase, not the battle: battleOver stays false, the bars go down, and a later fight
// start continues with the hit points as they are.
void CP_MatchControl::requestMatchFinsish()
{
    turnStep = TurnStep::Waiting;
    sendCode(kCodeFightFinish, kBattleCenterKind);
    sendCode(kCodeFightFinish, kCheatBlockKind);
    bothIdle();
    battleActive = false;
    requestDownHp();
    sendCode(kCodeBlockStepHide, kCheatBlockKind);
}

void CP_MatchControl::requestWin()
{
    if (battleOver) {
        return;
    }
    // Set first, so nothing triggered by the messages below can declare a second result.
    battleOver = true;
    turnStep = TurnStep::Waiting;
    SI_SoundEffect::playSound(kSoundWin, 0.0f, true);
    sendToCharacters(kCodeReset);
    auto* result = new SI_BattleResultInfo(getRegisterID());
    result->write = true;
    // The hit points left at the end are sent with the result to be written to the character
    // table.
    result->value = myHp;
    result->addObserveID(eInternalData_CharacterInfo);
    postToData(result);
    bothIdle();
    battleActive = false;
    addSceneWin(rewardScore);
    auto* over = new SI_Message(getRegisterID());
    over->code = kCodeBattleOver;
    SubjectInfoPool::postSubjectInfo(GameScenePool::getPointer(), over);
}

void CP_MatchControl::requestLose()
{
    if (battleOver) {
        return;
    }
    battleOver = true;
    turnStep = TurnStep::Waiting;
    // Clears the open purchase, so a box or store answer that arrives after the loss has nothing
    // left to continue.
    revivalPending = storePending = false;
    SI_SoundEffect::playSound(kSoundLose, 0.0f, true);
    sendToCharacters(kCodeReset);
    bothIdle();
    battleActive = false;
    addSceneLose();
    auto* lost = new SI_Message(getRegisterID());
    lost->code = kCodeLose;
    // The loss is addressed to the arcade, survival and campaign tables alike; this control does
    // not pick out the mode being played.
    for (const int table : kModeTables) {
        lost->addObserveID(table);
    }
    postToData(lost);
    auto* over = new SI_Message(getRegisterID());
    over->code = kCodeBattleOver;
    SubjectInfoPool::postSubjectInfo(GameScenePool::getPointer(), over);
}

// --- The revival -----------------------------------------------------------------------------

void CP_MatchControl::requestRevival()
{
    // The pending flag keeps a second check of the hit points from opening another offer while the
    // first one is unanswered.
    if (battleOver || revivalPending) {
        return;
    }
    // One revival per battle: falling again after it leads straight to the loss.
    if (revived) {
        requestLose();
        return;
    }
    revivalPending = true;
    if (myAvata != nullptr) {
        myAvata->setCurrentAnimation("lose", nullptr);
    }
    addRevivalControl(cubes, revivalCost, revivalRatio);
}

bool CP_MatchControl::openCoinShop()
{
    return CoinShopUI::openFor(getRegisterID(), StoreDelegateLink::of(this));
}

void CP_MatchControl::addSceneWin(int reward)
{
    SI_GameCommandProcess::addGameCommand(new CP_SceneWin(myAvata.get(), otherAvata.get(), reward));
}

void CP_MatchControl::addSceneLose()
{
    SI_GameCommandProcess::addGameCommand(new CP_SceneLose(myAvata.get(), otherAvata.get()));
}

void CP_MatchControl::addRevivalControl(int offeredCubes, int cost, float ratio)
{
    auto* offer = new CP_RevivalControl(offeredCubes, cost, ratio);
    // The callback is attached before the offer is registered, so its answer has somewhere to go.
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_MatchControl::reciverRevival), offer);
    SI_GameCommandProcess::addGameCommand(offer);
}

void CP_MatchControl::reciverRevival(void*, void* offer)
{
    answerRevival(static_cast<CP_RevivalControl*>(offer)->isAccepted());
}

void CP_MatchControl::answerRevival(bool accepted)
{
    // While the store is open its own result decides, so another answer from the offer is ignored.
    if (battleOver || !revivalPending || storePending) {
        return;
    }
    if (!accepted) {
        // With a price of 10 and 4 cubes, accepting leads to the coin shop box; with 10 or more it
        // leads to the payment.
        requestLose();
    } else if (cubes < revivalCost) {
        requestCoinMessageBox();
    } else {
        requestReviverPay();
    }
}

void CP_MatchControl::requestReviverPay()
{
    // The revival is granted once the player record has taken the cubes, never on the strength of
    // the balance this control last heard of.
    auto* spend = new SI_AddCubeInfo(getRegisterID());
    // The amount is negative because the same message also credits cubes.
    spend->cube = -revivalCost;
    requestTableData(this, spend, {eInternalData_GameInfomation}, &CP_MatchControl::reciverReviverPay);
}

void CP_MatchControl::reciverReviverPay(void*, void* message)
{
    // The payment is answered later; a battle that ended in the meantime must not start a revival.
    if (battleOver || !revivalPending) {
        return;
    }
    auto* spend = messageCast<SI_AddCubeInfo>(message);
    // Copied before the result is checked, so the balance is right after a refusal too.
    cubes = spend->cubeAfter;
    if (!spend->success) {
        requestLose();
        return;
    }
    startRevival();
}

void CP_MatchControl::startRevival()
{
    // The offer is closed and the single revival marked as used before any effect starts.
    revivalPending = false;
    revived = true;
    requestStartReviver();
    const float maximum = myData != nullptr ? static_cast<float>(myData->hp) : 0.0f;
    // The cast drops the fraction: 45 hit points with a ratio of 0.5 are refilled to 22.
    requestStartReviverHP(static_cast<int>(maximum * revivalRatio));
    requestFouse(true);
}

void CP_MatchControl::requestCoinMessageBox()
{
    auto* box = new CP_MessageBoxConfirm(6, 8);
    box->behaviour = CP_MessageBox::kConfirmCallback;
    box->offset = gfx::Point(0.0f, 200.0f);
    InternalDataPool* data = InternalDataPool::vObject.load();
    // Without the data pool or the text entry the box shows the key itself instead of failing on a
    // null pointer.
    const XMLColum* text = data != nullptr ? data->getLocalColum("MSG_4") : nullptr;
    box->message = formatDataText(text != nullptr ? text->getValue() : "MSG_4", {coinShopValue});
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_MatchControl::reciverCoinMessageBox), box);
    SI_GameCommandProcess::addGameCommand(box);
}

void CP_MatchControl::reciverCoinMessageBox(void*, void* message)
{
    if (battleOver || !revivalPending) {
        return;
    }
    const auto* box = static_cast<CP_MessageBox*>(message);
    if (box != nullptr && box->answer == CP_MessageBox::kAnswerConfirm) {
        // Set before the shop opens, since resultOk and resultFailed ignore results without it. It
        // is taken back if the shop does not open, and the battle is then lost like after a
        // refusal.
        storePending = true;
        if (openCoinShop()) {
            return;
        }
        storePending = false;
    }
    revived = false;
    requestLose();
}

void CP_MatchControl::resultOk(const std::string&, const std::string& pid, const std::string&,
                               const std::string& text)
{
    if (battleOver || !storePending) {
        return;
    }
    const std::optional<int> count = parseStoreCount(text);
    // An unknown product, an unreadable count or too few cubes for the revival are treated as a
    // failed purchase. The sum uses long long so that a large count cannot overflow.
    if (pid != "cube" || !count || static_cast<long long>(*count) + cubes < revivalCost) {
        resultFailed({}, {}, {}, {});
        return;
    }
    // Cleared before paying, so a repeated store result cannot start a second payment.
    storePending = false;
    // The shop has posted its credit before handing on the result, so the spend that follows is
    // taken from the bought cubes.
    requestReviverPay();
}

void CP_MatchControl::resultFailed(const std::string&, const std::string&, const std::string&, const std::string&)
{
    if (battleOver || !storePending) {
        return;
    }
    SI_SoundEffect::playSound(kSoundRefused, 0.0f, true);
    // Ends the revival as well; requestLose clears both pending flags.
    requestLose();
}

// The revived turn hangs on the callback at the end of this effect. requestNextTurn reads myHp
// again then, so the refill must have raised it above zero, or the player would count as beaten
// again.
void CP_MatchControl::requestStartReviver()
{
    if (revivalGlow == nullptr || myAvata == nullptr || myAvata->getParent() == nullptr) {
        // Without the glow the refill alone shows the revival; the turn goes on after it.
        auto* wait = gfx::Sequence::create({gfx::DelayTime::create(1.0f),
                                            gfx::CallFunc::create(this, &CP_MatchControl::requestEndReviver)});
        if (myAvata != nullptr) {
            myAvata->runAction(wait);
        }
        return;
    }
    resetNode(revivalGlow.get());
    revivalGlow->removeFromParent(false);
    revivalGlow->setPosition(myAvata->getPosition() + gfx::Point(0.0f, heightOf(myAvata.get()) * 0.5f));
    myAvata->getParent()->addChild(revivalGlow.get());
    revivalGlow->runAction(gfx::ScaleTo::create(0.7f, 2.0f));
    // This turning has no end of its own; requestEndReviver stops it through resetNode when the
    // one-second fade is over.
    revivalGlow->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(1.0f, 5.0f)));
    revivalGlow->runAction(gfx::Sequence::create(
        {gfx::FadeOut::create(1.0f), gfx::CallFunc::create(this, &CP_MatchControl::requestEndReviver)}));
}

void CP_MatchControl::requestStartReviverHP(int target)
{
    refillRunning = true;
    refillElapsed = 0.0f;
    refillTarget = target;
    SI_SoundEffect::playSound(kSoundRevivalRefill, 0.0f, true);
}

// Hit points follow the elapsed time in a straight line: with a target of 50, half of
// kRefillSeconds gives 25. Clamping the time on the last frame makes the value end exactly on the
// target, however long that frame was.
void CP_MatchControl::runHP(float dt)
{
    refillElapsed += battleFrameTime(dt);
    if (refillElapsed > kRefillSeconds) {
        refillElapsed = kRefillSeconds;
        refillRunning = false;
    }
    myHp = static_cast<float>(refillTarget) * refillElapsed / kRefillSeconds;
    drawHpBar(myHpBar.get(), myHp, myData.get());
}

void CP_MatchControl::requestEndReviver(gfx::Node*)
{
    if (revivalGlow != nullptr) {
        resetNode(revivalGlow.get());
        revivalGlow->removeFromParent(false);
    }
    // The turn in which the player fell is over, so its flags are set to let requestNextTurn begin
    // a fresh one.
    setAllTurnFlags();
    requestNextTurn();
    if (myAvata != nullptr) {
        myAvata->setCurrentAnimation(CP_CharacterControl::kAnimationIdle, nullptr);
    }
    // The payment changed the balance, so the terms are read again.
    requestReviverInfo();
}

// --- Hit points ------------------------------------------------------------------------------

void CP_MatchControl::takeDemage(const SI_SendDemage& demage)
{
    // Damage is assigned by comparing avatars, and damage for neither fighter is ignored. Only
    // hits on the opponent go on to the quest report.
    if (demage.avata != nullptr && demage.avata == myAvata.get()) {
        decreaseLeftHP(demage.demage);
        return;
    }
    if (demage.avata == nullptr || demage.avata != otherAvata.get()) {
        return;
    }
    decreaseRightHP(demage.demage);
    auto* quest = new SI_QuestSourceInfo(getRegisterID());
    quest->addObserveID(eInternalData_QuestInfo);
    quest->hitKind = demage.actionCode;
    quest->actionType = demage.blockType;
    // Without the player's data the report carries -1 for level and index.
    quest->characterLevel = myData != nullptr ? myData->level : -1;
    quest->characterIndex = myData != nullptr ? myData->index : -1;
    quest->round = roundNumber;
    quest->damageDealt = static_cast<int>(demage.demage);
    // Read after decreaseRightHP, so the blow that brings the opponent to zero is the one reported
    // as won.
    quest->won = otherHp <= 0.0f;
    postToData(quest);
}

// A bar 200 wide with 50 of 200 hit points is drawn 50 wide; -10 gives 0 and anything above the
// maximum gives 200. A maximum below 1 returns early, which avoids a division by zero and a clamp
// whose upper limit lies below its lower one.
float CP_MatchControl::barWidthOf(float width, float hp, float maximum)
{
    if (maximum < 1.0f) {
        return 0.0f;
    }
    return width * std::clamp(hp, 0.0f, maximum) / maximum;
}

void CP_MatchControl::drawHpBar(gfx::Sprite* bar, float hp, const AvataDataInfoCopy* data) const
{
    if (bar == nullptr || data == nullptr) {
        return;
    }
    // The picture is cut from its left edge, so the visible part shrinks as hit points fall.
    bar->setTextureRect(gfx::Rect(0.0f, 0.0f, barWidthOf(barWidth, hp, static_cast<float>(data->hp)), barHeight));
}

void CP_MatchControl::decreaseLeftHP(float value)
{
    if (!refillRunning) {
        requestHpAnimation(myAvata.get(), value);
    }
    // A negative value heals, up to the maximum: 90 of 100 with -20 gives 100. Nothing stops the
    // value from going below zero, which is why the checks elsewhere use <= 0 and the bar clamps.
    myHp = std::min(myHp - value, static_cast<float>(myData->hp));
    drawHpBar(myHpBar.get(), myHp, myData.get());
}

void CP_MatchControl::decreaseRightHP(float value)
{
    if (!refillRunning) {
        requestHpAnimation(otherAvata.get(), value);
    }
    // The same rule as for the player, with the opponent's maximum as the cap.
    otherHp = std::min(otherHp - value, static_cast<float>(otherData->hp));
    drawHpBar(otherHpBar.get(), otherHp, otherData.get());
}

void CP_MatchControl::requestHpAnimation(AvataEntity* avata, float value)
{
    if (avata == nullptr || value == 0.0f) {
        return;
    }
    gfx::RefPtr<gfx::LabelBMFont> label(
        gfx::LabelBMFont::create(_fnMakeString("%d", static_cast<int>(std::abs(value))), kDamageFont));
    if (label == nullptr) {
        return;
    }
    const bool heal = value < 1.0f;
    label->setPosition(0.0f, heightOf(avata) * 0.5f);
    label->setColor(heal ? kHealGreen : gfx::Color3B::BLACK);
    label->setScale(2.0f);
    label->setOpacity(255);
    avata->addChild(label.get());
    gfx::FiniteTimeAction* move = nullptr;
    if (heal) {
        move = gfx::MoveBy::create(1.0f, gfx::Point(0.0f, 40.0f));
    } else {
        // Hits alternate between left and right, so two labels in quick succession do not cover
        // each other.
        const float side = nextJumpLeft ? -1.0f : 1.0f;
        nextJumpLeft = !nextJumpLeft;
        // For a non-negative draw the remainder is 0 to 9, so the label jumps 20 to 29 across and
        // 30 to 39 high.
        const float across = 20.0f + static_cast<float>(InternalDataPool::drawRandom() % 10);
        const float height = 30.0f + static_cast<float>(InternalDataPool::drawRandom() % 10);
        move = gfx::JumpBy::create(1.0f, gfx::Point(side * across, 0.0f), height, 1);
    }
    // The move lasts one second and its callback removes the label, so the two-second fade is cut
    // off at about half opacity.
    label->runAction(gfx::Sequence::create({move, gfx::CallFunc::create(this, &CP_MatchControl::reciverDemageLabelEnd)}));
    label->runAction(gfx::FadeOut::create(2.0f));
    label->runAction(gfx::TintTo::create(1.0f, heal ? kHealBlue : kHitRed));
    label->runAction(gfx::ScaleTo::create(1.0f, 2.5f));
    // Kept in a list so that labels still in the air can be stopped and removed when the control
    // enters again or is destroyed.
    demageLabels.push_back(label);
}

void CP_MatchControl::reciverDemageLabelEnd(gfx::Node* label)
{
    gfx::RefPtr<gfx::Node> keep(label);   // the list may hold the last reference
    label->stopAllActions();
    label->removeFromParent();
    std::erase_if(demageLabels, [label](const gfx::RefPtr<gfx::LabelBMFont>& held) { return held.get() == label; });
}

// A relative move that undoes requestDownHp. The two have to alternate: setMatchResource lowers
// the bars, startFight raises them, and the end of a phase lowers them again. Two in the same
// direction would shift them by twice their height.
void CP_MatchControl::requestUpHp()
{
    for (gfx::Node* node : {static_cast<gfx::Node*>(myHpBar.get()), static_cast<gfx::Node*>(otherHpBar.get()),
                            menuItem.get()}) {
        if (node != nullptr) {
            node->runAction(gfx::MoveBy::create(0.1f, gfx::Point(0.0f, barHeight)));
        }
    }
}

void CP_MatchControl::requestDownHp()
{
    for (gfx::Node* node : {static_cast<gfx::Node*>(myHpBar.get()), static_cast<gfx::Node*>(otherHpBar.get()),
                            menuItem.get()}) {
        if (node != nullptr) {
            node->runAction(gfx::MoveBy::create(0.1f, gfx::Point(0.0f, -barHeight)));
        }
    }
}

// --- Effects -----------------------------------------------------------------------------------

void CP_MatchControl::requestScreenShake()
{
    if (shakeNode == nullptr) {
        return;
    }
    // A shake that starts during another starts from where the first one began, so the stage
    // never wanders.
    if (!shakeHome) {
        shakeHome = shakeNode->getPosition();
    }
    // The old shake is stopped together with its end callback, which would otherwise clear
    // shakeHome while the new shake still needs it.
    shakeNode->stopAllActions();
    shakeNode->setPosition(*shakeHome);
    const gfx::Point home = *shakeHome;
    const gfx::Point up = home + gfx::Point(0.0f, 5.0f);
    const gfx::Point down = home - gfx::Point(0.0f, 5.0f);
    // Five moves of 0.05 s take 0.25 s, and the repeat makes 0.5 s. The last move ends at home, so
    // the stage finishes where it began.
    auto* once = gfx::Sequence::create({gfx::MoveTo::create(0.05f, up), gfx::MoveTo::create(0.05f, down),
                                        gfx::MoveTo::create(0.05f, up), gfx::MoveTo::create(0.05f, down),
                                        gfx::MoveTo::create(0.05f, home)});
    shakeNode->runAction(gfx::Sequence::create(
        {gfx::Repeat::create(once, 2), gfx::CallFunc::create(this, &CP_MatchControl::reciverScreenShakeEnd)}));
}

void CP_MatchControl::reciverScreenShakeEnd(gfx::Node*)
{
    // Forgotten once the stage is at rest, so the next shake reads the position afresh if the
    // stage has moved since.
    shakeHome.reset();
}

void CP_MatchControl::requestScreenBlooding()
{
    if (bloodFlash == nullptr) {
        return;
    }
    bloodFlash->stopAllActions();
    bloodFlash->setOpacity(255);
    bloodFlash->setVisible(true);
    // Fades out, in and out again in 0.2 + 0.15 + 0.15 = 0.5 s. The sprite is hidden before its
    // opacity returns to 255, so the reset is not seen.
    bloodFlash->runAction(gfx::Sequence::create({gfx::FadeOut::create(0.2f), gfx::FadeIn::create(0.15f),
                                                 gfx::FadeOut::create(0.15f), gfx::Hide::create(),
                                                 gfx::FadeTo::create(0.0f, 255)}));
}

void CP_MatchControl::requestFouse(bool mine)
{
    // The flag set for the pose also makes updateCommandSource advance this avatar outside a
    // fight; without it the "win" animation would stand still and its callback would not see an
    // end.
    AvataEntity* avata = mine ? myAvata.get() : otherAvata.get();
    if (avata == nullptr) {
        return;
    }
    (mine ? myFouse : otherFouse) = true;
    avata->setCurrentAnimation("win", RegistryGfxCallFunctor::createFunctor(
                                          this, this, nullptr,
                                          mine ? &CP_MatchControl::reciverMyFouse : &CP_MatchControl::reciverOtherFouse));
}

void CP_MatchControl::reciverMyFouse(void*, void*)
{
    AnimationEntity* playing = myAvata != nullptr ? myAvata->getCurrentAnimation() : nullptr;
    // The callback acts only when the animation now playing has finished; until then the pose and
    // its flag remain.
    if (!myFouse || playing == nullptr || !playing->isFinished()) {
        return;
    }
    myFouse = false;
    myAvata->setCurrentAnimation(CP_CharacterControl::kAnimationIdle, nullptr);
}

void CP_MatchControl::reciverOtherFouse(void*, void*)
{
    AnimationEntity* playing = otherAvata != nullptr ? otherAvata->getCurrentAnimation() : nullptr;
    // Checked separately from the player's side, because both poses may run at the same time with
    // different lengths.
    if (!otherFouse || playing == nullptr || !playing->isFinished()) {
        return;
    }
    otherFouse = false;
    otherAvata->setCurrentAnimation(CP_CharacterControl::kAnimationIdle, nullptr);
}

void CP_MatchControl::startCounterEffect()
{
    // Without the flash the turn is taken at once. The step is already Taking, so nothing else
    // would move it on.
    if (counterFlash == nullptr || myAvata == nullptr || myAvata->getParent() == nullptr) {
        requestTurnInfo();
        return;
    }
    resetNode(counterFlash.get());
    counterFlash->removeFromParent(false);
    counterFlash->setPosition(myAvata->getPosition() + gfx::Point(0.0f, heightOf(myAvata.get()) * 0.5f));
    myAvata->getParent()->addChild(counterFlash.get());
    counterFlash->setVisible(true);
    // A wait of 0.2 s is followed by fade and stretch together; the stretch is the longer at 0.5
    // s, so the turn is taken after 0.7 s.
    counterFlash->runAction(gfx::Sequence::create(
        {gfx::DelayTime::create(0.2f),
         gfx::Spawn::create({gfx::FadeOut::create(0.3f), gfx::ScaleTo::create(0.5f, 4.5f, 1.0f)}),
         gfx::CallFunc::create(this, &CP_MatchControl::finishCounterEffect)}));
    SI_SoundEffect::playSound(kSoundCounter, 0.2f, true);
}

void CP_MatchControl::finishCounterEffect(gfx::Node*)
{
    if (counterFlash != nullptr) {
        counterFlash->removeFromParent(false);
        // Undoes the fade and the stretch, so the flash is ready for another counter in this
        // battle.
        resetNode(counterFlash.get());
    }
    requestTurnInfo();
}

void CP_MatchControl::startCrushEffect(gfx::Node* block)
{
    // Both clashing blocks call this at the same moment. The first puts crush1 on itself, and the
    // second sees that it has a parent and returns, so one clash shows one effect and plays one
    // sound.
    if (crush1 == nullptr || crush2 == nullptr || crush1->getParent() != nullptr) {
        return;
    }
    const gfx::Point place(block->getContentSize().width * 0.5f, -50.0f);
    for (Entity* crush : {crush1.get(), crush2.get()}) {
        resetNode(crush);
        crush->setPosition(place);
    }
    // Kept transparent for the first 0.25 s, then shown at once, in time with the sound that is
    // delayed by the same amount.
    crush1->setOpacity(0);
    block->addChild(crush1.get());
    crush1->runAction(gfx::Sequence::create({gfx::DelayTime::create(0.25f), gfx::FadeTo::create(0.0f, 255),
                                             gfx::ScaleTo::create(0.2f, 1.5f),
                                             gfx::CallFunc::create(this, &CP_MatchControl::reciverCrushStep)}));
    SI_SoundEffect::playSound(kSoundClash, 0.25f, true);
}

void CP_MatchControl::reciverCrushStep(gfx::Node* first)
{
    // The block is read before the first effect is detached, since it is known here only as that
    // effect's parent.
    gfx::Node* block = first->getParent();
    first->removeFromParent(false);
    if (block == nullptr) {
        return;
    }
    block->addChild(crush2.get());
    crush2->runAction(gfx::Sequence::create(
        {gfx::Spawn::create({gfx::ScaleTo::create(0.2f, 1.7f), gfx::FadeOut::create(0.3f)}),
         gfx::CallFunc::create(this, &CP_MatchControl::reciverCrushEnd)}));
}

void CP_MatchControl::reciverCrushEnd(gfx::Node* second)
{
    second->removeFromParent(false);
    // Restores size and opacity of both effects, and with crush1 free of a parent the next preview
    // can use them again.
    for (Entity* crush : {crush1.get(), crush2.get()}) {
        if (crush != nullptr) {
            resetNode(crush);
        }
    }
}

// --- The frame ---------------------------------------------------------------------------------

int CP_MatchControl::updateCommandSource(float dt)
{
    // The refill is driven from here and not by an action, so it moves on only while this control
    // is updated.
    if (refillRunning) {
        runHP(dt);
    }
    // The fighters stand on the battle screen's stage, which no layer updates: their animations
    // move here, both while the fight runs, otherwise only a side's "win" pose.
    const bool fighting = battleActive && myAvata != nullptr && otherAvata != nullptr;
    for (auto [avata, posing] : {std::pair{myAvata.get(), myFouse}, std::pair{otherAvata.get(), otherFouse}}) {
        if (avata != nullptr && (fighting || posing)) {
            avata->update(dt);
        }
    }
    return 0;
}

} // namespace qv
