/*
 * Shows a queue of pictures one at a time on a loaded panel, cross-fading from one to the next.
 * Loading fills the queue and shows the first picture; after that each accepted tap moves one
 * picture from the queue to the panel and the old one to a list kept until exit. The busy flag
 * drops taps during a fade, and a tap on an empty queue removes the control. The cover message
 * sent on entry is matched by one on exit, whether or not loading succeeded.
 */
#include "Scene/Stage/Battle/CP_TutorialControl.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Base/Log.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/GameScenePool.h"
#include "Scene/eGameScene_Type.h"


#include <utility>

namespace qv {

namespace {

constexpr const char* kFontFile = "font.fnt";
// The label sits under the panel, by this share of the panel's height.
constexpr float kLabelDrop = 0.05f;

} // namespace

CP_TutorialControl::CP_TutorialControl(std::vector<std::string> pictureNames)
    : GameCommandProcess(kKind, kFlagExclusive, kImportance), pictureNames(std::move(pictureNames))
{
    initCommand();
}

CP_TutorialControl::~CP_TutorialControl() = default;

void CP_TutorialControl::initCommand()
{
    // Made before the panel exists, so it has no parent until reciverResource() hangs it under the
    // panel. One blink takes 1 s, half of it fading in and half fading out.
    label.reset(gfx::LabelBMFont::create(kContinueText, kFontFile, gfx::TextAlignment::Center));
    if (label == nullptr) {
        return;
    }
    label->setOpacity(255);
    label->runAction(gfx::RepeatForever::create(
        gfx::Sequence::create({gfx::FadeIn::create(kFadeSeconds), gfx::FadeOut::create(kFadeSeconds)})));
}

void CP_TutorialControl::enterCommandSource()
{
    requestResource();
    sendSceneCode(kCodeCoverShow);
}

void CP_TutorialControl::requestResource()
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    // The panel must go first: reciverResource() takes key 0 as the panel and every later key as a
    // hint picture.
    batch->addEntityInfo(kTablePicture);
    for (const std::string& name : pictureNames) {
        batch->addEntityInfo(name);
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_TutorialControl::reciverResource);
}

void CP_TutorialControl::reciverResource(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    const gfx::Point centre(static_cast<float>(gScreenWidth) * 0.5f, static_cast<float>(gScreenHeight) * 0.5f);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* entity = batch->takeResult(key);
        // A picture that did not load is left out and the rest keep their order, so the hint just
        // gets shorter.
        if (entity == nullptr) {
            continue;
        }
        entity->setPosition(centre);
        entity->setVisible(true);
        if (key == 0) {
            table.reset(entity);
        } else {
            entity->setZOrder(1);
            pictures.emplace_back(entity);
        }
    }
    // Must come before showNextPicture(), which does nothing until it is set.
    loaded = true;
    if (table == nullptr) {
        // Without its panel nothing can be shown, and an exclusive control left waiting would
        // hold the battle for ever.
        gfx::logError("tutorial: %s could not be loaded; the hint is skipped", kTablePicture);
        SI_GameCommandProcess::removeGameCommand(this);
        return;
    }
    if (label != nullptr) {
        const gfx::Size size = table->getContentSize();
        // In the panel's own coordinates, so a negative y lies below its bottom edge: a panel 400
        // high puts the label at -20.
        label->setPosition(gfx::Point(size.width * 0.5f, -size.height * kLabelDrop));
        table->addChild(label.get());
    }
    GameScenePool::sendEntity(table.get(), kLayerExclusiveUI, eGameScene_Current, getRegisterID());
    showNextPicture();
}

bool CP_TutorialControl::beginTouch(GfxSingleTouchInfo*)
{
    showNextPicture();
    return true;
}

void CP_TutorialControl::showNextPicture()
{
    if (busy || !loaded) {
        return;
    }
    // With two pictures, loading shows the first, the first tap the second, and the second tap
    // ends the control. If no picture loaded, it ends here straight from reciverResource().
    if (pictures.empty()) {
        SI_GameCommandProcess::removeGameCommand(this);
        return;
    }
    if (shown != nullptr) {
        // The reference moves to shownBefore so that the picture outlives its fade and the
        // callback that takes it off the panel.
        Entity* leaving = shownBefore.emplace_back(std::move(shown)).get();
        busy = true;
        leaving->stopAllActions();
        leaving->runAction(gfx::Sequence::create(
            {gfx::FadeOut::create(kFadeSeconds), gfx::CallFunc::create(this, &CP_TutorialControl::fadedOut)}));
    }
    shown = std::move(pictures.front());
    pictures.pop_front();
    const gfx::Size size = table->getContentSize();
    shown->setPosition(gfx::Point(size.width * 0.5f, size.height * 0.5f));
    shown->setOpacity(0);
    table->addChild(shown.get());
    // Set for the first picture too, which has nothing to fade out; fadeEnded() clears it.
    busy = true;
    shown->runAction(gfx::Sequence::create(
        {gfx::FadeIn::create(kFadeSeconds), gfx::CallFunc::create(this, &CP_TutorialControl::fadeEnded)}));
}

void CP_TutorialControl::fadeEnded()
{
    busy = false;
}

void CP_TutorialControl::fadedOut(gfx::Node* picture)
{
    picture->removeFromParent(false);
    fadeEnded();
}

void CP_TutorialControl::exitCommandSource()
{
    if (label != nullptr) {
        // The blinking repeats for ever, so it has to be stopped by hand.
        label->stopAllActions();
        label->removeFromParent();
    }
    for (const gfx::RefPtr<Entity>& picture : pictures) {
        takeOff(picture.get());
    }
    takeOff(shown.get());
    for (const gfx::RefPtr<Entity>& picture : shownBefore) {
        takeOff(picture.get());
    }
    if (table != nullptr) {
        GameScenePool::deleteEntity(table.get(), kLayerExclusiveUI, eGameScene_Current, getRegisterID());
    }
    sendSceneCode(kCodeCoverHide);
}

void CP_TutorialControl::takeOff(Entity* picture)
{
    // Pictures still queued were never put on the panel, and those already faded out have left it,
    // so both are passed over here.
    if (picture != nullptr && picture->getParent() != nullptr) {
        picture->stopAllActions();
        picture->removeFromParent(false);
    }
}

void CP_TutorialControl::sendSceneCode(int code) const
{
    auto* notice = new SI_Message(getRegisterID());
    notice->code = code;
    SubjectInfoPool::postSubjectInfo(GameScenePool::vObject.load(), notice);
}

} // namespace qv
