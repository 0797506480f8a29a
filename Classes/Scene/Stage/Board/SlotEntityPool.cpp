/*
 * Keeps entities of one picture for reuse and makes a new one when none is left. Entities enter
 * the count through addEntity or grow and then circulate through pop and push, with one reference
 * moving along with them. A board process that leaves calls releaseAll, which empties its pools
 * into one message for the resource pool.
 */
#include "Scene/Stage/Board/SlotEntityPool.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Loading/TextureInfo.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"

#include <utility>

namespace qv {

SlotEntityPool::SlotEntityPool(std::string pictureName) : pictureName(std::move(pictureName))
{
}

SlotEntityPool::~SlotEntityPool()
{
    if (picture != nullptr) {
        std::exchange(picture, nullptr)->returnTexture();
    }
}

void SlotEntityPool::addEntity(Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    entity->addReference();
    ++createdCount;
    if (picture == nullptr) {
        if (auto* sprite = dynamic_cast<NormalEntity*>(entity); sprite != nullptr && sprite->getTextureInfo() != nullptr) {
            picture = sprite->getTextureInfo();
            picture->copyTexture();
        }
    }
    entities.insertData(entity);
}

void SlotEntityPool::push(Entity* entity)
{
    // A second push of a pooled entity is ignored; listing it twice would let one reference be
    // handed out twice.
    if (entity == nullptr || entities.isExist(entity)) {
        return;
    }
    entity->stopAllActions();
    // The reference being given back keeps the entity alive when its parent lets go.
    if (entity->getParent() != nullptr) {
        entity->getParent()->removeChild(entity, false);
    }
    entities.insertData(entity);
}

Entity* SlotEntityPool::pop()
{
    Entity* entity = entities.pop();
    return entity != nullptr ? entity : grow();
}

void SlotEntityPool::takeAll(std::vector<gfx::RefPtr<Entity>>& into)
{
    // The pool's reference moves into the vector without a new one being added; createdCount stays
    // as it was.
    while (Entity* entity = entities.pop()) {
        into.push_back(gfx::RefPtr<Entity>::adopt(entity));
    }
}

void SlotEntityPool::releaseAll(const std::vector<SlotEntityPool*>& pools, int ownerRegisterID,
                                std::vector<gfx::RefPtr<Entity>> loose)
{
    std::vector<gfx::RefPtr<Entity>> pooled = std::move(loose);
    for (SlotEntityPool* pool : pools) {
        pool->takeAll(pooled);
    }
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    auto* released = messages != nullptr ? messageCast<SI_EntitySender>(messages->createRegistrySubjectInfo(
                                               SI_EntitySender::kKind, ownerRegisterID))
                                         : nullptr;
    if (released != nullptr) {
        // The vector keeps its references until the function returns, so the entities live through
        // the hand-over; without a message they are simply let go.
        for (const gfx::RefPtr<Entity>& entity : pooled) {
            released->addEntity(entity.get());
        }
    }
    if (released != nullptr) {
        released->addObserveID(ResourcePool::kNomalEntityObserve);
        ResourcePool::sendSubjectInfo(released);
    }
}

Entity* SlotEntityPool::grow()
{
    NormalEntity* entity = NormalEntity::create();
    entity->addReference();   // the reference that travels with the entity
    if (picture != nullptr) {
        // The new entity gets a count of its own; the pool's stays for later ones and is returned
        // in the destructor.
        picture->copyTexture();
        entity->createEntity(picture);
    }
    entity->setEntityName(pictureName);
    ++createdCount;
    return entity;
}

} // namespace qv
