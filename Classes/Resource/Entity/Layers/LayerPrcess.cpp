/*
 * Runs a layer's entities: messages bring them in and take them out, and an entity that leaves is
 * dropped from the owning list, the quadtree and the draw list together. The layer's reference is
 * released at once on removal, given to autorelease on erasing, and released on destruction for
 * whatever is left. Messages and touches travel along the owning list until one is handled, and
 * updating and drawing walk that list too. The draw list is collected separately, from the
 * quadtree and the visible rectangle, and then sorted.
 */
#include "Resource/Entity/Layers/LayerPrcess.h"

#include "Engine/Director/Director.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/TouchDispacher.h"
#include "Resource/Entity/Layers/EntitySort.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntityMoveType.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_EntitySort.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"

#include <algorithm>

namespace qv {

namespace {

constexpr int kTouchOnCode = 23;
constexpr int kTouchOffCode = 24;
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 2.0f;

} // namespace

LayerPrcess::LayerPrcess(int layerID, int zOrder, int detailType) : Layer(layerID, detailType)
{
    setZOrder(zOrder);
    // A virtual call from a constructor reaches this class's version, so an override in a derived
    // layer does not run here.
    initLayerProcess();
}

LayerPrcess::~LayerPrcess()
{
    // The derived parts are gone by now, so this too runs this class's version; the list and
    // quadtree still exist because members are destroyed after the body.
    destroyLayerProcess();
}

void LayerPrcess::initLayerProcess()
{
    const gfx::Size size = gfx::Director::getInstance()->getWinSize();
    setContentSize(size);
    depthRoot.createDepth(nullptr, 0, 0, static_cast<int>(size.width), static_cast<int>(size.height), 0);
}

void LayerPrcess::destroyLayerProcess()
{
    // The draw list only borrows its pointers, so it is emptied before the entities are released.
    drawContain.clear();
    while (Entity* entity = entities.pop()) {
        depthRoot.eraseEntity(entity);
        entity->setLayer(nullptr);
        // The entity is stopped while the layer's reference still holds it; the release below may
        // drop the last one.
        entity->exitNode();
        ReleaseEntity<Entity>{}(entity);
    }
}

bool LayerPrcess::isBuilderUIEntity(const Entity* entity)
{
    return entity != nullptr && entity->getEntityType() == kEntityTypeBuilderUI;
}

void LayerPrcess::subjectDispatch(SubjectInfo* info)
{
    // Cases that break go on to the entities afterwards; cases that return are finished by the
    // layer alone.
    switch (info->kind) {
    case SI_EntityDelete::kKind:
        handleEntityDelete(info);
        break;
    case SI_EntityMoveType::kKind:
        handleEntityMoveType(info);
        break;
    case SI_EntitySender::kKind:
        handleEntitySender(info);
        return;
    case SI_EntitySort::kKind:
        recyclePositionDrawContain();
        info->successMsg();
        return;
    case SI_Message::kKind: {
        const int code = messageCast<SI_Message>(info)->code;
        if (code == kTouchOnCode || code == kTouchOffCode) {
            setEntitiesTouchEnabled(code == kTouchOnCode);
        }
        break;
    }
    default:
        break;
    }
    offerToEntities(info);
}

void LayerPrcess::handleEntitySender(SubjectInfo* info)
{
    auto* sender = messageCast<SI_EntitySender>(info);
    for (Entity* entity : sender->entities) {
        addEntity(entity);
    }
    // By now the layer has its own reference to each entity it took in, so emptying the message's
    // list cannot end them.
    sender->entities.clear();
    info->successMsg();
}

void LayerPrcess::handleEntityDelete(SubjectInfo* info)
{
    auto* deletion = messageCast<SI_EntityDelete>(info);
    // Only the entities this layer holds, found by address before anything is read from them.
    std::vector<Entity*> held;
    // Collected into a separate list because the second loop takes entities out of the message's
    // list, which must not change while it is walked.
    for (Entity* entity : deletion->entities) {
        if (holdsEntity(entity)) {
            held.push_back(entity);
        }
    }
    // Created for the first entity returned, so a deletion that matches nothing here sends no
    // answer.
    SI_EntitySender* returned = nullptr;
    for (Entity* entity : held) {
        switch (deletion->removeMode) {
        case SI_EntityDelete::kModeErase:
            eraseEntity(entity);
            break;
        case SI_EntityDelete::kModeReturn:
            if (returned == nullptr) {
                returned = new SI_EntitySender(getRegisterID());
            }
            returned->addEntity(entity);
            // Erasing, unlike removing, neither stops the entity nor gives back its textures, so
            // it can go into another layer as it is.
            eraseEntity(entity);
            break;
        default:
            removeEntity(entity);
            break;
        }
        deletion->entities.removeEntity(entity);
    }
    info->successMsg();
    if (returned != nullptr) {
        ResourcePool::sendSubjectInfo(returned);
    }
}

void LayerPrcess::handleEntityMoveType(SubjectInfo* info)
{
    auto* move = messageCast<SI_EntityMoveType>(info);
    Entity* entity = move->getEntity();
    if (!holdsEntity(entity)) {
        return;
    }
    if (move->mode == SI_EntityMoveType::kStartMoving) {
        depthRoot.moveRegister(entity);
    } else {
        depthRoot.unMoveRegister(entity);
    }
    // The draw list is collected again for either mode, since the entity's registration in the
    // quadtree has changed.
    recyclePositionDrawContain();
}

void LayerPrcess::offerToEntities(SubjectInfo* info)
{
    // A receiver may post messages but never changes the list during a pass.
    const std::vector<Entity*> offered(entities.begin(), entities.end());
    for (Entity* entity : offered) {
        // Tested before each entity, so a message that arrives already handled reaches none of
        // them.
        if (info->handled) {
            return;
        }
        entity->subjectDispatch(info);
    }
}

void LayerPrcess::handTouchToEntities(SubjectInfo* info)
{
    auto* touch = messageCast<SI_TouchInfo>(info);
    // Written anew on each pass, so a touch that another layer has seen carries this layer's
    // position and scale.
    touch->xOffset = getPosition().x;
    touch->yOffset = getPosition().y;
    touch->scale = getScaleX();
    const std::vector<Entity*> offered(entities.begin(), entities.end());
    for (Entity* entity : offered) {
        if (touch->handled) {
            return;
        }
        TouchDispacher(entity, touch);
    }
}

void LayerPrcess::setEntityTouchEnabled(Entity* entity, bool enabled)
{
    if (isBuilderUIEntity(entity)) {
        static_cast<BuilderUIEntity*>(entity)->setRootTouchEnabled(enabled);
    } else {
        entity->enabled = enabled;
    }
}

void LayerPrcess::setEntitiesTouchEnabled(bool enabled)
{
    // Kept on the layer as well because addEntity reads it: after code 24, an entity that arrives
    // starts switched off until code 23 comes.
    touchEnabled = enabled;
    for (Entity* entity : entities) {
        entity->enabled = enabled;
    }
}

void LayerPrcess::addEntity(Entity* entity)
{
    // Adding a held entity again would take a second reference, which a single removal would not
    // give back.
    if (entity == nullptr || holdsEntity(entity)) {
        return;
    }
    entity->addReference();
    entity->setLayer(this);
    entities.insertData(entity);
    depthRoot.pushEntity(entity);
    setEntityTouchEnabled(entity, touchEnabled);
    // Started last, when its layer, list entry, quadtree place and touch switch are all set.
    entity->enterNode();
}

void LayerPrcess::removeEntity(Entity* entity)
{
    if (!holdsEntity(entity)) {
        return;
    }
    entity->setLayer(nullptr);
    entity->exitNode();
    depthRoot.eraseEntity(entity);
    entity->returnTexture();
    std::erase(drawContain, entity);
    entities.deleteContain(entity);
    // Released last, as this may be the final reference and the steps above still use the entity.
    ReleaseEntity<Entity>{}(entity);
}

void LayerPrcess::eraseEntity(Entity* entity)
{
    if (!holdsEntity(entity)) {
        return;
    }
    entity->setLayer(nullptr);
    depthRoot.eraseEntity(entity);
    std::erase(drawContain, entity);
    entities.deleteContain(entity);
    // The reference is given up later by the pool, so a caller can still use the pointer right
    // after this call.
    entity->autorelease();
}

CollisionArea LayerPrcess::visibleRectangle() const
{
    // Undoes the layer's position and scale to get from screen to layer space. At position (-200,
    // 100), scale 2 and a screen of 960 by 640, left is 100, bottom -50, right 580 and top 270.
    const float scale = getScaleX();
    const int left = static_cast<int>(-getPosition().x / scale);
    const int bottom = static_cast<int>(-getPosition().y / scale);
    return CollisionArea(left, bottom, left + static_cast<int>(static_cast<float>(gScreenWidth) / scale),
                         bottom + static_cast<int>(static_cast<float>(gScreenHeight) / scale));
}

// The recycle methods differ only in the sort they pass. Just the draw list is refilled and
// sorted; the owning list keeps its order.
void LayerPrcess::collectDrawContain(void (*sort)(std::vector<Entity*>&))
{
    const CollisionArea area = visibleRectangle();
    drawContain.clear();
    depthRoot.areaEntity(area.x1, area.y1, area.x2, area.y2, drawContain);
    sort(drawContain);
    visibleArea = area;
}

void LayerPrcess::recycleZOrderDrawContain()
{
    collectDrawContain(&EntitySort::zOrderSort);
}

void LayerPrcess::recyclePositionDrawContain()
{
    collectDrawContain(&EntitySort::positionSort);
}

void LayerPrcess::recyclePositionWithZOrderDrawContain()
{
    collectDrawContain(&EntitySort::positionWithZOrderSort);
}

void LayerPrcess::recycleZOrderWithPositionDrawContain()
{
    collectDrawContain(&EntitySort::zOrderWithPositionSort);
}

void LayerPrcess::sortEntitiesByZOrder()
{
    std::vector<Entity*> sorted;
    // The pointers are popped and put back without touching reference counts, so the layer's one
    // reference to each entity carries over.
    while (Entity* entity = entities.pop()) {
        sorted.push_back(entity);
    }
    EntitySort::zOrderSort(sorted);
    for (Entity* entity : sorted) {
        entities.insertData(entity);
    }
}

void LayerPrcess::setScale(float scaleX, float scaleY)
{
    // The lower limit also keeps the scale away from zero, by which visibleRectangle divides; (3,
    // 0.1) becomes (2, 0.5).
    gfx::Node::setScale(std::clamp(scaleX, kMinScale, kMaxScale), std::clamp(scaleY, kMinScale, kMaxScale));
}

void LayerPrcess::update(float dt)
{
    // Entities leave only through messages, never while the layer updates them.
    const std::vector<Entity*> updated(entities.begin(), entities.end());
    for (Entity* entity : updated) {
        // A hidden entity gets no time from the layer until it is visible again.
        if (entity->isVisible()) {
            entity->update(dt);
        }
    }
}

void LayerPrcess::visit(gfx::Renderer& renderer, const gfx::AffineTransform& parentTransform)
{
    if (!isVisible()) {
        return;
    }
    draw(renderer, parentTransform.concat(getNodeToParentTransform()));
}

void LayerPrcess::draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform)
{
    // Walks the owning list rather than drawContain, so entities outside the visible rectangle are
    // visited too.
    for (Entity* entity : entities) {
        entity->visit(renderer, transform);
    }
}

} // namespace qv
