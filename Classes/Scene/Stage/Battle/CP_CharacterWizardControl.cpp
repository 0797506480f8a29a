/*
 * Runs the Wizard's skill from launch to payoff. An arriving skill that lands sends a drain
 * request to the opponent's bar; the answer puts the blocks in takenBlocks and detaches them, and
 * pooled stars fly across that bar. flyingStars links the two halves: each launch raises it, each
 * arrival lowers it, and at zero the blocks go in a second message to the Wizard's own bar. The
 * star pool has to be requested on entering, before any drain can use it.
 */
#include "Scene/Stage/Battle/CP_CharacterWizardControl.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"
#include "Scene/Stage/Battle/WizardSkill.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"

namespace qv {

namespace {

// For k = 3 the scale is 0.75 and the wait 0.025 s, so the largest star leaves first; k = 0 waits
// the full 0.1 s and arrives last, 0.25 s after the launch.
constexpr float kScaleStep = 0.25f;     // star k starts at scale k x 0.25
constexpr float kDelayUnit = 0.1f;      // and waits (1 - k x 0.25) x 0.1 s
constexpr float kFlightSeconds = 0.15f;
constexpr float kTurnSeconds = 0.1f;
constexpr float kTurnDegrees = 1080.0f;

} // namespace

CP_CharacterWizardControl::CP_CharacterWizardControl(AvataEntity* myAvata, AvataEntity* otherAvata,
                                                     const AvataDataInfoCopy& myData,
                                                     const AvataDataInfoCopy& otherData)
    : CP_CharacterControl(myAvata, otherAvata, myData, otherData), starPool(kStarPicture)
{
}

void CP_CharacterWizardControl::requestSkill()
{
    launchBehavior(WizardSkill::create(otherAvata, this, skillMain.get(), magicSuccess.get(), direction), 0.0f);
}

void CP_CharacterWizardControl::reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other)
{
    CP_CharacterControl::reciverMyBehavior(behavior, other);
    // Both tests are needed: an ordinary attack also arrives here, and a skill that does not land
    // must leave the opponent's bar alone.
    if (myBlockType == kBlockSkill && lands) {
        requestDrainStep1();
    }
}

void CP_CharacterWizardControl::enterCommandSource()
{
    CP_CharacterControl::enterCommandSource();
    // Entering again with a pool that already has stars must not request another 200.
    if (starPool.getCreatedCount() == 0) {
        requestSlotPictures(this, {{kStarPicture, kStarPoolSize}}, &CP_CharacterWizardControl::reciverStars);
    }
}

void CP_CharacterWizardControl::reciverStars(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < kStarPoolSize; ++key) {
        // A key without a result is skipped, so the pool may start with fewer stars than were
        // requested.
        if (Entity* star = batch->takeResult(key)) {
            star->setVisible(false);
            star->setZOrder(kStarDepth);
            starPool.addEntity(star);
        }
    }
}

void CP_CharacterWizardControl::exitCommandSource()
{
    CP_CharacterControl::exitCommandSource();
    SlotEntityPool::releaseAll({&starPool}, getRegisterID());
}

void CP_CharacterWizardControl::destroyCommand()
{
    takenBlocks.clear();
    CP_CharacterControl::destroyCommand();
}

// The message's two bar kinds are fixed to the screen sides: kMyBarKind is the left fighter's bar.
// A Wizard on the right therefore swaps them.
int CP_CharacterWizardControl::myBarKind() const
{
    return isLeft() ? SI_MagicDrainInfo::kMyBarKind : SI_MagicDrainInfo::kOtherBarKind;
}

int CP_CharacterWizardControl::otherBarKind() const
{
    return isLeft() ? SI_MagicDrainInfo::kOtherBarKind : SI_MagicDrainInfo::kMyBarKind;
}

void CP_CharacterWizardControl::requestDrainStep1()
{
    auto* drain = new SI_MagicDrainInfo(getRegisterID(), otherBarKind());
    postRequest(GameCommandPool::getPointer(), this, drain, {}, &CP_CharacterWizardControl::reciverDrain);
}

void CP_CharacterWizardControl::reciverDrain(void*, void* message)
{
    auto* drain = messageCast<SI_MagicDrainInfo>(message);
    for (Entity* block : drain->taken) {
        takenBlocks.addEntity(block);
        // The parent is read before the block is detached, because afterwards the block no longer
        // leads to its bar. The block keeps its position, which flyStars uses as the starting
        // point.
        const gfx::RefPtr<gfx::Node> bar(block->getParent());
        block->setVisible(false);
        block->removeFromParent(false);
        if (bar) {
            flyStars(block, bar.get());
        }
    }
    // Nothing drained, or nowhere to show it: the blocks go over at once.
    if (flyingStars == 0) {
        requestDrainStep2();
    }
}

void CP_CharacterWizardControl::flyStars(Entity* block, gfx::Node* bar)
{
    for (int k = 0; k < kStarsPerBlock; ++k) {
        Entity* star = starPool.pop();
        star->setAnchorPoint(gfx::Point(0.5f, 0.5f));
        star->setPosition(block->getPosition());
        star->setScale(kScaleStep * static_cast<float>(k));
        star->setRotation(0.0f);
        star->setVisible(true);
        bar->addChild(star, kStarDepth);
        const gfx::Size size = star->getContentSize();
        // A left Wizard drains the right-hand bar, so the stars head for its left end; a right
        // Wizard's stars head for the bar's full width.
        const gfx::Point end(isLeft() ? size.width * 0.5f : bar->getContentSize().width, size.height * 0.5f);
        // Counted one by one: three blocks launch 12 stars, and only the twelfth arrival brings
        // the count back to zero.
        ++flyingStars;
        star->runAction(gfx::Sequence::create(
            {gfx::DelayTime::create((1.0f - kScaleStep * static_cast<float>(k)) * kDelayUnit),
             gfx::Spawn::create({gfx::MoveTo::create(kFlightSeconds, end), gfx::RotateTo::create(kTurnSeconds, kTurnDegrees)}),
             gfx::CallFunc::create(this, &CP_CharacterWizardControl::reciverStar)}));
    }
}

void CP_CharacterWizardControl::reciverStar(gfx::Node* node)
{
    auto* star = static_cast<Entity*>(node);
    star->setVisible(false);
    // The star goes back before the test below, since isAllBack() has to include it.
    starPool.push(star);
    --flyingStars;
    if (flyingStars == 0 && starPool.isAllBack()) {
        requestDrainStep2();
    }
}

void CP_CharacterWizardControl::requestDrainStep2()
{
    // An empty drain also ends up here, through reciverDrain, and must not send the bar an empty
    // push.
    if (takenBlocks.size() == 0) {
        return;
    }
    auto* push = new SI_MagicDrainInfo(getRegisterID(), myBarKind());
    push->push = true;
    push->taken.takeAll(takenBlocks);
    GameCommandPool::sendSubjectInfo(push);
}

} // namespace qv
