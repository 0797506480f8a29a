/*
 * Plays the lose scene as a gate followed by a chain of timed steps. Entry posts two requests and
 * starts the poses; the two answers and the end of the "lose" pose may come in any order, each
 * setting its own flag and then trying startWhenReady. Once all three flags are set, control
 * passes along actions run on the player and the banner: stepForward, showSpotlight,
 * showLoseScreen. Missing pictures or nodes are skipped rather than waited for, so the scene still
 * reaches its end message. On exit the two pictures leave the stage and go back to the resource
 * pool.
 */
#include "Scene/Stage/Battle/CP_SceneLose.h"

#include "Data/Pool/DataLog.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Engine/Nodes/Layer.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/GameScenePool.h"

#include <utility>

namespace qv {

namespace {

constexpr const char* kSpotlightPicture = "spotlight.png";
constexpr const char* kBannerPicture = "youlose.png";
// The keys follow the order in which requestResource adds the pictures to the batch;
// reciverResource uses them to tell the two results apart, so order and keys must change together.
constexpr int kSpotlightKey = 0;
constexpr int kBannerKey = 1;
// Longer than the step: the fade still runs for the first 0.5 s of the spotlight phase (2.0 -
// 1.5).
constexpr float kFadeSeconds = 2.0f;          // the background and the opponent
constexpr float kStepSeconds = 1.5f;
constexpr float kSpotlightSeconds = 1.0f;
constexpr float kSpotlightStartScaleX = 0.7f;
constexpr float kBannerSeconds = 1.0f;
constexpr float kButtonFadeSeconds = 1.0f;

} // namespace

CP_SceneLose::CP_SceneLose(AvataEntity* me, AvataEntity* other)
    : GameCommandProcess(kKind, kFlagNone, 6), myAvata(me), otherAvata(other)
{
    // A virtual call made in a constructor runs this class's version, so an override in a derived
    // class is not reached from here.
    initSceneLose();
}

CP_SceneLose::~CP_SceneLose()
{
    destroySceneLose();
}

void CP_SceneLose::initSceneLose()
{
    loseEnded = false;
    screenArrived = false;
    picturesArrived = false;
    started = false;
    finished = false;
    mode = -1;
}

void CP_SceneLose::destroySceneLose()
{
    // After exitCommandSource both are null already; this covers a scene destroyed without passing
    // through it.
    spotlight.reset();
    banner.reset();
}

void CP_SceneLose::enterCommandSource()
{
    if (isOtherResultSceneShown(this)) {
        logDataError("battle: the result is shown already; a second loss is not played");
        // Set before leaving, so isFinished() is true for a scene that never played. No request
        // has been posted yet and the battle centre gets no message from this path.
        finished = true;
        SI_GameCommandProcess::removeGameCommand(this);
        return;
    }
    requestLoseResource();
    requestResource();
    if (otherAvata != nullptr) {
        // Nothing waits for the "win" pose, hence no callback; the player's "lose" pose below is
        // the one that gates the show.
        otherAvata->setCurrentAnimation("win", nullptr);
    }
    if (myAvata != nullptr) {
        myAvata->setCurrentAnimation(
            "lose", RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &CP_SceneLose::reciverLoseFrame));
    }
    if (myAvata == nullptr || myAvata->getCurrentAnimation() == nullptr) {
        // A fighter without a "lose" pose goes straight on.
        loseEnded = true;
    }
}

void CP_SceneLose::requestLoseResource()
{
    auto* request = new SI_LoseResource(getRegisterID());
    postRequest(GameScenePool::getPointer(), this, request, {SI_LoseResource::kScreenObserve},
                &CP_SceneLose::reciverLoseResource);
}

void CP_SceneLose::reciverLoseResource(void*, void* message)
{
    // The first answer counts. A later one must not swap the nodes or the mode under a running
    // show.
    if (screenArrived) {
        return;
    }
    auto* answer = messageCast<SI_LoseResource>(message);
    screenArrived = true;
    loseNode = answer->loseNode;
    screenNodes = answer->nodes;
    mode = answer->mode;
    // Comes after the nodes and the mode are stored, because with no background the whole chain
    // runs inside this call and showLoseScreen reads them at once.
    startWhenReady();
}

void CP_SceneLose::requestResource()
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    auto* light = new NormalEntityInfoSource();
    light->name = kSpotlightPicture;
    light->entityInfo.resourceName = kSpotlightPicture;
    batch->addEntityInfo(light);
    batch->addEntityInfo(kBannerPicture);
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_SceneLose::reciverResource);
}

void CP_SceneLose::reciverResource(void*, void* message)
{
    if (picturesArrived) {
        return;
    }
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (auto [picture, key] : {std::pair{&spotlight, kSpotlightKey}, std::pair{&banner, kBannerKey}}) {
        // A picture without a result stays null, and the later steps check for that.
        if (Entity* entity = batch->takeResult(key)) {
            picture->reset(entity);
        }
    }
    if (spotlight != nullptr) {
        // The cone stands on the player's feet.
        spotlight->setAnchorPoint(gfx::Point(0.5f, 0.0f));
    }
    // Set even when a picture is missing, so a failed load cannot hold the scene back.
    picturesArrived = true;
    startWhenReady();
}

void CP_SceneLose::reciverLoseFrame(void*, void*)
{
    const AnimationEntity* playing = myAvata != nullptr ? myAvata->getCurrentAnimation() : nullptr;
    // A callback that comes while the pose is still playing is ignored. No current animation
    // counts as ended, otherwise the scene would wait for good.
    if (playing == nullptr || playing->isFinished()) {
        loseEnded = true;
        startWhenReady();
    }
}

int CP_SceneLose::updateCommandSource(float dt)
{
    // The banner is not advanced here; its fade and its sinking are actions run on the node.
    for (Entity* entity : {static_cast<Entity*>(myAvata.get()), static_cast<Entity*>(otherAvata.get()), spotlight.get()}) {
        if (entity != nullptr) {
            entity->update(dt);
        }
    }
    return 0;
}

void CP_SceneLose::startWhenReady()
{
    if (started || !loseEnded || !screenArrived || !picturesArrived) {
        return;
    }
    // Latched before the first step, so further callbacks or answers cannot start the chain twice.
    started = true;
    stepForward();
}

void CP_SceneLose::stepForward()
{
    gfx::Node* background = myAvata != nullptr ? myAvata->getParent() : nullptr;
    if (background == nullptr) {
        logDataError("battle: the loser stands nowhere; the lose screen shows at once");
        showLoseScreen();
        return;
    }
    background->runAction(gfx::FadeOut::create(kFadeSeconds));
    if (otherAvata != nullptr) {
        otherAvata->runAction(gfx::FadeOut::create(kFadeSeconds));
    }
    const gfx::Point from = myAvata->getPosition();
    // The target is absolute, worked out from where the player stands now: from (200, 300) he
    // walks to (280, 200). The spotlight follows in the same sequence, so it reads his final
    // position.
    myAvata->runAction(gfx::Sequence::create(
        {gfx::MoveTo::create(kStepSeconds, gfx::Point(from.x + kStepForward.x, from.y + kStepForward.y)),
         gfx::CallFunc::create(this, &CP_SceneLose::showSpotlight)}));
}

void CP_SceneLose::showSpotlight()
{
    // No null check on the player: this step is reached through an action that stepForward ran on
    // him.
    gfx::Node* background = myAvata->getParent();
    const gfx::Point feet = myAvata->getPosition();
    myAvata->setZOrder(kPlayerDepth);
    if (spotlight != nullptr && background != nullptr) {
        spotlight->stopAllActions();
        spotlight->setPosition(gfx::Point(feet.x, feet.y - kSpotlightDrop));
        // Just the width grows, from 0.7 to full; the height is full from the start.
        spotlight->setScale(kSpotlightStartScaleX, 1.0f);
        spotlight->setVisible(true);
        background->addChild(spotlight.get());
        spotlight->runAction(gfx::ScaleTo::create(kSpotlightSeconds, 1.0f, 1.0f));
    }
    // Stops before the last node, the retry price, which stays hidden until showLoseScreen decides
    // on it by mode.
    for (std::size_t i = 0; i + 1 < screenNodes.size(); ++i) {
        if (gfx::Node* button = screenNodes[i].get()) {
            button->stopAllActions();
            button->setOpacity(0);
            button->setVisible(true);
            button->runAction(gfx::FadeIn::create(kButtonFadeSeconds));
        }
    }
    if (gfx::Node* price = screenNodes.back().get()) {
        price->setVisible(false);
    }
    gfx::FiniteTimeAction* then = gfx::CallFunc::create(this, &CP_SceneLose::showLoseScreen);
    if (banner == nullptr || background == nullptr) {
        // With no banner to carry the callback, the player waits the same second, so the lose
        // screen comes at the same time either way.
        myAvata->runAction(gfx::Sequence::create({gfx::DelayTime::create(kBannerSeconds), then}));
        return;
    }
    banner->stopAllActions();
    // With the feet at y 200 the banner starts at 450 and sinks to 400 while it fades in.
    banner->setPosition(gfx::Point(feet.x, feet.y + kBannerRise));
    banner->setOpacity(0);
    banner->setVisible(true);
    background->addChild(banner.get(), kBannerDepth);
    banner->runAction(gfx::Sequence::create(
        {gfx::Spawn::create({gfx::FadeIn::create(kBannerSeconds),
                             gfx::MoveBy::create(kBannerSeconds, gfx::Point(0, -kBannerSink))}),
         then}));
}

void CP_SceneLose::showLoseScreen()
{
    // Keeps the end message to one per scene.
    if (finished) {
        return;
    }
    finished = true;
    if (loseNode != nullptr) {
        loseNode->setVisible(true);
    }
    // Node 1 is the retry button. Touches are switched on at its parent layer, and just now, so
    // the buttons are visible for a while before they react.
    if (gfx::Node* retry = screenNodes[1].get()) {
        if (auto* menu = dynamic_cast<gfx::Layer*>(retry->getParent())) {
            menu->setTouchEnabled(true);
        }
    }
    if (gfx::Node* price = screenNodes.back().get()) {
        price->setVisible(mode != kCampaignMode);
    }
    auto* over = new SI_CommandProcess(kCodeLoseOver, getRegisterID());
    over->commandKind = kBattleCenterKind;
    GameCommandPool::sendSubjectInfo(over);
}

void CP_SceneLose::exitCommandSource()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    auto* returned = messages != nullptr ? messageCast<SI_EntitySender>(
                                               messages->createRegistrySubjectInfo(SI_EntitySender::kKind, getRegisterID()))
                                         : nullptr;
    for (gfx::RefPtr<Entity>* picture : {&spotlight, &banner}) {
        if (*picture == nullptr) {
            continue;
        }
        (*picture)->stopAllActions();
        (*picture)->removeFromParent(false);
        if (returned != nullptr) {
            returned->addEntity(picture->get());
        }
        // Our reference goes last, after the message has been given the picture. Without a message
        // the pictures are still taken off the stage and released.
        picture->reset();
    }
    if (returned != nullptr) {
        returned->addObserveID(ResourcePool::kNomalEntityObserve);
        ResourcePool::sendSubjectInfo(returned);
    }
}

} // namespace qv
