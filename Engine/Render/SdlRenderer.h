#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Resources/Image.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <SDL.h>

namespace gfx {

class Texture;

// The renderer over SDL2. Quads are collected into one vertex list per run of one texture and
// blend mode and drawn with a single SDL_RenderGeometry call. With SDL's software renderer, whose
// cost is the pixels it fills, opaque pictures at full opacity are copied rather than blended
// (the same pixels, several times faster), from textures kept in the output's pixel format so
// that the copy converts nothing. A texture it has copied gives up its decoded pixels: the copy
// is in memory the process owns too, and gives them back when they are asked for. It draws either into a window
// (with the best renderer SDL offers) or into a surface of its own with SDL's software
// renderer, which needs no display, so a frame can be read back and saved. Owned by the
// backend that made it.
class SdlRenderer : public Renderer {
public:
    // A renderer for `window` (borrowed; it must outlive the renderer). Null, with the reason in
    // `error`, when SDL cannot make one.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, std::string* error = nullptr);
    // A renderer that draws into a `width` x `height` surface of its own.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, std::string* error = nullptr);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setView(Size designSize, Size frameSize) override;
    const Viewport& getViewport() const override { return mViewport; }
    // Refits the view if the output's size has changed (a resized window); every frame does it
    // too as it begins, and input that comes between frames needs it at once.
    void followOutputSize();

    void beginFrame(Color4B clearColor) override;
    void drawQuad(Texture* texture, const Quad& quad, BlendMode blend) override;
    void endFrame() override;

    FrameStats getLastFrameStats() const override { return mLastStats; }

    // Whether opaque pictures at full opacity are copied rather than blended (the same pixels);
    // on by default with SDL's software renderer, where it pays, and off otherwise. Pictures
    // uploaded from then on follow the setting. For benchmarks that measure the difference.
    void setCopiesOpaque(bool copies) { mCopiesOpaque = copies; }

    // Asks for a copy of the next finished frame: `endFrame` reads the output back before it
    // presents it (a window's picture is undefined once presented). `takeCapturedFrame` then
    // hands it over once; null if none was asked for or reading failed (logged).
    void captureNextFrame() { mCaptureRequested = true; }
    std::unique_ptr<Image> takeCapturedFrame();

    // This renderer's copy of `texture`, made on first use. For code that must draw with SDL
    // directly, such as the benchmark's one-call-per-sprite baseline.
    SDL_Texture* getSdlTexture(Texture& texture);
    SDL_Renderer* getSdlRenderer() const { return mRenderer; }

private:
    friend class Texture;

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    Size currentOutputSize() const;
    void updateViewport();
    void flush();
    // How SDL is to draw `quad` of `picture` (null: solid) asked with `blend`.
    SDL_BlendMode drawModeFor(const Texture* picture, const Quad& quad, BlendMode blend) const;
    SDL_Texture* upload(const Texture& texture);
    // The pixels of a copy this renderer made (null, logged, if they cannot be read), and
    // whether every pixel of a rectangle of it is opaque. For textures that gave up their
    // decoded pixels to the copy.
    std::unique_ptr<Image> readBack(SDL_Texture* uploaded) const;
    bool isOpaque(SDL_Texture* uploaded, int x, int y, int width, int height) const;
    std::unique_ptr<Image> readPixels() const;
    // Called by a texture that goes while this renderer holds a copy of it.
    void forgetTexture(Texture* texture);

    SDL_Renderer* mRenderer;
    SDL_Surface* mSurface; // owned, offscreen only
    bool mSoftware;        // SDL's software renderer, into mSurface or a window
    bool mCopiesOpaque;    // see setCopiesOpaque
    Size mDesignSize;
    Size mFrameSize;
    Viewport mViewport;

    // The run being collected: quads with `mBatchTexture` (null: solid) drawn in `mBatchMode`.
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    Texture* mBatchTexture = nullptr;
    SDL_BlendMode mBatchMode = SDL_BLENDMODE_BLEND;

    std::unordered_set<Texture*> mUploaded; // textures holding a copy made by this renderer
    bool mCaptureRequested = false;
    std::unique_ptr<Image> mCapturedFrame;
    FrameStats mStats;
    FrameStats mLastStats;
};

} // namespace gfx
