#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Viewport.h"

#include <vector>

namespace gfx::test {

// A renderer that keeps what it was asked to draw, so tests can check drawing without a display.
class RecordingRenderer : public Renderer {
public:
    struct Draw {
        Texture* texture;
        Quad quad;
        BlendMode blend;
    };

    void setView(Size designSize, Size frameSize) override { mViewport = Viewport(designSize, frameSize, frameSize); }
    const Viewport& getViewport() const override { return mViewport; }

    void beginFrame(Color4B) override
    {
        ++frames;
        draws.clear();
    }
    void drawQuad(Texture* texture, const Quad& quad, BlendMode blend) override { draws.push_back({texture, quad, blend}); }
    void endFrame() override {}
    FrameStats getLastFrameStats() const override { return {int(draws.size()), int(draws.size())}; }

    int frames = 0;
    std::vector<Draw> draws; // of the last frame begun

private:
    Viewport mViewport;
};

} // namespace gfx::test
