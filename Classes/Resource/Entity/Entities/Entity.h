#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Render/Renderer.h"
#include "Kernel/GfxTouchDispatcher.h"
#include "Kernel/SubjectInfo_Dispatcher.h"
#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionQuad.h"
#include "Resource/Entity/Collision/EntityAreaInfo.h"
#include "Resource/Entity/Entities/NodeWrap.h"

#include <string>

namespace qv {

class LayerPrcess;

// The entity types (fixed at construction).
enum eEntityType : int {
    kEntityTypeNone = 15,
    kEntityTypeNormal = 16,       // NormalEntity: one sprite
    kEntityTypeAnimation = 17,    // AnimationEntity: frames of sprites
    kEntityTypeGap = 18,          // animations from the game's own animation files
    kEntityTypeAvata = 19,        // AvataEntity: a character's named animations
    kEntityTypeBuilderUI = 20,    // BuilderUIEntity: one screen read from a layout file
    kEntityTypeLine = 21,         // EntityLine: a rectangle spanned by two points
};

// Everything the game draws: an engine node with a registry identity that receives messages and
// touches, knows its collision shape and can be built from a description and handed between
// parts by message. A layer owns the entities shown in it: it runs them (`enterNode`), updates and
// draws them itself, outside the scene's node tree (docs/kernel.md). Made with `create()`
// (autoreleased); main thread only.
//
// Entities do not pause while hidden unless they ask for it (setPausedWhileHidden): a blink must
// go on while the entity is hidden.
class Entity : public NodeWrap, public SubjectInfo_Dispatcher, public GfxTouchDispatcher, public EntityAreaInfo {
public:
    // The entity ids drawn so far; the first entity gets 1. Main thread only.
    inline static int gEntityID = 0;

    // Layer none, anchor (0.5, 0.5), scale 1.
    virtual void initEntity();
    // Layer none, every action stopped.
    virtual void destroyEntity();
    // Gives back the textures the entity holds (once: a second call gives back nothing).
    virtual void returnTexture() = 0;
    // The axis-aligned rectangle the entity covers, and its four transformed corners, under
    // `parentTransform` (identity: in the space of the entity's parent, its layer).
    virtual CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const;
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const override;
    virtual bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform = {});
    virtual bool collisionArea(const CollisionQuad* quad, const gfx::AffineTransform& parentTransform = {});
    virtual bool collisionArea(const CollisionArea* area, const gfx::AffineTransform& parentTransform = {});
    // The blend mode of what the entity draws; nothing here.
    virtual void setBlendFunc(gfx::BlendMode) {}

    // Messages a layer offers; none is taken here.
    void subjectDispatch(SubjectInfo*) override {}
    // Touches a layer hands over; none is taken here.
    bool beginTouch(GfxSingleTouchInfo*) override { return false; }
    bool moveTouch(GfxSingleTouchInfo*) override { return false; }
    bool endTouch(GfxSingleTouchInfo*) override { return false; }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return false; }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return false; }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return false; }

    int getEntityType() const { return entityType; }
    int getEntityID() const { return entityID; }
    const std::string& getEntityName() const { return entityName; }
    void setEntityName(std::string name) { entityName = std::move(name); }
    // The layer that holds the entity; null when none does. The layer sets it when it takes the
    // entity and clears it whenever it lets it go, so it never names a layer that has gone.
    LayerPrcess* getLayer() const { return layer; }
    void setLayer(LayerPrcess* holder) { layer = holder; }

protected:
    explicit Entity(int entityType);
    ~Entity() override;

private:
    const int entityType;
    const int entityID;
    std::string entityName;
    LayerPrcess* layer = nullptr;   // borrowed; see getLayer
};

} // namespace qv
