#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NodeWrap.h"
#include "Resource/Entity/Gap/GapInfo.h"

#include <memory>

namespace qv {

// An animation read from the game's own animation files: one frame animation per animation of
// the gap file, in file order, all playing together under the entity (or only the current one,
// when one is chosen). It keeps the GapInfo it was built from. Colour and opacity go to every
// animation; it takes every touch it is offered. Built by the resource pool's gap observer;
// made with `create()` (autoreleased); main thread only.
class GapEntity : public Entity {
public:
    // Every animation plays.
    static constexpr int kAllAnimations = -1;

    static GapEntity* create();

    virtual void initGapEntity() {}
    // Lets every animation go and drops the GapInfo.
    virtual void destroyGapEntity();

    // Takes `animation` (with a reference of the entity's own) as the next animation.
    void addAnimation(AnimationEntity* animation);
    AnimationEntity* getAnimation(int index) const { return animations.getData(index); }
    int getAnimationCount() const { return static_cast<int>(animations.size()); }
    // kAllAnimations, or the index of the one animation updated and drawn.
    void setCurrentAnimation(int index) { currentAnimation = index; }
    int getCurrentAnimation() const { return currentAnimation; }
    // Takes `info` as what the entity was built from.
    void setGapInfo(std::unique_ptr<GapInfo> info) { gapInfo = std::move(info); }
    const GapInfo* getGapInfo() const { return gapInfo.get(); }
    // Every animation back to its first frame.
    void frameInit();

    void update(float dt) override;
    void draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform) override;
    void returnTexture() override;
    // The union of the playing animations' extents.
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const override;
    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const override;
    void setColor(const gfx::Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;

    bool beginTouch(GfxSingleTouchInfo*) override { return true; }
    bool moveTouch(GfxSingleTouchInfo*) override { return true; }
    bool endTouch(GfxSingleTouchInfo*) override { return true; }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return true; }

    // The animations run, stop and are cleaned up with the entity.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    GapEntity();
    ~GapEntity() override;

private:
    // Calls `apply` on each animation that plays (all, or the current one).
    template <typename Apply>
    void forEachPlaying(Apply apply) const;
    template <typename Apply>
    void forEachAnimation(Apply apply);

    VectorWrap<AnimationEntity, ReleaseEntity<AnimationEntity>> animations;
    int currentAnimation = kAllAnimations;
    std::unique_ptr<GapInfo> gapInfo;
};

} // namespace qv
