#pragma once

#include "Kernel/RegistryExcute.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/TimeLine.h"

#include <memory>

namespace qv {

// A frame animation: frames (TimeLine) shown one after the other for their durations, from frame
// 0. With `once` it stops on its last frame after the first loop (`finished`) until `frameInit`.
// A frame callback runs at every frame change, the wrap included, and a loop-end callback at the
// end of every loop. Only the current frame is drawn; colour, opacity, flips and blend mode go to
// every entity of every frame. The frames' entities are drawn under the animation's own transform.
class AnimationEntity : public Entity {
public:
    static AnimationEntity* create();

    virtual void initAnimationEntity() {}
    virtual void destroyAnimationEntity();
    // Back to frame 0: time, loops and both flags reset.
    void frameInit();

    // Takes `frame` (owned) as the next frame.
    void addTimeLine(TimeLine* frame);
    TimeLine* getTimeLine(int index) const { return frames.getData(index); }
    int getTimeLineCount() const { return static_cast<int>(frames.size()); }
    TimeLine* getCurrentTimeLine() const { return frames.getData(frameIndex); }
    int getFrameIndex() const { return frameIndex; }
    int getLoopCount() const { return loopCount; }
    bool isFinished() const { return finished; }
    void setOnce(bool playOnce) { once = playOnce; }
    bool isOnce() const { return once; }
    // Take ownership of the callback (null removes it); run unguarded, on the main thread.
    void setLoopCallback(RegistryExcute* callback) { loopEndCallback.reset(callback); }
    void setFrameCallback(RegistryExcute* callback) { frameCallback.reset(callback); }

    // Advances the frames (see the class comment), then updates the engine children.
    void update(float dt) override;
    void draw(gfx::Renderer& renderer, const gfx::AffineTransform& transform) override;
    void returnTexture() override;
    // Those of the current frame.
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const override;
    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const override;
    bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform = {}) override;

    void setColor(const gfx::Color3B& color) override;
    void setOpacity(std::uint8_t opacity) override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    void setBlendFunc(gfx::BlendMode mode) override;
    // The frames' entities run, stop and are cleaned up with the animation.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    AnimationEntity();
    ~AnimationEntity() override;

private:
    // Runs the callback in `slot`; it may replace itself, or end the animation's other callbacks.
    void runCallback(std::unique_ptr<RegistryExcute>& slot);
    template <typename Apply>
    void forEachFrameEntity(Apply apply);
    gfx::AffineTransform framesToParent(const gfx::AffineTransform& parentTransform) const;

    VectorWrap<TimeLine> frames;
    float frameTime = 0;    // seconds spent in the current frame
    int frameIndex = 0;
    int loopCount = 0;      // completed loops
    bool once = false;
    bool finished = false;
    std::unique_ptr<RegistryExcute> loopEndCallback;
    std::unique_ptr<RegistryExcute> frameCallback;
};

} // namespace qv
