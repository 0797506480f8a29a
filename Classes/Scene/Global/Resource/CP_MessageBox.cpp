/*
 * Shows a modal box from a layout and reports the button that closed it. Entering the process
 * requests the layout; the receiver puts the built entity into the exclusive UI layer, links the
 * screen to the process and slides the card in. The button actions share answerWith, which stores
 * the answer before a callback can read it, then quits or takes the box down. Entering, reloading,
 * deleting and destruction let go of the screen through dropScreenEntity.
 */
#include "Scene/Global/Resource/CP_MessageBox.h"

#include "Engine/Base/Log.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"
#include "Resource/Entity/Messages/SI_FillLabel.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Scene/Project.h"
#include "Scene/UILayoutRequest.h"

#include <utility>

namespace qv {

CP_MessageBox::CP_MessageBox(int kind, int flags, int important, const char* layout)
    : GameCommandProcess(kind, flags, important), layoutName(layout)
{
}

CP_MessageBox::~CP_MessageBox()
{
    dropScreenEntity();
}

void CP_MessageBox::enterCommandSource()
{
    // Entering again after a scene change: the screen shown in the old scene goes with it.
    dropScreenEntity();
    resourceLoad();
}

void CP_MessageBox::resourceLoad()
{
    requestUILayout(this, layoutName, nullptr, &CP_MessageBox::resourceLoadReciver);
}

void CP_MessageBox::resourceLoadReciver(void*, void* loaded)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(loaded);
    auto* entity = static_cast<BuilderUIEntity*>(loader->getEntity());
    // A missing entity and a root of another type both end up as a null screen, so one test below
    // covers both failures.
    auto* screen = entity != nullptr ? dynamic_cast<MessageBoxUI*>(entity->getRoot()) : nullptr;
    if (screen == nullptr) {
        // Without its screen the box could only block the game: it goes at once, unanswered.
        gfx::logError("message box: the layout %s could not be shown", layoutName);
        SI_GameCommandProcess::removeGameCommand(this);
        return;
    }
    // Two requests can be under way if the process was entered twice; the screen of the earlier
    // reply must leave its layer before the new one takes its place.
    dropScreenEntity();
    screenEntity.reset(entity);
    loader->takeEntity();

    GameScenePool::sendEntity(screenEntity.get(), kLayerExclusiveUI, sceneType, getRegisterID());
    screenEntity->setZOrder(screenEntity->getZOrder() + important);
    screen->initMessge(this, message);
    SI_FillLabel::fillLabel(screen->getTextLabel(), message, getRegisterID());
    moveEntity();
}

void CP_MessageBox::moveEntity()
{
    GfxBuilderUI* root = screenEntity != nullptr ? screenEntity->getRoot() : nullptr;
    if (root == nullptr || root->getChildren().empty()) {
        return;
    }
    gfx::Node* card = root->getChildren().front().get();
    const float x = card->getPosition().x;
    // The card starts at twice the screen height and settles at half of it: with a height of 960
    // it moves from 1920 to 480 plus offset.y.
    card->setPosition(gfx::Point(x, gScreenHeight * 2.0f));
    root->moveSprite(static_cast<int>(x + offset.x), static_cast<int>(gScreenHeight * 0.5f + offset.y), kDropSeconds,
                     card, nullptr);
}

void CP_MessageBox::processOk()
{
    answerWith(kAnswerConfirm, kConfirmCallback, kConfirmQuit);
}

void CP_MessageBox::processYes()
{
    answerWith(kAnswerYes, kYesCallback, kYesQuit);
}

void CP_MessageBox::processNo()
{
    answerWith(kAnswerNo, kNoCallback, kNoQuit);
}

void CP_MessageBox::processExit()
{
    answerWith(kAnswerExit, kExitCallback, kExitQuit);
}

// With behaviour 0x240, yes matches kYesCallback (0x40) but not kYesQuit (0x20), so the callback
// runs and the box is then removed. The callback comes first, while the box still has its screen.
void CP_MessageBox::answerWith(int value, int callbackFlag, int quitFlag)
{
    answer = value;
    if ((behaviour & callbackFlag) != 0) {
        registryExcute();
    }
    if ((behaviour & quitFlag) != 0) {
        exitProject();
    } else {
        deleteUI();
    }
}

void CP_MessageBox::deleteUI()
{
    SI_GameCommandProcess::removeGameCommand(this);
    dropScreenEntity();
}

void CP_MessageBox::dropScreenEntity()
{
    // The local reference keeps the entity alive until it has been unlinked and taken out of its
    // layer.
    const gfx::RefPtr<BuilderUIEntity> entity = std::move(screenEntity);
    if (entity == nullptr) {
        return;
    }
    if (auto* screen = dynamic_cast<MessageBoxUI*>(entity->getRoot())) {
        // A screen that others still hold must not reach back to this process, so its link is
        // cleared while its text stays.
        screen->initMessge(nullptr, screen->getMessage());
    }
    GameScenePool::deleteEntity(entity.get(), kLayerExclusiveUI, sceneType, getRegisterID());
}

} // namespace qv
