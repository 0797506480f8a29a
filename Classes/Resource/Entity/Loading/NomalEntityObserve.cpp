/*
 * Turns sprite requests into items for the base class: each gets a name for the reuse cache and a
 * build function that makes one sprite with one picture, and settle follows once they are all
 * served.
 */
#include "Resource/Entity/Loading/NomalEntityObserve.h"

#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

namespace qv {

EntityObserveProcess::Build NomalEntityObserve::spriteOf(EntityInfo* info)
{
    // Captures only the pointer, so the info has to live as long as the message that contains it.
    return [info](std::vector<Picture>& pictures) -> Entity* {
        NormalEntity* entity = NormalEntity::create();
        pictures.push_back(Picture{entity, info});
        return entity;
    };
}

void NomalEntityObserve::loadEntity(SubjectInfo* info)
{
    if (auto* request = messageAs<SI_NormalEntityLoader>(info)) {
        if (request->entityInfo.resourceName.empty()) {
            request->entityInfo.resourceName = request->resourceName;
        }
        serveItem(request, -1, request->entityInfo.resourceName, spriteOf(&request->entityInfo));
        settle(request);
    } else if (auto* batch = messageAs<SI_NormalEntityLoaderContain>(info)) {
        for (auto& [key, source] : batch->sources) {
            // An unnamed source is cached under its picture's file name; a named one under its own
            // name.
            const std::string& name = source->name.empty() ? source->entityInfo.resourceName : source->name;
            serveItem(batch, key, name, spriteOf(&source->entityInfo));
        }
        settle(batch);
    }
}

bool NomalEntityObserve::isReusable(const Entity* entity) const
{
    return entity->getEntityType() == kEntityTypeNormal;
}

} // namespace qv
