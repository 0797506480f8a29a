/*
 * Sends touches straight to the screens and leaves other messages to the base handling, then
 * re-sorts the list after arrivals and passes touch codes on to the layout screens.
 */
#include "Resource/Entity/Layers/LayerUI.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"

namespace qv {

namespace {

constexpr int kTouchOnCode = 23;
constexpr int kTouchOffCode = 24;

} // namespace

LayerUI* LayerUI::create()
{
    auto* layer = new LayerUI();
    layer->autorelease();
    return layer;
}

LayerUI::LayerUI(int layerID) : LayerPrcess(layerID, kZOrder, kLayerDetailReleased)
{
    initLayerUI();
}

LayerUI::~LayerUI()
{
    destroyLayerUI();
}

void LayerUI::subjectDispatch(SubjectInfo* info)
{
    if (info->kind == SI_TouchInfo::kKind) {
        handTouchToEntities(info);
        return;
    }
    LayerPrcess::subjectDispatch(info);
    if (info->kind == SI_EntitySender::kKind) {
        // The new screens are in the list by now; one of z-order 1 arriving after one of z-order 3
        // is moved ahead of it and so drawn under it.
        recycleZOrderDrawContain();
    } else if (info->kind == SI_Message::kKind) {
        switchScreensTouch(info);
    }
}

void LayerUI::switchScreensTouch(SubjectInfo* info)
{
    const int code = messageCast<SI_Message>(info)->code;
    if (code != kTouchOnCode && code != kTouchOffCode) {
        return;
    }
    for (Entity* entity : entities) {
        if (isBuilderUIEntity(entity)) {
            // Needed besides the base handling, which has only set the plain enabled flag of each
            // entity.
            static_cast<BuilderUIEntity*>(entity)->setUITouchEnabled(code == kTouchOnCode);
        }
    }
}

void LayerUI::recycleZOrderDrawContain()
{
    sortEntitiesByZOrder();
}

} // namespace qv
