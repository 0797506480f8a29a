/*
 * Builds animation entities for single and batched load requests. For each item, loadEntity gives
 * serveItem a builder from animationOf, which turns the frame records into time lines of placed
 * entities and lists the picture record belonging to each. One settle call follows once a
 * message's items have been passed on.
 */
#include "Resource/Entity/Loading/AnimationEntityObserve.h"

#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoader.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"

namespace qv {

EntityObserveProcess::Build AnimationEntityObserve::animationOf(VectorWrap<EntityFrameInfo>* frames)
{
    // Captures only the pointer, so the message that owns the frame records must still exist
    // whenever the builder runs.
    return [frames](std::vector<Picture>& pictures) -> Entity* {
        AnimationEntity* animation = AnimationEntity::create();
        for (EntityFrameInfo* frameInfo : *frames) {
            auto* frame = new TimeLine();
            frame->duration = frameInfo->duration;
            for (EntityInfo* info : *frameInfo) {
                NormalEntity* place = NormalEntity::create();
                place->setLocalPosition(info->x, info->y);
                // Popping empties the record and leaves the loop to delete each area, so the
                // collision areas serve one build only.
                while (CollisionArea* area = info->collisionAreas.pop()) {
                    place->addCollisionArea(area);
                    delete area;
                }
                frame->addEntity(place);
                pictures.push_back(Picture{place, info});
            }
            animation->addTimeLine(frame);
        }
        return animation;
    };
}

void AnimationEntityObserve::loadEntity(SubjectInfo* info)
{
    if (auto* request = messageAs<SI_AnimationEntityLoader>(info)) {
        // A single request has no key, so -1 is passed where a batch item passes its own.
        serveItem(request, -1, request->resourceName, animationOf(&request->frames));
        settle(request);
    } else if (auto* batch = messageAs<SI_AnimationEntityLoaderContain>(info)) {
        for (auto& [key, source] : batch->sources) {
            serveItem(batch, key, source->name, animationOf(&source->frames));
        }
        settle(batch);
    }
}

bool AnimationEntityObserve::isReusable(const Entity* entity) const
{
    return entity->getEntityType() == kEntityTypeAnimation;
}

} // namespace qv
