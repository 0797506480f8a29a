/*
 * Builds entities item by item and answers a message once its items have results. serveItem takes
 * an entity from the reuse cache or builds one, and records a Building plus one PictureWait for
 * each texture not yet loaded; settle then answers the message or parks it in pending. Textures
 * arriving later come in through textureLoader, which counts the Building down, and finishBuilding
 * stores the entity and posts a completed message back. The three maps are tied together by the
 * message's register id, so a message's items are served before it is settled.
 */
#include "Resource/Entity/Loading/EntityObserveProcess.h"

#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Gap/GapEntity.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntityLoader.h"
#include "Resource/Entity/Messages/SI_EntityLoaderContain.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"

namespace qv {

EntityObserveProcess::EntityObserveProcess(int observeID, GfxSubjectProcess* pool, TextureLoader* textures)
    : EntityObserve(observeID), pool(pool), textures(textures)
{
    if (textures != nullptr) {
        textures->addExcute(observeID, this);
    }
}

EntityObserveProcess::~EntityObserveProcess()
{
    if (textures != nullptr) {
        // The loader outlives the observer, so its entry is set to null here and it keeps no
        // pointer to a destroyed target.
        textures->addExcute(getObserveID(), nullptr);
    }
    // Half-built entities go first, while pending still holds the messages that own their picture
    // infos; pending itself is emptied afterwards, as a member, through ReleasePending.
    buildings.clear();
    waits.clear();
}

void EntityObserveProcess::ReleasePending::operator()(SubjectInfoRegistry* message) const
{
    // keepPending switched this flag off; it is switched on again before the message goes back to
    // the message pool.
    message->autoReturn = true;
    SubjectInfoPool::releaseSubjectInfo(message);
}

void EntityObserveProcess::processObserve(SubjectInfo* info)
{
    switch (info->kind) {
    case SI_EntityLoader::kKind:
    case SI_EntityLoaderContain::kKind:
        loadEntity(info);
        break;
    case SI_EntityDelete::kKind:
        releaseListed(info);
        break;
    case SI_EntitySender::kKind:
        cacheReturned(info);
        break;
    default:
        break;
    }
}

int EntityObserveProcess::getCachedCount(const std::string& name) const
{
    const VectorWrap<Entity, ReleaseEntity<Entity>>* cached = reuseCache.getData(name);
    return cached != nullptr ? static_cast<int>(cached->size()) : 0;
}

void EntityObserveProcess::releaseReuseCache()
{
    reuseCache.allDeleteData();
}

Entity* EntityObserveProcess::takeCached(const std::string& name)
{
    VectorWrap<Entity, ReleaseEntity<Entity>>* cached = reuseCache.getData(name);
    if (cached == nullptr || cached->empty()) {
        return nullptr;
    }
    Entity* entity = cached->pop();
    // Balances the reference cacheReturned added, so the caller does not release the entity but
    // has to hold it to keep it.
    entity->autorelease();
    return entity;
}

void EntityObserveProcess::cacheReturned(SubjectInfo* info)
{
    auto* sender = messageCast<SI_EntitySender>(info);
    // Collected in a separate pass, because the loop below removes entities from the sender's
    // list, which must not change while it is being iterated.
    std::vector<Entity*> reusable;
    for (Entity* entity : sender->entities) {
        if (isReusable(entity)) {
            reusable.push_back(entity);
        }
    }
    for (Entity* entity : reusable) {
        // Stopped while it waits; it runs again when a layer takes it.
        entity->exitNode();
        if (entity->getEntityType() == kEntityTypeAnimation) {
            static_cast<AnimationEntity*>(entity)->frameInit();
        } else if (entity->getEntityType() == kEntityTypeGap) {
            static_cast<GapEntity*>(entity)->frameInit();
        }
        VectorWrap<Entity, ReleaseEntity<Entity>>* cached = reuseCache.getData(entity->getEntityName());
        if (cached == nullptr) {
            cached = reuseCache.insertData(entity->getEntityName(), new VectorWrap<Entity, ReleaseEntity<Entity>>());
        }
        // The cache's own reference is taken before the entity leaves the sender's list, so that
        // removal cannot end it.
        entity->addReference();
        cached->insertData(entity);
        sender->entities.removeEntity(entity);
    }
    // Entities this observer cannot reuse stay in the list: with three handed back and one not
    // reusable, that one remains and the message is not marked handled here.
    if (sender->entities.empty()) {
        info->successMsg();
    }
}

void EntityObserveProcess::releaseListed(SubjectInfo* info)
{
    auto* deletion = messageCast<SI_EntityDelete>(info);
    for (Entity* entity : deletion->entities) {
        entity->returnTexture();
        entity->allStopGfxAction();
    }
    deletion->entities.clear();
    info->successMsg();
}

bool EntityObserveProcess::isComplete(SubjectInfoRegistry* message)
{
    if (message->kind == SI_EntityLoaderContain::kKind) {
        return messageCast<SI_EntityLoaderContain>(message)->isComplete();
    }
    // An entity with missing pictures counts as a result too, so a failed load does not keep the
    // request waiting.
    return messageCast<SI_EntityLoader>(message)->getEntity() != nullptr;
}

void EntityObserveProcess::storeResult(SubjectInfoRegistry* message, int key, Entity* entity, bool failed)
{
    if (message->kind == SI_EntityLoaderContain::kKind) {
        auto* batch = messageCast<SI_EntityLoaderContain>(message);
        batch->addResult(key, entity);
        // Counts items, not pictures: an item that lost two of its pictures adds 1.
        batch->failedCount += failed ? 1 : 0;
        return;
    }
    auto* request = messageCast<SI_EntityLoader>(message);
    request->setEntity(entity);
    request->failed = request->failed || failed;
}

bool EntityObserveProcess::fillPicture(const Picture& picture, TextureInfo* texture)
{
    if (texture == nullptr) {
        return false;
    }
    picture.info->texture = texture;
    picture.target->createEntity(picture.info);
    return true;
}

void EntityObserveProcess::serveItem(SubjectInfoRegistry* message, int key, const std::string& name, const Build& build)
{
    // A cached entity is delivered as it is; build is not called and no texture is looked up.
    if (Entity* cached = takeCached(name)) {
        storeResult(message, key, cached, false);
        return;
    }
    std::vector<Picture> pictures;
    Entity* entity = build(pictures);
    entity->setEntityName(name);
    Building building{message, gfx::RefPtr<Entity>(entity), 0, false};
    std::vector<std::pair<int, std::string>> requests;
    for (const Picture& picture : pictures) {
        const std::string& file = picture.info->resourceName;
        if (textures == nullptr) {
            // Without a loader nothing is counted as missing, so the entity is delivered right
            // away with empty places and marked failed.
            building.failed = true;
        } else if (!fillPicture(picture, textures->copyToTexture(file))) {
            const int waitingID = nextWaitingID();
            waits.emplace(waitingID, PictureWait{message->getRegisterID(), key, picture});
            requests.emplace_back(waitingID, file);
            ++building.missing;
        }
    }
    if (building.missing == 0) {
        storeResult(message, key, entity, building.failed);
        return;
    }
    // Stored before any texture is requested, since a refused request calls textureLoader below,
    // which looks the Building up. Its RefPtr also keeps the autoreleased entity alive until the
    // pictures arrive.
    buildings[ItemKey(message->getRegisterID(), key)] = building;
    for (const auto& [waitingID, file] : requests) {
        if (!textures->requestTexture(waitingID, getObserveID(), file)) {
            // With two missing pictures and one refused, missing drops from 2 to 1 and the item
            // waits for the other. If both are refused, finishBuilding runs inside this loop; the
            // message is not in pending yet, so only the result is stored and settle answers it.
            textureLoader(waitingID, nullptr);   // nothing will decode it: an empty place
        }
    }
}

void EntityObserveProcess::settle(SubjectInfoRegistry* message)
{
    if (isComplete(message)) {
        message->successMsg();
        return;
    }
    keepPending(message);
}

void EntityObserveProcess::keepPending(SubjectInfoRegistry* message)
{
    // With both flags off the sender's pass drops the message without returning it, which leaves
    // pending as its holder.
    message->autoReturn = false;
    message->resident = false;
    pending.insertData(message->getRegisterID(), message);
}

void EntityObserveProcess::completePending(SubjectInfoRegistry* message)
{
    // Has to leave pending before it is posted, or the observer's end would release a message that
    // the pool already has.
    pending.deleteContain(message->getRegisterID());
    message->autoReturn = true;
    message->resident = false;
    message->successMsg();
    SubjectInfoPool::postSubjectInfo(pool, message);
}

void EntityObserveProcess::textureLoader(int waitingID, TextureInfo* texture)
{
    auto found = waits.find(waitingID);
    if (found == waits.end()) {
        if (texture != nullptr) {
            // Nobody waits for this texture any more, so the count delivered with it is given
            // back.
            texture->returnTexture();
        }
        return;
    }
    // Copied, because the erase on the next line would invalidate a reference into the map.
    const PictureWait wait = found->second;
    waits.erase(found);
    const ItemKey item(wait.messageID, wait.key);
    auto building = buildings.find(item);
    if (building == buildings.end()) {
        if (texture != nullptr) {
            texture->returnTexture();
        }
        return;
    }
    if (!fillPicture(wait.picture, texture)) {
        building->second.failed = true;
    }
    // A failed picture counts down like a loaded one, so the item finishes after its last delivery
    // whatever the outcome.
    if (--building->second.missing == 0) {
        finishBuilding(item);
    }
}

void EntityObserveProcess::finishBuilding(const ItemKey& item)
{
    auto building = buildings.find(item);
    // The copy holds the entity until storeResult has passed it on, since erasing the map entry
    // drops the other reference. In a waiting batch with two unfinished items, the first to finish
    // only stores its result; the second makes isComplete true and posts the batch.
    const Building done = building->second;
    buildings.erase(building);
    storeResult(done.message, item.second, done.entity.get(), done.failed);
    // A message still being served is settled by its server.
    if (findPending(item.first) == done.message && isComplete(done.message)) {
        completePending(done.message);
    }
}

} // namespace qv
