/*
 * Keeps touches on the topmost pop-up and tells the UI layer whether pop-ups are open. Touches go
 * straight to the entities; other messages pass through the base handling first, so the reactions
 * here see the list as it is after an arrival or deletion.
 */
#include "Resource/Entity/Layers/LayerExclusiveUI.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"

namespace qv {

namespace {

constexpr int kTouchOnCode = 23;
constexpr int kTouchOffCode = 24;

} // namespace

LayerExclusiveUI* LayerExclusiveUI::create()
{
    auto* layer = new LayerExclusiveUI();
    layer->autorelease();
    return layer;
}

LayerExclusiveUI::LayerExclusiveUI() : LayerUI(kLayerExclusiveUI)
{
    initLayerExclusiveUI();
}

LayerExclusiveUI::~LayerExclusiveUI()
{
    destroyLayerExclusiveUI();
}

void LayerExclusiveUI::subjectDispatch(SubjectInfo* info)
{
    if (info->kind == SI_TouchInfo::kKind) {
        handTouchToEntities(info);
        return;
    }
    // Goes past LayerUI's override, which would set every layout screen's touches alike on codes
    // 23 and 24.
    LayerPrcess::subjectDispatch(info);
    switch (info->kind) {
    case SI_EntityDelete::kKind:
        uiTouchEnableSort();
        tellUILayer();
        break;
    case SI_EntitySender::kKind:
        recycleZOrderDrawContain();
        tellUILayer();
        break;
    case SI_Message::kKind:
        // Codes 23 and 24 have just switched every entity in the base handling, so the choice of
        // the topmost is applied again.
        uiTouchEnableSort();
        break;
    default:
        break;
    }
}

void LayerExclusiveUI::recycleZOrderDrawContain()
{
    LayerUI::recycleZOrderDrawContain();
    uiTouchEnableSort();
}

void LayerExclusiveUI::uiTouchEnableSort()
{
    if (entities.empty()) {
        return;
    }
    Entity* topmost = entities.getData(static_cast<int>(entities.size()) - 1);
    if (!isBuilderUIEntity(topmost)) {
        return;
    }
    for (Entity* entity : entities) {
        if (isBuilderUIEntity(entity)) {
            // With pop-ups A, B and C in list order only C gets true; once C is deleted, the next
            // call gives it to B.
            static_cast<BuilderUIEntity*>(entity)->setUITouchEnabled(entity == topmost);
        }
    }
}

void LayerExclusiveUI::tellUILayer()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    if (messages == nullptr) {
        return;
    }
    auto* notice = messageCast<SI_Message>(messages->createRegistrySubjectInfo(SI_Message::kKind, getRegisterID()));
    // Posted after each arrival or deletion, not only on a change: with two pop-ups open, deleting
    // one sends 24 again and deleting the other sends 23.
    notice->code = entities.empty() ? kTouchOnCode : kTouchOffCode;
    notice->addObserveID(kLayerUI);
    SubjectInfoPool::postSubjectInfo(GameCommandPool::getScenePool(), notice);
}

} // namespace qv
