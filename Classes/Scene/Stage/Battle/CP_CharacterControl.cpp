/*
 * Plays one fighter's part in each turn. An action command fixes whether the block lands and
 * launches a behavior, which is announced to the command pool; the outcome comes back through the
 * behavior callbacks, which play hits, send damage and finally report to the match control that
 * this side is finished. The block type, action codes, landing flag and animation name last for
 * one turn and are cleared before the next action. The effect animations are requested on entering
 * the pool and kept until exit.
 */
#include "Scene/Stage/Battle/CP_CharacterControl.h"

#include "Data/Records/FXAnimationInfo.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"
#include "Scene/Stage/Battle/AttackBehavior.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/DefenceBehavior.h"
#include "Scene/Stage/Battle/MagicBehavior.h"
#include "Scene/Stage/Battle/SI_CharacterAction.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Battle/SI_FXActionInfo.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace qv {

namespace {

// Effects whose pictures are light: drawn by adding their colour to what lies beneath.
constexpr std::array kAdditiveEffects{"fx_attack", "fx_magic_attack", "skill_critical", "skill_vialpoint",
                                      "fx_guard", "fx_counter", "skill_barrier"};

bool contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// Matches by substring, because a source name is the character's name, a slash and the picture
// file, so the effect word stands somewhere inside it.
bool isAdditive(const std::string& name)
{
    for (const char* word : kAdditiveEffects) {
        if (contains(name, word)) {
            return true;
        }
    }
    return false;
}

// A character without a skill entry gets TYPE_NONE, so its skill does not count as one that passes
// defences.
int skillPassType(const AvataDataInfoCopy& data)
{
    const FXAnimationInfo* skill = data.effects.getData("skill");
    return skill != nullptr ? skill->passType : FXAnimationInfo::TYPE_NONE;
}

// One animation source from an fx entry's frames, centred on its anchor.
AnimationEntityInfoSource* makeSource(const std::string& name, const VectorWrap<FrameDataInfo>& frames)
{
    auto* source = new AnimationEntityInfoSource();
    source->name = name;
    for (const FrameDataInfo* frameData : frames) {
        auto* frame = new EntityFrameInfo();
        frame->duration = frameData->time;
        auto* picture = new EntityInfo();
        picture->resourceName = frameData->file;
        frame->insertData(picture);
        source->frames.insertData(frame);
    }
    return source;
}

// Takes an effect animation off whatever shows it and drops the control's reference.
void letGo(gfx::RefPtr<AnimationEntity>& entity)
{
    if (entity == nullptr) {
        return;
    }
    entity->allStopGfxAction();
    entity->removeFromParent(false);
    entity.reset();
}

} // namespace

CP_CharacterControl::CP_CharacterControl(AvataEntity* myAvata, AvataEntity* otherAvata,
                                         const AvataDataInfoCopy& myData, const AvataDataInfoCopy& otherData)
    : GameCommandProcess(kKind, kFlagNone, 6), myAvata(myAvata), otherAvata(otherAvata),
      myData(static_cast<const AvataDataInfo&>(myData)), otherData(static_cast<const AvataDataInfo&>(otherData))
{
}

CP_CharacterControl::~CP_CharacterControl()
{
    destroyCommand();
}

// Behaviors receive this direction: the left fighter acts towards positive x (1, 0), the right one
// towards negative x (-1, 0).
void CP_CharacterControl::initCommand(bool leftSide)
{
    direction = gfx::Point(leftSide ? 1.0f : -1.0f, 0.0f);
}

// The same cleanup runs at exit and again on destruction. The second pass finds no behavior and
// only null effects, which dropBehavior and letGo skip.
void CP_CharacterControl::destroyCommand()
{
    clearTurn();
    releaseEffects();
}

void CP_CharacterControl::enterCommandSource()
{
    requestFXAni();
}

void CP_CharacterControl::exitCommandSource()
{
    clearTurn();
    releaseEffects();
}

int CP_CharacterControl::updateCommandSource(float)
{
    return 0;
}

void CP_CharacterControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind == SI_CommandProcess::kKind) {
        processCommand(messageCast<SI_CommandProcess>(info));
    }
}

void CP_CharacterControl::processCommand(SI_CommandProcess* command)
{
    switch (command->code) {
    case SI_CharacterAction::kCode: {
        const auto& action = messageCast<SI_CharacterAction>(*command);
        takeAction(action.myBlockType, action.otherBlockType, action.myActionCode, action.otherActionCode);
        break;
    }
    // Next turn and reset both clear the turn and differ only in the hook that follows. A subclass
    // with state of its own, such as the Archer's arrow counter, clears it there.
    case kCodeNextTurn:
        clearTurn();
        nextTurnStep();
        break;
    case kCodeReset:
        clearTurn();
        resetStep();
        break;
    case kCodeSkillCheck:
        sendSkillFinish();
        break;
    case SI_CheatBlockCheck::kCode:
        answerCheatBlockCheck(messageCast<SI_CheatBlockCheck>(command));
        break;
    default:
        break;
    }
}

// The type is the block that was played, the code is what it counts as in the exchange: a skill
// block can carry the attack code. Landing is settled before the launch because a request may read
// it, as the Archer does for its arrow count. A type outside the four cases launches nothing, and
// its finish has to come from the opponent's behavior.
void CP_CharacterControl::takeAction(int myType, int otherType, int myCode, int otherCode)
{
    clearTurn();
    requestActionCheck(myCode, otherCode, myType, otherType);
    myActionCode = myCode;
    myBlockType = myType;
    otherActionCode = otherCode;
    switch (myType) {
    case kBlockAttack:
        requestAttack();
        break;
    case kBlockMagic:
        requestMagic();
        break;
    case kBlockDefence:
        requestDefence();
        break;
    case kBlockSkill:
        requestSkill();
        break;
    default:
        break;
    }
}

void CP_CharacterControl::clearTurn()
{
    // An empty name lets the next setAnimation through; a name other than idle would make it
    // refuse.
    currentAnimationName.clear();
    myActionCode = 0;
    otherActionCode = 0;
    myBlockType = 0;
    lands = false;
    dropBehavior();
}

void CP_CharacterControl::dropBehavior()
{
    // The collision control may still hold the behavior; retired, it is never updated again and
    // ends when its last holder lets go.
    if (gfx::RefPtr<Behavior> behavior = std::exchange(currentBehavior, nullptr)) {
        behavior->retire();
    }
}

// Decides one side of the exchange, so both sides can land at once: attack against attack lands
// for both. Magic loses only to an attack, and a defence lands only against one. For a skill with
// the attack code that passes defences, played against a defence, the attacker gets true and the
// defender false. Any other code, such as an empty action, never lands.
bool CP_CharacterControl::actionLands(int myCode, int otherCode, int myType, int otherType, int myPassType,
                                      int otherPassType)
{
    switch (myCode) {
    case kBlockAttack:
        // A defence stops an attack, unless a skill that passes defences pierces it.
        return otherCode != kBlockDefence || (myType == kBlockSkill && myPassType == FXAnimationInfo::TYPE_DEFENCE);
    case kBlockMagic:
        return otherCode != kBlockAttack;
    case kBlockDefence:
        return otherCode == kBlockAttack &&
               !(otherType == kBlockSkill && otherPassType == FXAnimationInfo::TYPE_DEFENCE);
    default:
        return false;
    }
}

void CP_CharacterControl::requestActionCheck(int myCode, int otherCode, int myType, int otherType)
{
    lands = actionLands(myCode, otherCode, myType, otherType, skillPassType(myData), skillPassType(otherData));
}

// Goes by the block type and not the action code, so a skill that counts as an attack deals the
// skill damage. Defence and empty blocks are worth 0.
float CP_CharacterControl::getCurrentDemage() const
{
    switch (myBlockType) {
    case kBlockAttack:
        return static_cast<float>(myData.demage.physical);
    case kBlockMagic:
        return static_cast<float>(myData.demage.magic);
    case kBlockSkill:
        return static_cast<float>(myData.demage.skill);
    default:
        return 0.0f;
    }
}

void CP_CharacterControl::launchBehavior(Behavior* behavior, float demage)
{
    // The previous behavior is retired before its field is overwritten. Otherwise it would stay
    // active for as long as the collision control holds it.
    dropBehavior();
    currentBehavior.reset(behavior);
    registerFlight(behavior);
    behavior->start();
    behavior->demage = demage;
    behavior->setEffectCaller(makeEffectCaller(behavior));
}

// Announces the behavior together with the avatar that launched it. It is separate from
// launchBehavior because the Archer repeats it for each further arrow without making a new
// behavior.
void CP_CharacterControl::registerFlight(Behavior* behavior) const
{
    auto* flight = new SI_FXActionInfo(getRegisterID());
    flight->avata = myAvata;
    flight->behavior.reset(behavior);
    GameCommandPool::sendSubjectInfo(flight);
}

RegistryExcute* CP_CharacterControl::makeEffectCaller(Behavior* behavior)
{
    return RegistryGfxCallFunctor::createFunctor(this, this, behavior, &CP_CharacterControl::reciverActionEffect);
}

// The effect becomes a sibling of the avatar and is placed in the same parent's coordinates: an
// avatar at (75, 5) with dx 10 and rise 20 puts it at (85, 25). An avatar that is not in the scene
// shows nothing.
void CP_CharacterControl::showEffect(AnimationEntity* effect, AvataEntity* avata, float dx, float rise, bool flip,
                                     bool once)
{
    if (effect == nullptr || avata == nullptr || avata->getParent() == nullptr) {
        return;
    }
    // A node can have only one parent, so an effect that is still showing is detached before it is
    // added again.
    hideEffect(effect);
    const gfx::Point at = avata->getPosition();
    effect->setPosition(gfx::Point(at.x + dx, at.y + rise));
    effect->setFlipX(flip);
    effect->setVisible(true);
    effect->frameInit();
    effect->setOnce(once);
    // Only a one-shot effect removes itself at its end. A looping one has its old callback cleared
    // and stays until hideEffect is called.
    effect->setLoopCallback(
        once ? RegistryGfxCallFunctor::createFunctor(this, this, effect, &CP_CharacterControl::reciverEffectEnd)
             : nullptr);
    avata->getParent()->addChild(effect);
}

void CP_CharacterControl::hideEffect(AnimationEntity* effect)
{
    if (effect != nullptr && effect->getParent() != nullptr) {
        // This reference keeps the effect alive while its parent lets go of it.
        const gfx::RefPtr<gfx::Node> keep(effect);
        effect->allStopGfxAction();
        effect->removeFromParent(false);
    }
}

// An effect moves on only while it is attached, so a hidden one keeps its frame until showEffect
// restarts it.
void CP_CharacterControl::advanceEffect(AnimationEntity* effect, float dt)
{
    if (effect != nullptr && effect->getParent() != nullptr) {
        effect->update(dt);
    }
}

// The absolute value makes the result independent of which edge is the upper one: 10 and 90 give
// 80 either way round.
float CP_CharacterControl::heightOf(AvataEntity* avata)
{
    const CollisionArea area = avata->getDrawArea();
    return static_cast<float>(std::abs(area.y2 - area.y1));
}

void CP_CharacterControl::reciverEffectEnd(void*, void* effect)
{
    // Taken away after the loop's frame callbacks: the entity lives on with this control.
    hideEffect(static_cast<AnimationEntity*>(effect));
}

void CP_CharacterControl::requestAttack()
{
    launchBehavior(
        AttackBehavior::create(otherAvata, this, attackMain.get(), attackSuccess.get(), attackDefence.get(), direction),
        getCurrentDemage());
}

// Magic is given no defence effect; by the rules in actionLands a defence does not stop it.
void CP_CharacterControl::requestMagic()
{
    launchBehavior(MagicBehavior::create(otherAvata, this, magicMain.get(), magicSuccess.get(), direction),
                   getCurrentDemage());
}

void CP_CharacterControl::requestDefence()
{
    launchBehavior(DefenceBehavior::create(otherAvata, this, defenceSuccess.get(), direction), 0.0f);
}

// A defence is left out here, since its behavior is finished in reciverOtherBehavior when an
// attack runs into it.
void CP_CharacterControl::reciverMyBehavior(Behavior* behavior, CP_CharacterControl*)
{
    if (myBlockType == kBlockAttack || myBlockType == kBlockMagic || myBlockType == kBlockSkill) {
        behavior->finish();
    }
}

// Handles the opponent's behavior from the receiving side. The steps are separate tests, not
// alternatives: one attack can shake the screen, hurt this character and meet its defence in the
// same call.
void CP_CharacterControl::reciverOtherBehavior(Behavior* behavior, CP_CharacterControl* attacker)
{
    const int attackerCode = attacker->getMyActionCode();
    const bool attackerLands = attacker->isLands();
    // With no block of its own this side launched nothing that could report back, and a defence
    // does not strike it, so the finish is sent from here.
    if ((myBlockType == kBlockNone || myBlockType > kBlockSkill) && attackerCode == kBlockDefence) {
        sendActionFinish();
    }
    if (attackerCode == kBlockAttack && attackerLands) {
        sendCode(kCodeScreenShake, kMatchControlKind);
    }
    if (attackerLands && behavior->demage >= 0.0f) {
        // The red flash belongs to the left fighter alone; hits on the right one cause none.
        if ((attackerCode == kBlockAttack || attackerCode == kBlockMagic) && isLeft()) {
            sendCode(kCodeScreenBlood, kMatchControlKind);
        }
        hitAnimation();
        sendDemage(myAvata, otherAvata, takenDemage(behavior->demage), attackerCode, attacker->getMyBlockType());
    } else if (!lands && attackerLands && behavior->demage <= 0.0f) {
        sendActionFinish();
    }
    if (myActionCode == kBlockDefence && attackerCode == kBlockAttack) {
        // The counter: my defence shows its outcome, the attacker is thrown back and loses a block.
        if (currentBehavior) {
            currentBehavior->launched = true;
            currentBehavior->finish();
        }
        if (counterHitsAttacker()) {
            attacker->hitAnimation();
        }
        // The code goes to the bar of the attacker, who loses the block: a counter from the left
        // reaches the opponent's bar, one from the right the player's.
        if (isLeft()) {
            sendCode(kCodeDefenceBreakFromLeft, kOtherBarKind);
        } else {
            sendCode(kCodeDefenceBreakFromRight, kMyBarKind);
        }
    }
}

void CP_CharacterControl::hitAnimation()
{
    // A fighter whose action failed gives up its current animation, so the hit can start. One
    // whose action landed keeps it, and setAnimation then refuses the hit unless the character is
    // idle.
    if (!lands) {
        currentAnimationName = kAnimationIdle;
    }
    if (myAvata == nullptr || myAvata->getAnimation(kAnimationHit) == nullptr) {
        // A character without a hit animation has nothing to wait for.
        if (!lands) {
            sendActionFinish();
        }
        return;
    }
    setAnimation(kAnimationHit,
                 RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_CharacterControl::reciverHitFrame));
}

void CP_CharacterControl::reciverHitFrame(void*, void*)
{
    AnimationEntity* playing = myAvata->getCurrentAnimation();
    // The callback can arrive before the hit is over or after another animation has taken its
    // place; both are ignored, so the finish waits for the hit's last frame.
    if (currentAnimationName != kAnimationHit || playing == nullptr || !playing->isFinished()) {
        return;
    }
    if (!lands) {
        sendActionFinish();
    }
    requestIdle();
}

void CP_CharacterControl::requestIdle()
{
    // The finished hit's name has to go first, or setAnimation would still see it as running and
    // refuse the idle animation.
    currentAnimationName.clear();
    setAnimation(kAnimationIdle, nullptr);
}

// Takes ownership of the callback in every case: it is handed to the avatar when the animation
// starts, and deleted when the request is refused or there is no avatar. A named animation other
// than idle blocks later requests until the name is cleared or set back to idle.
void CP_CharacterControl::setAnimation(const std::string& name, RegistryExcute* callback)
{
    std::unique_ptr<RegistryExcute> given(callback);
    if (!currentAnimationName.empty() && currentAnimationName != kAnimationIdle) {
        return;
    }
    currentAnimationName = name;
    if (myAvata != nullptr) {
        myAvata->setCurrentAnimation(name, given.release());
    }
}

// Reports the finish for actions that end with their own effect. A stopped attack or magic is left
// out because the hit it takes reports for it. A defence finishes here against nothing, another
// defence or an attack it stopped; against magic it does not land, and the hit reports instead.
void CP_CharacterControl::reciverActionEffect(void*, void*)
{
    bool finished = false;
    if (myActionCode == kBlockAttack || myActionCode == kBlockMagic) {
        finished = lands;
    } else if (myActionCode == kBlockDefence) {
        finished = otherActionCode == kBlockNone || otherActionCode == kBlockDefence ||
                   (otherActionCode == kBlockAttack && lands);
    }
    if (finished) {
        sendActionFinish();
    }
}

void CP_CharacterControl::sendActionFinish()
{
    sendCode(isLeft() ? kCodeLeftActionFinish : kCodeRightActionFinish, kMatchControlKind);
}

void CP_CharacterControl::sendSkillFinish()
{
    sendCode(isLeft() ? kCodeLeftSkillFinish : kCodeRightSkillFinish, kMatchControlKind);
}

void CP_CharacterControl::sendCode(int code, int commandKind) const
{
    auto* message = new SI_CommandProcess(code, getRegisterID());
    message->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(message);
}

void CP_CharacterControl::sendDemage(AvataEntity* hit, AvataEntity* by, float demage, int actionCode,
                                     int blockType) const
{
    auto* message = new SI_SendDemage(getRegisterID());
    message->avata = hit;
    message->otherAvata = by;
    message->demage = demage;
    message->actionCode = actionCode;
    message->blockType = blockType;
    GameCommandPool::sendSubjectInfo(message);
}

// Role 0 is the main effect, 1 the success and 2 the defence one, so "skill" with role 1 gives
// skillSuccess. The words are tried in order, and an entry name containing both "attack" and
// "magic" counts as attack. The result is null for an unknown name and for the third role of a
// defence, which has no field.
gfx::RefPtr<AnimationEntity>* CP_CharacterControl::effectField(const std::string& entryName, int role)
{
    std::array<gfx::RefPtr<AnimationEntity>*, 3> set{};
    if (contains(entryName, "attack")) {
        set = {&attackMain, &attackSuccess, &attackDefence};
    } else if (contains(entryName, "magic")) {
        set = {&magicMain, &magicSuccess, &magicDefence};
    } else if (contains(entryName, "defence")) {
        set = {&defenceMain, &defenceSuccess, nullptr};
    } else if (contains(entryName, "skill")) {
        set = {&skillMain, &skillSuccess, &skillDefence};
    }
    return set[role];
}

// Sends one loading request per effect entry, with up to three animations in it. Roles without
// frames or without a field are left out.
void CP_CharacterControl::requestFXAni()
{
    for (const auto& [entryName, effect] : myData.effects) {
        const std::array<const VectorWrap<FrameDataInfo>*, 3> roles{&effect->frames, &effect->successFrames,
                                                                    &effect->defenceFrames};
        auto* batch = new SI_AnimationEntityLoaderContain(getRegisterID());
        for (int role = 0; role < static_cast<int>(roles.size()); ++role) {
            const VectorWrap<FrameDataInfo>& frames = *roles[role];
            gfx::RefPtr<AnimationEntity>* field = effectField(entryName, role);
            if (frames.empty() || field == nullptr) {
                continue;
            }
            // Named after the character and the first picture: unique per character, and the
            // picture's name tells how the effect is drawn.
            const std::string name = myData.name + "/" + frames.getData(0)->file;
            // Remembers where the animation belongs before the request is posted, because the
            // answer is matched to its field by this name alone.
            fxFields[name] = field;
            batch->addEntityInfo(makeSource(name, frames));
        }
        // A batch that is never posted still belongs to this method, so it is deleted here.
        if (batch->getSourceCount() == 0) {
            delete batch;
            continue;
        }
        postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kAnimationEntityObserve},
                    &CP_CharacterControl::reciverFXAni);
    }
}

void CP_CharacterControl::reciverFXAni(void*, void* message)
{
    auto* batch = messageCast<SI_AnimationEntityLoaderContain>(message);
    for (const auto& [key, source] : batch->sources) {
        Entity* entity = batch->takeResult(key);
        const auto field = fxFields.find(source->name);
        if (entity == nullptr || entity->getEntityType() != kEntityTypeAnimation || field == fxFields.end()) {
            continue;
        }
        auto* animation = static_cast<AnimationEntity*>(entity);
        if (isAdditive(source->name)) {
            animation->setBlendFunc(gfx::BlendMode::Additive);
        }
        // An animation loaded earlier leaves the scene before its field is overwritten, or it
        // would stay on screen with nothing here to stop it.
        letGo(*field->second);
        field->second->reset(animation);
    }
}

// Every effect field must be listed here; one that is left out would stay attached after the
// control has left the pool. The name map goes too, since its entries point into this object.
void CP_CharacterControl::releaseEffects()
{
    for (gfx::RefPtr<AnimationEntity>* field : {&attackMain, &attackSuccess, &attackDefence, &magicMain,
                                                 &magicSuccess, &magicDefence, &defenceMain, &defenceSuccess,
                                                 &skillMain, &skillSuccess, &skillDefence}) {
        letGo(*field);
    }
    fxFields.clear();
}

} // namespace qv
