/*
 * Plays the victory sequence as a chain of callbacks, each step starting the next: the loaded
 * pictures lead to the fighters' poses, the end of the winner's pose to the banner, and the
 * banner's own actions to the flash, the petals and the finish. Flags make paying, loading,
 * showing the banner and finishing happen once, however often their callbacks come. The banner
 * carries the timers, so without it the scene ends early, while a missing flash or petal is only
 * skipped. On exit the pictures go back to the resource pool.
 */
#include "Scene/Stage/Battle/CP_SceneWin.h"

#include "Data/Messages/SI_AddGoldInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr const char* kBannerPicture = "youwin.png";
constexpr const char* kFlashPicture = "win_effect.png";
// One letter per colour, in step with kPollenColours: pollenPicture indexes this string, so a
// sixth colour needs a sixth letter here.
constexpr const char* kPollenColourLetters = "bgpry";
constexpr const char* kRewardText = "Reward : %d Gold";
constexpr const char* kFontFile = "font.fnt";
constexpr float kBannerScale = 2.0f;
constexpr float kBannerDropSeconds = 0.5f;
constexpr float kShakeStepSeconds = 0.05f;
// Each offset is measured from bannerPlace, not from the step before, so the closing {0, 0} brings
// the banner back exactly to its place.
constexpr gfx::Point kShakeOffsets[] = {{5, 5}, {-3, -5}, {-5, 3}, {3, -3}, {0, 0}};
constexpr float kFlashGrowSeconds = 0.3f;
constexpr float kFlashScale = 1.5f;
constexpr float kFlashFadeSeconds = 0.5f;
// Counted from the start of the flash. The shake takes 5 x 0.05 = 0.25 s from the same moment, so
// the petals burst out while the banner is still shaking.
constexpr float kPollenStartSeconds = 0.1f;
constexpr float kSpinSeconds = 3.0f;

// The batch's keys: the banner, the flash, then the petals.
constexpr int kBannerKey = 0;
constexpr int kFlashKey = 1;
constexpr int kFirstPollenKey = 2;

long draw()
{
    return InternalDataPool::drawRandom();
}

} // namespace

CP_SceneWin::CP_SceneWin(AvataEntity* me, AvataEntity* other, int reward)
    : GameCommandProcess(kKind, kFlagNone, 6), myAvata(me), otherAvata(other), reward(reward)
{
    // A virtual call from a constructor runs this class's version, so an override in a derived
    // class is not reached here; the same holds for destroySceneWin in the destructor.
    initSceneWin();
}

CP_SceneWin::~CP_SceneWin()
{
    destroySceneWin();
}

void CP_SceneWin::initSceneWin()
{
    paid = false;
    loaded = false;
    bannerShown = false;
    finished = false;
}

void CP_SceneWin::destroySceneWin()
{
    banner.reset();
    flash.reset();
    for (gfx::RefPtr<Entity>& petal : pollen) {
        petal.reset();
    }
}

std::string CP_SceneWin::pollenPicture(int index)
{
    // Integer division groups the petals by colour: indexes 0 to 24 give "pollen_b.png", 25 to 49
    // "pollen_g.png", and 124 / 25 = 4 gives "pollen_y.png". An index of kPollenCount or more
    // would read past the letters.
    return _fnMakeString("pollen_%c.png", kPollenColourLetters[index / kPollenPerColour]);
}

void CP_SceneWin::enterCommandSource()
{
    if (isOtherResultSceneShown(this)) {
        logDataError("battle: the result is shown already; a second win is not played");
        // Set directly instead of through finish(), which would announce a win; from here on
        // showBanner() and finish() do nothing.
        finished = true;
        SI_GameCommandProcess::removeGameCommand(this);
        return;
    }
    requestResource();
    // Made for any reward, so 0 reads "Reward : 0 Gold". It stays off the stage until showBanner()
    // places it.
    rewardLabel.reset(gfx::LabelBMFont::create(_fnMakeString(kRewardText, reward), kFontFile));
    payReward();
}

void CP_SceneWin::payReward()
{
    if (paid) {
        return;
    }
    // Set before the amount is looked at, so isPaid() means that this step has run, not that gold
    // was sent.
    paid = true;
    // A reward is never a spend, whatever the stage data says.
    if (reward <= 0) {
        return;
    }
    auto* gold = new SI_AddGoldInfo(getRegisterID());
    gold->gold = reward;
    gold->addObserveID(eInternalData_GameInfomation);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), gold);
}

void CP_SceneWin::requestResource()
{
    // The order of the calls fixes the keys that reciverResource() reads: banner 0, flash 1, and
    // petal i at 2 + i, up to key 126 for the last of the 125. A new picture put in between would
    // shift the keys after it.
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    batch->addEntityInfo(kBannerPicture);
    batch->addEntityInfo(kFlashPicture);
    for (int i = 0; i < kPollenCount; ++i) {
        batch->addEntityInfo(pollenPicture(i));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_SceneWin::reciverResource);
}

void CP_SceneWin::reciverResource(void*, void* message)
{
    // A second reply would replace pictures that may already be on the stage, and a reply after
    // the end would start a finished scene again.
    if (loaded || finished) {
        return;
    }
    loaded = true;
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    const auto keep = [batch](int key) { return gfx::RefPtr<Entity>(batch->takeResult(key)); };
    banner = keep(kBannerKey);
    flash = keep(kFlashKey);
    for (int i = 0; i < kPollenCount; ++i) {
        pollen[i] = keep(kFirstPollenKey + i);
    }
    // A Fisher-Yates shuffle: slot i swaps with a slot from 0 to i, itself included. The petals
    // were loaded colour by colour, so without it each colour would leave as one block.
    for (std::size_t i = 1; i < pollen.size(); ++i) {
        std::swap(pollen[i], pollen[static_cast<std::size_t>(draw()) % (i + 1)]);
    }
    startWinPose();
}

void CP_SceneWin::startWinPose()
{
    // The loser's pose has no callback, because only the winner's pose decides when the banner
    // comes.
    if (otherAvata != nullptr) {
        otherAvata->setCurrentAnimation("lose", nullptr);
    }
    if (myAvata == nullptr) {
        showBanner();
        return;
    }
    myAvata->setCurrentAnimation("win",
                                 RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_SceneWin::reciverWinFrame));
    if (myAvata->getCurrentAnimation() == nullptr) {
        // A fighter without a "win" pose goes straight on.
        showBanner();
    }
}

void CP_SceneWin::reciverWinFrame(void*, void*)
{
    const AnimationEntity* playing = myAvata != nullptr ? myAvata->getCurrentAnimation() : nullptr;
    // The callback can come while the pose is still playing, so the banner waits until the
    // animation is finished or gone.
    if (playing == nullptr || playing->isFinished()) {
        showBanner();
    }
}

int CP_SceneWin::updateCommandSource(float dt)
{
    // The winner's pose moves forward here, so the banner depends on these updates. Either fighter
    // may be null.
    for (AvataEntity* avata : {myAvata.get(), otherAvata.get()}) {
        if (avata != nullptr) {
            avata->update(dt);
        }
    }
    return 0;
}

void CP_SceneWin::showBanner()
{
    if (bannerShown || finished) {
        return;
    }
    bannerShown = true;
    gfx::Node* background = myAvata != nullptr ? myAvata->getParent() : nullptr;
    gfx::Node* stage = background != nullptr ? background->getParent() : nullptr;
    // Going through finish() still reports the win and removes the scene; a plain return would
    // leave the battle waiting, as no later timer would have been started.
    if (banner == nullptr || stage == nullptr) {
        logDataError("battle: the win banner has no place; the win scene ends without it");
        finish();
        return;
    }
    // Above the middle of the background, wherever the screen has put the background in its parent.
    const gfx::Size size = background->getContentSize();
    // The banner is added to the background's parent, so the point must be converted to that
    // node's space. For a background of 960 x 640 the local point is (480, 470), which the
    // transform then carries over to the parent.
    bannerPlace = background->getNodeToParentTransform().apply(
        gfx::Point(std::floor(size.width * 0.5f), std::floor(size.height * 0.5f + kBannerRise)));
    banner->stopAllActions();
    banner->setPosition(bannerPlace);
    banner->setScale(kBannerScale);
    banner->setVisible(true);
    stage->addChild(banner.get(), kBannerDepth);
    if (rewardLabel != nullptr) {
        rewardLabel->setPosition(gfx::Point(bannerPlace.x, bannerPlace.y - kLabelDrop));
        stage->addChild(rewardLabel.get(), kBannerDepth);
    }
    // The banner shrinks from double size to normal in 0.5 s; then the flash is started from
    // inside the sequence and the shake follows.
    std::vector<gfx::FiniteTimeAction*> steps{gfx::ScaleTo::create(kBannerDropSeconds, 1.0f),
                                              gfx::CallFunc::create(this, &CP_SceneWin::startFlash)};
    for (const gfx::Point offset : kShakeOffsets) {
        steps.push_back(
            gfx::MoveTo::create(kShakeStepSeconds, gfx::Point(bannerPlace.x + offset.x, bannerPlace.y + offset.y)));
    }
    banner->runAction(gfx::Sequence::create(steps));
}

void CP_SceneWin::startFlash()
{
    gfx::Node* stage = banner->getParent();
    if (flash != nullptr && stage != nullptr) {
        // Sets everything the flash animates to a start value, so the effect does not depend on
        // the state in which the picture arrived. It keeps growing to 1.5 times its size for 0.3 s
        // and fades for 0.5 s.
        flash->stopAllActions();
        flash->setPosition(bannerPlace);
        flash->setOpacity(255);
        flash->setScale(0.0f);
        flash->setVisible(true);
        stage->addChild(flash.get(), kFlashDepth);
        flash->runAction(gfx::Spawn::create(
            {gfx::ScaleTo::create(kFlashGrowSeconds, kFlashScale), gfx::FadeOut::create(kFlashFadeSeconds)}));
    }
    // Runs beside the rest of the shake, and outside the check above, so the petals and the finish
    // follow even without a flash.
    banner->runAction(gfx::Sequence::create(
        {gfx::DelayTime::create(kPollenStartSeconds), gfx::CallFunc::create(this, &CP_SceneWin::startPollen)}));
}

void CP_SceneWin::startPollen()
{
    gfx::Node* stage = banner->getParent();
    const float screenHeight = static_cast<float>(gScreenHeight);
    // At least 1, because it is the divisor of a remainder below.
    const long heightSpread = std::max(1, gScreenHeight);
    float angle = 0.0f;
    for (const gfx::RefPtr<Entity>& petal : pollen) {
        if (petal == nullptr || stage == nullptr) {
            continue;
        }
        // The angle adds up from petal to petal, by 5 to 184 degrees for a non-negative draw, so
        // neighbours in the array leave in clearly different directions.
        angle += static_cast<float>(draw() % 180 + 5);
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // (0, -1) turned by the angle.
        const gfx::Point direction(std::sin(radians), -std::cos(radians));
        // One and a half screen heights at least: with a height of 480, from 720 to 1199 units.
        // The wait is 0 to 0.099 s, the flight 0.5 to 9.5 s, and the spin 3 to 12 full turns.
        const float distance = screenHeight * 1.5f + static_cast<float>(draw() % heightSpread);
        const float wait = static_cast<float>(draw() % 100) / 1000.0f;
        const float flight = static_cast<float>(draw() % 10) + 0.5f;
        const float spin = static_cast<float>((draw() % 10 + 3) * 360);
        petal->stopAllActions();
        petal->setPosition(bannerPlace);
        // Hidden during its wait, so that it does not sit on the banner's place before it sets
        // off; Show reveals it.
        petal->setVisible(false);
        stage->addChild(petal.get(), kPollenDepth);
        petal->runAction(gfx::Sequence::create(
            {gfx::DelayTime::create(wait), gfx::Show::create(),
             gfx::MoveBy::create(flight, gfx::Point(direction.x * distance, direction.y * distance))}));
        petal->runAction(gfx::RotateBy::create(kSpinSeconds, spin));
    }
    // Runs whether or not there were petals to launch. Slow petals are still flying when it fires,
    // and exitCommandSource() stops them.
    banner->runAction(gfx::Sequence::create(
        {gfx::DelayTime::create(kFinishSeconds), gfx::CallFunc::create(this, &CP_SceneWin::finish)}));
}

void CP_SceneWin::finish()
{
    if (finished) {
        return;
    }
    finished = true;
    auto* won = new SI_Message(getRegisterID());
    won->code = kCodeBattleWon;
    // One message addressed to all four mode tables, rather than one message for each.
    for (const int table : {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                            eInternalData_MultiPlayInfo}) {
        won->addObserveID(table);
    }
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), won);
    sendCode(kCodeWinOver, kBattleCenterKind);
    sendCode(kCodeRoundReady, kStageUIManagerKind);
    sendCode(kCodeRoundReady, kCheatBlockKind);
    SI_GameCommandProcess::removeGameCommand(this);
    // Only the label comes off here. The reference is kept, and the pictures stay up until
    // exitCommandSource().
    if (rewardLabel != nullptr) {
        rewardLabel->removeFromParent();
    }
}

void CP_SceneWin::exitCommandSource()
{
    if (rewardLabel != nullptr) {
        rewardLabel->removeFromParent();
        rewardLabel.reset();
    }
    // With no message pool there is nothing to hand the pictures over with, but they are still
    // stopped, taken off and released.
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    auto* returned = messages != nullptr ? messageCast<SI_EntitySender>(
                                               messages->createRegistrySubjectInfo(SI_EntitySender::kKind, getRegisterID()))
                                         : nullptr;
    const auto giveBack = [returned](gfx::RefPtr<Entity>& picture) {
        if (picture == nullptr) {
            return;
        }
        // Stopped first, since the banner's actions call back into this scene. The picture joins
        // the message before reset() drops the scene's own reference to it.
        picture->stopAllActions();
        picture->removeFromParent(false);
        if (returned != nullptr) {
            returned->addEntity(picture.get());
        }
        picture.reset();
    };
    giveBack(banner);
    giveBack(flash);
    for (gfx::RefPtr<Entity>& petal : pollen) {
        giveBack(petal);
    }
    if (returned != nullptr) {
        returned->addObserveID(ResourcePool::kNomalEntityObserve);
        ResourcePool::sendSubjectInfo(returned);
    }
}

void CP_SceneWin::sendCode(int code, int commandKind) const
{
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

} // namespace qv
