#pragma once

#include "Engine/Base/Geometry.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Collision/CollisionArea.h"

#include <string>

namespace qv {

class TextureInfo;

// The description a sprite entity is built from: the picture by name, where and how it sits, the
// part of the picture it shows and its collision rectangles. The loader resolves the picture's
// texture into it; building an entity consumes that texture.
struct EntityInfo {
    EntityInfo() = default;
    EntityInfo(const EntityInfo&) = delete;
    EntityInfo& operator=(const EntityInfo&) = delete;

    std::string resourceName;
    TextureInfo* texture = nullptr;   // one count, until an entity takes it
    float x = 0;
    float y = 0;
    float rotation = 0;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    gfx::Rect sourceRect;             // the zero rectangle: the whole picture
    VectorWrap<CollisionArea> collisionAreas;
    bool flipX = false;
    bool flipY = false;
};

// The pictures of one animation frame, drawn together, and how long the frame shows.
struct EntityFrameInfo : VectorWrap<EntityInfo> {
    float duration = 0;   // seconds
};

// A sprite request of a batch: its picture and the name the entity gets.
struct NormalEntityInfoSource {
    EntityInfo entityInfo;
    std::string name;
};

// An animation request of a batch: its frames and the name the entity gets.
struct AnimationEntityInfoSource {
    VectorWrap<EntityFrameInfo> frames;
    std::string name;
};

} // namespace qv
