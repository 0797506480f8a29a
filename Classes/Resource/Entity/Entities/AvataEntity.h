#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/RegistryExcute.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NodeWrap.h"

#include <memory>
#include <string>

namespace qv {

class AvataDataInfoCopy;

// A character on screen: its body animations by name (idle, attack, magic, defence, hit, win,
// lose), loaded from its character data through the resource pool, one of them current. Only the
// current animation is updated and drawn; each plays through once and stops on its last frame,
// except an idle of several frames (a drawn breath), which repeats; one of a single frame
// breathes by a slow squash instead. Colour, opacity and flips go to every animation.
// Made with `create` (autoreleased); main thread only.
class AvataEntity : public Entity {
public:
    static constexpr const char* kIdle = "idle";

    // `data` (borrowed) must outlive the entity's loading.
    static AvataEntity* create(AvataDataInfoCopy* data);

    virtual void initAvataEntity() {}
    virtual void destroyAvataEntity();

    // Asks the resource pool for every animation of the character (one batch, observer 3); the
    // answer comes to `reciverAnimation` on the main thread.
    void requestAnimation();
    // Keeps the loaded animations by name, runs the ready callback once and shows "idle".
    void reciverAnimation(void* requester, void* message);
    // The animation `name` becomes current (none when the character has no such animation), after
    // the current one is hidden, stopped and reset. It plays once (an idle of several frames
    // repeats); `callback` (owned, may be null) replaces its frame callback.
    void setCurrentAnimation(const std::string& name, RegistryExcute* callback);
    // Runs once the animations are loaded (owned).
    void setReadyCallback(RegistryExcute* callback) { readyCallback.reset(callback); }

    AnimationEntity* getCurrentAnimation() const { return current; }
    AnimationEntity* getAnimation(const std::string& name) const { return animations.getData(name); }
    int getAnimationCount() const { return static_cast<int>(animations.size()); }
    bool isLoaded() const { return loaded; }

    void update(float dt) override;
    void draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform) override;
    void returnTexture() override;
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const override;
    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const override;
    bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform = {}) override;
    void setColor(const gfx::Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    // The animations run, stop and are cleaned up with the character.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    explicit AvataEntity(AvataDataInfoCopy* data);
    ~AvataEntity() override;

private:
    // The name under which the resource pool knows one of this character's animations (it keeps
    // returned animations by name, so the character's name is part of it).
    std::string resourceNameOf(const std::string& animation) const;
    // A short random delay (below 0.2 s) before a breath starts.
    static float breathDelay();
    // The endless scale to 95 % height and back, after a short random delay.
    static void breathe(AnimationEntity* animation);
    template <typename Apply>
    void forEachAnimation(Apply apply);
    gfx::AffineTransform animationsToParent(const gfx::AffineTransform& parentTransform) const;

    AvataDataInfoCopy* data;   // borrowed
    MapWrap<std::string, AnimationEntity, ReleaseEntity<AnimationEntity>> animations;   // by name
    AnimationEntity* current = nullptr;
    std::unique_ptr<RegistryExcute> readyCallback;
    bool loaded = false;
};

} // namespace qv
