#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// SDL's types are only named here, so that code drawing through this renderer (the game's
// tests, benchmarks) needs no SDL header; the renderer's source includes SDL.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace gfx {

// The renderer over SDL2. Quads are collected into one vertex list per run of one texture and
// blend mode and drawn with a single SDL_RenderGeometry call. With SDL's software renderer, whose
// cost is the pixels it fills, opaque pictures at full opacity are copied rather than blended
// (the same pixels, several times faster), from textures kept in the output's pixel format so
// that the copy converts nothing. A texture it has copied gives up its decoded pixels: the copy
// is in memory the process owns too, and gives them back when they are asked for. It draws
// either into a window (with the best renderer SDL offers) or into a surface of its own with
// SDL's software renderer, which needs no display, so a frame can be read back and saved. Owned
// by the backend that made it. It makes its own copy of each texture it draws on first use and
// frees it when the texture goes, or with the renderer.
class SdlRenderer : public Renderer, private TextureCopyOwner {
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
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

    Size currentOutputSize() const;
    void updateViewport();
    void flush();
    // Whether `quad` of `picture` (null: solid), asked with `blend`, is drawn by copying its
    // pixels rather than blending them.
    bool copiesAsIs(const Texture* picture, const Quad& quad, BlendMode blend) const;
    SDL_Texture* upload(const Texture& texture);
    // This renderer's copy of `texture`; null if it has none.
    SDL_Texture* findCopy(const Texture& texture) const;
    std::unique_ptr<Image> readPixels() const;

    // A texture that goes while this renderer holds a copy of it.
    void releaseCopyOf(Texture& texture) override;
    // The software renderer's copies are in the process's memory and can be read back; a GPU's
    // cannot.
    bool givesPixelsBack() const override { return mSoftware; }
    std::unique_ptr<Image> readBackCopyOf(const Texture& texture) const override;
    bool isCopyOpaque(const Texture& texture, int x, int y, int width, int height) const override;

    SDL_Renderer* mRenderer;
    SDL_Surface* mSurface; // owned, offscreen only
    bool mSoftware;        // SDL's software renderer, into mSurface or a window
    bool mCopiesOpaque;    // see setCopiesOpaque
    Size mDesignSize;
    Size mFrameSize;
    Viewport mViewport;

    // The run being collected: quads with `mBatchTexture` (null: solid) and `mBatchBlend`,
    // copied as they are when `mBatchCopies`.
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    Texture* mBatchTexture = nullptr;
    BlendMode mBatchBlend = BlendMode::Alpha;
    bool mBatchCopies = false;

    std::unordered_map<Texture*, SDL_Texture*> mUploads; // this renderer's copy of each texture
    bool mCaptureRequested = false;
    std::unique_ptr<Image> mCapturedFrame;
    FrameStats mStats;
    FrameStats mLastStats;
};

} // namespace gfx
