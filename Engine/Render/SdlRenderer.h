#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/SoftwareCanvas.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// SDL's types are only named here, so that code drawing through this renderer (the game's
// tests, benchmarks) needs no SDL header; the renderer's source includes SDL.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace gfx {

// The renderer over SDL2. Quads are collected into runs of one texture and blend mode, each run
// one draw call. On a graphics card a run is a single SDL_RenderGeometry call. Where SDL would
// draw in software (offscreen, or a window without a GPU) the renderer draws the runs itself with
// SoftwareCanvas, straight into the output surface, sampling and rounding as SDL's software
// renderer does at a fraction of its cost; SDL's own software path stays available
// (setRasterizes) as the baseline. Drawing in software, opaque pictures at full opacity are copied
// rather than blended (the same pixels, several times faster). A texture the software renderer
// has copied gives up its decoded pixels: the copy is in memory the process owns too, and gives
// them back when they are asked for. It draws either into a window (with the best renderer SDL
// offers) or into a surface of its own, which needs no display, so a frame can be read back and
// saved. Owned by the backend that made it. It makes its own copy of each texture it draws on
// first use and frees it when the texture goes, or with the renderer.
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

    // Whether drawing in software goes through the renderer's own rasterizer (SoftwareCanvas, the
    // default wherever SDL draws in software into a 32-bit surface it can draw into) or through
    // SDL's software renderer. Asked during a frame, it takes effect from the next. A change lets
    // go of the copies of the textures, made again as they are drawn. For benchmarks and tests
    // that compare the two. An output the rasterizer cannot draw into (logged) goes back to SDL.
    void setRasterizes(bool rasterizes);
    bool rasterizes() const { return mRasterizesNext; }

    // Asks for a copy of the next finished frame: `endFrame` reads the output back before it
    // presents it (a window's picture is undefined once presented). `takeCapturedFrame` then
    // hands it over once; null if none was asked for or reading failed (logged).
    void captureNextFrame() { mCaptureRequested = true; }
    std::unique_ptr<Image> takeCapturedFrame();

    // This renderer's SDL copy of `texture`, made on first use; null while it rasterizes itself.
    // For code that must draw with SDL directly, such as the benchmark's one-call-per-sprite
    // baseline.
    SDL_Texture* getSdlTexture(Texture& texture);
    SDL_Renderer* getSdlRenderer() const { return mRenderer; }

private:
    // This renderer's copy of one texture: SDL's, or the rasterizer's own.
    struct Copy {
        SDL_Texture* sdl = nullptr;
        std::unique_ptr<CanvasPicture> own;
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);

    Size currentOutputSize() const;
    void updateViewport();
    void flush();
    void drawRunWithSdl();
    void drawRunOnCanvas();
    // Fills the frame's background if it is still to be filled; only the bars when the frame is
    // about to be covered.
    void clearPending(bool frameCovered);
    void switchRasterizing(bool rasterizes);
    // The surface SDL's software renderer draws into, when the rasterizer can draw there too.
    SDL_Surface* canvasSurface() const;
    // Lets go of every copy, handing back the pixels only they hold.
    void releaseCopies();
    // Whether `quad` of `picture` (null: solid), asked with `blend`, is drawn by copying its
    // pixels rather than blending them.
    bool copiesAsIs(const Texture* picture, const Quad& quad, BlendMode blend) const;
    const Copy* getCopy(Texture& texture);
    SDL_Texture* upload(const Texture& texture);
    std::unique_ptr<CanvasPicture> copyForCanvas(const Texture& texture) const;
    // This renderer's copy of `texture`; null if it has none.
    const Copy* findCopy(const Texture& texture) const;
    std::unique_ptr<Image> readPixels() const;

    // A texture that goes while this renderer holds a copy of it.
    void releaseCopyOf(Texture& texture) override;
    // The software renderer's copies are in the process's memory and can be read back; a GPU's
    // cannot.
    bool givesPixelsBack() const override { return mSoftware; }
    std::unique_ptr<Image> readBackCopyOf(const Texture& texture) const override;
    bool isCopyOpaque(const Texture& texture, int x, int y, int width, int height) const override;

    SDL_Renderer* mRenderer;
    SDL_Window* mWindow;   // borrowed, for a window
    SDL_Surface* mSurface; // owned, offscreen only
    bool mSoftware;        // SDL's software renderer, into mSurface or a window
    bool mCopiesOpaque;    // see setCopiesOpaque
    bool mRasterizes;      // see setRasterizes: the kind of the copies held and of this frame
    bool mRasterizesNext;  // asked for, from the next frame on
    Size mDesignSize;
    Size mFrameSize;
    Viewport mViewport;

    // The run being collected: quads with `mBatchTexture` (null: solid) and `mBatchBlend`,
    // copied as they are when `mBatchCopies`. Four corners a quad, in output pixels, in the
    // order of Quad; the indices name its two triangles for SDL.
    std::vector<CanvasVertex> mVertices;
    std::vector<int> mIndices;
    Texture* mBatchTexture = nullptr;
    BlendMode mBatchBlend = BlendMode::Alpha;
    bool mBatchCopies = false;

    // The frame being drawn by the rasterizer, into the output surface (locked if it must be).
    std::unique_ptr<SoftwareCanvas> mCanvas;
    SDL_Surface* mLockedSurface = nullptr;
    std::optional<Color4B> mPendingClear; // the frame's background, until something is drawn

    std::unordered_map<Texture*, Copy> mUploads; // this renderer's copy of each texture
    bool mCaptureRequested = false;
    std::unique_ptr<Image> mCapturedFrame;
    FrameStats mStats;
    FrameStats mLastStats;
};

} // namespace gfx
