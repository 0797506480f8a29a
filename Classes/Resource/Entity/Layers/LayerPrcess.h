#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Collision/DepthEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NodeWrap.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Entities/NodeWrap.h"

#include <vector>

namespace qv {

class SubjectInfo;

// The base of the game's layers: the entities shown in it (owned, in update and drawing order),
// the quadtree over them (a member rather than a base, so its rectangle's setters do not mix with
// the node's) and the draw list of the visible ones. A layer is updated and drawn by
// its scene and handed the scene pool's messages by it; the entities are not engine children of
// the layer's node: the layer runs them, updates them and draws them under its own transform, so
// its list alone decides what is drawn over what (later entries over earlier ones).
//
// Entities come in only through SI_EntitySender and leave through SI_EntityDelete (or with the
// layer). A layer acts only on entities it finds in its own list, compared by address before
// anything is read from them. Main thread only.
class LayerPrcess : public NodeWrap, public Layer {
public:
    // Content size: the design size.
    virtual void initLayerProcess();
    // Exits and releases every entity still held and empties the list.
    virtual void destroyLayerProcess();
    // The handling every layer shares (entity messages, touch switch codes 23 and 24); what is
    // left is offered to the entities in list order until one takes it.
    void subjectDispatch(SubjectInfo* info) override;
    // Takes `entity` (with a reference of the layer's own): into the list and the quadtree, with
    // the layer's touch switch, and running. An entity the layer holds already is left alone.
    virtual void addEntity(Entity* entity);
    // Stops `entity`, takes it out of the quadtree, gives back its textures and releases it.
    // Nothing when the layer does not hold it.
    virtual void removeEntity(Entity* entity);
    // Takes `entity` out of the quadtree and the list without stopping it; the layer's reference
    // is handed to the frame's autorelease pool. Nothing when the layer does not hold it.
    virtual void eraseEntity(Entity* entity);
    // Collect the visible entities into the draw list, in the order their names say.
    virtual void recycleZOrderDrawContain();
    virtual void recyclePositionDrawContain();
    virtual void recyclePositionWithZOrderDrawContain();
    virtual void recycleZOrderWithPositionDrawContain();

    // Clamped to [0.5, 2].
    void setScale(float scaleX, float scaleY) override;
    using gfx::Node::setScale;
    // Updates every entity in list order.
    void update(float dt) override;
    // If visible: the layer's own transform, then `draw`.
    void visit(gfx::Renderer& renderer, const gfx::AffineTransform& parentTransform) override;
    // Visits every entity in list order.
    void draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform) override;

    bool holdsEntity(const Entity* entity) const { return entities.isExist(entity); }
    // The quadtree root over the layer's entities.
    DepthEntity& getDepthEntity() { return depthRoot; }
    const VectorWrap<Entity, ReleaseEntity<Entity>>& getEntities() const { return entities; }
    const std::vector<Entity*>& getDrawContain() const { return drawContain; }
    // Whether the entity is a layout screen.
    static bool isBuilderUIEntity(const Entity* entity);

protected:
    // (layer id, z-order, detail type)
    LayerPrcess(int layerID, int zOrder, int detailType);
    ~LayerPrcess() override;

    // Offers `info` to each entity in list order until it is handled.
    void offerToEntities(SubjectInfo* info);
    // Hands a touch to each entity's touch dispatcher in list order until one takes it, with the
    // layer's position and scale as the touch's offsets.
    void handTouchToEntities(SubjectInfo* info);
    // Switches the touches of every entity (and the layer's own switch).
    void setEntitiesTouchEnabled(bool enabled);
    // Sorts the entity list itself by z-order (the UI layers draw and offer touches in it).
    void sortEntitiesByZOrder();

    VectorWrap<Entity, ReleaseEntity<Entity>> entities;  // owned, one reference each
    DepthEntity depthRoot;                               // over the entities, borrowed
    std::vector<Entity*> drawContain;                    // borrowed: the visible ones, sorted

private:
    // The rectangle the layer shows, in its own space, for the draw list.
    CollisionArea visibleRectangle() const;
    void collectDrawContain(void (*sort)(std::vector<Entity*>&));
    void handleEntitySender(SubjectInfo* info);
    void handleEntityDelete(SubjectInfo* info);
    void handleEntityMoveType(SubjectInfo* info);
    void setEntityTouchEnabled(Entity* entity, bool enabled);
};

} // namespace qv
