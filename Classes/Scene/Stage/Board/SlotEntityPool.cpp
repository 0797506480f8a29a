#include "Scene/Stage/Board/SlotEntityPool.h"

#include "Resource/Entity/NormalEntity.h"
#include "Resource/Entity/TextureInfo.h"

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
    if (entity == nullptr || entities.isExist(entity)) {
        return;
    }
    entity->stopAllActions();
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

void SlotEntityPool::takeAll(std::vector<Entity*>& into)
{
    while (Entity* entity = entities.pop()) {
        into.push_back(entity);
    }
}

Entity* SlotEntityPool::grow()
{
    NormalEntity* entity = NormalEntity::create();
    entity->retain();   // the reference that travels with the entity
    if (picture != nullptr) {
        picture->copyTexture();
        entity->createEntity(picture);
    }
    entity->setEntityName(pictureName);
    ++createdCount;
    return entity;
}

} // namespace qv
