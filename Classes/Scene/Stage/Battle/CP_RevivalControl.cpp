/*
 * Puts the revival question to the player and carries the answer back to whoever set the callback.
 * Entering raises the message box and requests the digit pictures; each update then adds frame
 * time and swaps the digit on show. A tap comes in through reciverDialog and a timeout through
 * updateCommandSource, and both end in answer, which lets only the first one count. The pictures
 * may arrive in the middle of the countdown, so the current digit is remembered apart from its
 * picture.
 */
#include "Scene/Stage/Battle/CP_RevivalControl.h"

#include "Data/Pool/DataLog.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLColum.h"
#include "Kernel/Globals.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Stage/Battle/BattleFrameTime.h"
#include "Scene/eGameScene_Type.h"

#include <algorithm>
#include <utility>

namespace qv {

CP_RevivalControl::CP_RevivalControl(int cubes, int price, float share)
    : GameCommandProcess(kKind, kFlagNone, 6), cubes(cubes), price(price), share(share)
{
    initRevivalControl();
}

CP_RevivalControl::~CP_RevivalControl()
{
    destroyRevivalControl();
}

void CP_RevivalControl::initRevivalControl()
{
    accepted = false;
    answered = false;
    running = false;
    elapsed = 0.0f;
    shownDigit = kNoDigit;
}

void CP_RevivalControl::destroyRevivalControl()
{
    setFunctor(nullptr);
    for (gfx::RefPtr<Entity>& digit : digits) {
        digit.reset();
    }
}

void CP_RevivalControl::enterCommandSource()
{
    running = true;
    elapsed = 0.0f;
    requestDialog();
    requestDigits();
}

void CP_RevivalControl::exitCommandSource()
{
    running = false;
    removeDialog();
    for (gfx::RefPtr<Entity>& digit : digits) {
        if (digit != nullptr) {
            // The layer, scene and register id match those given to sendEntity in reciverDigits.
            GameScenePool::deleteEntity(digit.get(), kLayerExclusiveUI, eGameScene_Current, getRegisterID());
            digit.reset();
        }
    }
}

std::string CP_RevivalControl::dialogText() const
{
    InternalDataPool* data = InternalDataPool::vObject.load();
    const XMLColum* text = data != nullptr ? data->getLocalColum(kTextKey) : nullptr;
    // Without the text the offer still goes ahead: the box opens with an empty message and the
    // countdown runs.
    if (text == nullptr) {
        logDataError("revival: the localized data has no %s", kTextKey);
        return {};
    }
    // The price is passed first, then the share as a percentage: 0.5 becomes 50.
    return formatDataText(text->getValue(), {price, static_cast<double>(share) * 100.0});
}

void CP_RevivalControl::requestDialog()
{
    auto* box = new CP_MessageBoxAlter(kDialogFlags, kDialogImportance);
    box->message = dialogText();
    box->behaviour = CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback;
    // The callback is set before the box joins the pool. The guard is taken together with the raw
    // pointer, because later calls to the box go through it.
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(this, nullptr, nullptr, &CP_RevivalControl::reciverDialog), box);
    dialog = box;
    dialogGuard = RegistryTargetGuard(box);
    SI_GameCommandProcess::addGameCommand(box);
}

void CP_RevivalControl::reciverDialog(void*, void* box)
{
    // The box takes itself away after this call.
    dialog = nullptr;
    answer(static_cast<CP_MessageBox*>(box)->answer == CP_MessageBox::kAnswerYes);
}

void CP_RevivalControl::requestDigits()
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (int digit = 0; digit < kDigitCount; ++digit) {
        batch->addEntityInfo(_fnMakeString("time_round%d.png", digit));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_RevivalControl::reciverDigits);
}

void CP_RevivalControl::reciverDigits(void*, void* message)
{
    if (answered) {
        // The offer is over: the digits go back with the message.
        return;
    }
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int digit = 0; digit < kDigitCount; ++digit) {
        Entity* entity = batch->takeResult(digit);
        if (entity == nullptr || digits[digit] != nullptr) {
            continue;
        }
        entity->setPosition(gfx::Point(static_cast<float>(gScreenWidth) * 0.5f, static_cast<float>(gScreenHeight) - kDigitDrop));
        // The countdown may already be running when the pictures arrive. showDigit acts only on a
        // change, so without this the current digit would stay hidden until the next one.
        entity->setVisible(digit == shownDigit);
        entity->setZOrder(kDigitDepth);
        digits[digit].reset(entity);
        GameScenePool::sendEntity(entity, kLayerExclusiveUI, eGameScene_Current, getRegisterID());
    }
}

int CP_RevivalControl::countdownDigit(float elapsed)
{
    // Drops the fraction and caps the result at 9: at 0 s the 10 left show 9, at 1.5 s the 8.5
    // left show 8, at 9.4 s the 0.6 left show 0.
    const float left = kCountdownSeconds - elapsed;
    return left > 0.0f ? static_cast<int>(std::min(left, static_cast<float>(kDigitCount - 1))) : 0;
}

int CP_RevivalControl::updateCommandSource(float dt)
{
    if (!running) {
        return 0;
    }
    elapsed += battleFrameTime(dt);
    if (elapsed > kCountdownSeconds) {
        // Time is up: the box answers no, as if the player had tapped it.
        running = false;
        // The pointer is cleared before the box is called, so removeDialog finds nothing to delete
        // on exit.
        CP_MessageBoxAlter* box = std::exchange(dialog, nullptr);
        if (box != nullptr) {
            dialogGuard.callIfAlive(nullptr, [box] { box->processNo(); });
        }
        // Covers a box that is already gone. If processNo has brought its answer through
        // reciverDialog, this second call returns at once.
        answer(false);
        return 0;
    }
    showDigit(countdownDigit(elapsed));
    return 0;
}

void CP_RevivalControl::showDigit(int digit)
{
    if (digit == shownDigit) {
        return;
    }
    if (shownDigit != kNoDigit && digits[shownDigit] != nullptr) {
        digits[shownDigit]->setVisible(false);
    }
    // Recorded even when the picture has not loaded, so that reciverDigits can show it on arrival.
    shownDigit = digit;
    if (digits[digit] != nullptr) {
        digits[digit]->setVisible(true);
    }
}

void CP_RevivalControl::answer(bool yes)
{
    if (answered) {
        return;
    }
    // Stored before the callback runs, so that its receiver can read isAccepted and a nested
    // answer is turned away above.
    answered = true;
    accepted = yes;
    running = false;
    if (getFunctor() != nullptr) {
        registryExcute();
    }
    SI_GameCommandProcess::removeGameCommand(this);
}

void CP_RevivalControl::removeDialog()
{
    if (CP_MessageBoxAlter* box = std::exchange(dialog, nullptr)) {
        dialogGuard.callIfAlive(nullptr, [box] { box->deleteUI(); });
    }
}

} // namespace qv
