#include "Engine/Render/SdlRenderer.h"

#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace gfx {

namespace {

// The pixel format of the software renderer's own surface and of the textures it draws from.
constexpr Uint32 kSoftwareFormat = SDL_PIXELFORMAT_ARGB8888;

// Straight-alpha textures under SDL's add mode give colour x alpha + destination, which is
// "source 1, destination 1" on the premultiplied colour the art is drawn for.
SDL_BlendMode toSdl(BlendMode blend)
{
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void setError(std::string* error, const std::string& what)
{
    if (error != nullptr) {
        *error = what + ": " + SDL_GetError();
    }
}

bool opaqueCorners(const Quad& quad)
{
    return quad.bottomLeft.color.a == 255 && quad.bottomRight.color.a == 255 && quad.topLeft.color.a == 255 &&
           quad.topRight.color.a == 255;
}

bool isSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

CanvasVertex toOutput(const Vertex& vertex, const AffineTransform& designToOutput)
{
    const Point p = designToOutput.apply(vertex.position);
    return CanvasVertex{p.x, p.y, vertex.texCoord.x, vertex.texCoord.y, vertex.color};
}

// SDL reads the corners straight from the run's vertex list.
static_assert(sizeof(Color4B) == sizeof(SDL_Color) && offsetof(Color4B, r) == offsetof(SDL_Color, r) &&
              offsetof(Color4B, a) == offsetof(SDL_Color, a));

// Whether the rasterizer can draw into `surface`: 32-bit pixels 0x??RRGGBB.
bool isCanvasFormat(const SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    return format->BytesPerPixel == 4 && format->Rmask == 0x00FF0000u && format->Gmask == 0x0000FF00u &&
           format->Bmask == 0x000000FFu;
}

CanvasBlend toCanvas(BlendMode blend, bool copies)
{
    if (copies) {
        return CanvasBlend::Copy;
    }
    return blend == BlendMode::Additive ? CanvasBlend::Additive : CanvasBlend::Alpha;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, std::string* error)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        setError(error, "cannot create a renderer for the window");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "drawing with SDL's %s renderer", info.name);
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, std::string* error)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kSoftwareFormat);
    if (surface == nullptr) {
        setError(error, "cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        setError(error, "cannot create a software renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : mRenderer(renderer), mWindow(window), mSurface(surface), mSoftware(isSoftware(renderer)),
      mCopiesOpaque(mSoftware), mRasterizes(mSoftware), mRasterizesNext(mSoftware)
{
    const Size output = currentOutputSize();
    mDesignSize = mFrameSize = output;
    updateViewport();
}

SdlRenderer::~SdlRenderer()
{
    releaseCopies();
    SDL_DestroyRenderer(mRenderer);
    if (mSurface != nullptr) {
        SDL_FreeSurface(mSurface);
    }
}

Size SdlRenderer::currentOutputSize() const
{
    // If SDL fails without writing a size, the output counts as 0 x 0, which Viewport accepts.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    return Size(float(width), float(height));
}

void SdlRenderer::updateViewport()
{
    mViewport = Viewport(mDesignSize, mFrameSize, currentOutputSize());
}

void SdlRenderer::setView(Size designSize, Size frameSize)
{
    mDesignSize = designSize;
    mFrameSize = frameSize;
    updateViewport();
}

void SdlRenderer::followOutputSize()
{
    // The viewport remembers the size it was fitted to, so it is rebuilt only when that differs
    // from the size SDL reports now.
    if (!(currentOutputSize() == mViewport.getOutputSize())) {
        updateViewport();
    }
}

void SdlRenderer::releaseCopies()
{
    // One texture at a time, a texture whose only pixels are in its copy here takes them back
    // before the copy goes, so the memory held stays the same throughout.
    for (auto& [texture, copy] : mUploads) {
        texture->removeCopyOwner(this);
        if (copy.sdl != nullptr) {
            SDL_DestroyTexture(copy.sdl);
        }
        copy.own.reset();
    }
    mUploads.clear();
}

void SdlRenderer::setRasterizes(bool rasterizes)
{
    mRasterizesNext = rasterizes && mSoftware;
    if (mCanvas == nullptr && mVertices.empty()) {
        switchRasterizing(mRasterizesNext); // between frames: at once, so getSdlTexture follows
    }
}

void SdlRenderer::switchRasterizing(bool rasterizes)
{
    // The copies are of one kind or the other.
    if (rasterizes != mRasterizes) {
        releaseCopies();
        mRasterizes = rasterizes;
    }
}

SDL_Surface* SdlRenderer::canvasSurface() const
{
    SDL_Surface* surface = mSurface != nullptr ? mSurface : SDL_GetWindowSurface(mWindow);
    return surface != nullptr && isCanvasFormat(surface) ? surface : nullptr;
}

void SdlRenderer::beginFrame(Color4B clearColor)
{
    mStats = FrameStats{};
    followOutputSize();
    const Rect& frame = mViewport.getFrameInOutput();
    const SDL_Rect clip{int(std::lround(frame.origin.x)), int(std::lround(frame.origin.y)),
                        int(std::lround(frame.size.width)), int(std::lround(frame.size.height))};
    switchRasterizing(mRasterizesNext);
    if (mRasterizes) {
        SDL_Surface* surface = canvasSurface();
        if (surface == nullptr || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
            // Drawn by SDL from now on, with copies of its own, rather than not at all.
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot draw into the output (%s); SDL draws it",
                        surface == nullptr ? "not a 32-bit surface" : SDL_GetError());
            mRasterizesNext = false;
            switchRasterizing(false);
        } else {
            mLockedSurface = SDL_MUSTLOCK(surface) ? surface : nullptr;
            mCanvas = std::make_unique<SoftwareCanvas>(static_cast<std::uint32_t*>(surface->pixels), surface->w,
                                                       surface->h, surface->pitch);
            mCanvas->setClip(clip.x, clip.y, clip.w, clip.h);
            mPendingClear = clearColor;
            return;
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);

    // Nothing is drawn on the bars, even where the canvas is wider than the frame.
    SDL_RenderSetClipRect(mRenderer, &clip);
    SDL_SetRenderDrawColor(mRenderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderFillRect(mRenderer, &clip);
}

void SdlRenderer::drawQuad(Texture* picture, const Quad& quad, BlendMode blend)
{
    // Pictures of one atlas page are drawn from the page's one copy, in one run.
    Texture* texture = picture != nullptr ? &picture->getSource() : nullptr;
    const bool copies = copiesAsIs(picture, quad, blend);
    if (!mVertices.empty() && (texture != mBatchTexture || blend != mBatchBlend || copies != mBatchCopies)) {
        flush();
    }
    mBatchTexture = texture;
    mBatchBlend = blend;
    mBatchCopies = copies;

    const AffineTransform& designToOutput = mViewport.getDesignToOutput();
    const int first = int(mVertices.size());
    mVertices.push_back(toOutput(quad.bottomLeft, designToOutput));
    mVertices.push_back(toOutput(quad.bottomRight, designToOutput));
    mVertices.push_back(toOutput(quad.topLeft, designToOutput));
    mVertices.push_back(toOutput(quad.topRight, designToOutput));
    if (mCanvas == nullptr) {
        for (int corner : {0, 1, 2, 2, 1, 3}) {
            mIndices.push_back(first + corner);
        }
    }
    ++mStats.quads;
}

bool SdlRenderer::copiesAsIs(const Texture* picture, const Quad& quad, BlendMode blend) const
{
    // An opaque picture blended at full opacity comes out as its own pixels, so copying them
    // draws the same frame. Only the software renderer gains: there a run is drawn quad by quad
    // anyway, so splitting one costs nothing, while on a GPU blending is free and runs are not.
    return mCopiesOpaque && blend == BlendMode::Alpha && opaqueCorners(quad) &&
           (picture == nullptr || picture->isOpaque());
}

void SdlRenderer::flush()
{
    if (mVertices.empty()) {
        return;
    }
    if (mCanvas != nullptr) {
        drawRunOnCanvas();
    } else {
        drawRunWithSdl();
    }
    mVertices.clear();
    mIndices.clear();
}

void SdlRenderer::drawRunOnCanvas()
{
    const CanvasPicture* picture = nullptr;
    if (mBatchTexture != nullptr) {
        const Copy* copy = getCopy(*mBatchTexture);
        // A texture that could not be copied (logged there) is left out rather than drawn solid.
        if (copy == nullptr) {
            return;
        }
        picture = copy->own.get();
    }
    const CanvasBlend blend = toCanvas(mBatchBlend, mBatchCopies);
    // The frame's background is only filled if the first thing drawn does not cover it anyway
    // (a picture filling the screen, as most screens begin).
    const bool covered = blend == CanvasBlend::Copy &&
                         mCanvas->coversClip(mVertices[0], mVertices[1], mVertices[2], mVertices[3]);
    clearPending(covered);
    for (std::size_t quad = 0; quad < mVertices.size(); quad += 4) {
        mCanvas->drawQuad(picture, mVertices[quad], mVertices[quad + 1], mVertices[quad + 2], mVertices[quad + 3],
                          blend);
    }
    ++mStats.drawCalls;
}

void SdlRenderer::clearPending(bool frameCovered)
{
    if (!mPendingClear) {
        return;
    }
    if (frameCovered) {
        mCanvas->clearOutsideClip({0, 0, 0, 255});
    } else {
        mCanvas->clear({0, 0, 0, 255}, *mPendingClear);
    }
    mPendingClear.reset();
}

void SdlRenderer::drawRunWithSdl()
{
    const SDL_BlendMode mode = mBatchCopies ? SDL_BLENDMODE_NONE : toSdl(mBatchBlend);
    SDL_Texture* sdlTexture = nullptr;
    if (mBatchTexture != nullptr) {
        sdlTexture = getSdlTexture(*mBatchTexture);
        if (sdlTexture == nullptr) {
            return; // left out rather than drawn solid (logged there)
        }
        SDL_SetTextureBlendMode(sdlTexture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, mode);
    }
    constexpr int stride = sizeof(CanvasVertex);
    const CanvasVertex& first = mVertices.front();
    SDL_RenderGeometryRaw(mRenderer, sdlTexture, &first.x, stride, reinterpret_cast<const SDL_Color*>(&first.color),
                          stride, &first.u, stride, int(mVertices.size()), mIndices.data(), int(mIndices.size()),
                          sizeof(int));
    ++mStats.drawCalls;
}

void SdlRenderer::endFrame()
{
    flush();
    if (mCanvas != nullptr) {
        clearPending(false);
    }
    mCanvas.reset();
    if (mLockedSurface != nullptr) {
        SDL_UnlockSurface(mLockedSurface);
        mLockedSurface = nullptr;
    }
    if (mCaptureRequested) {
        mCaptureRequested = false;
        mCapturedFrame = readPixels();
    }
    SDL_RenderPresent(mRenderer);
    mLastStats = mStats;
}

std::unique_ptr<Image> SdlRenderer::takeCapturedFrame()
{
    return std::move(mCapturedFrame);
}

std::unique_ptr<Image> SdlRenderer::readPixels() const
{
    // The size comes from the viewport fitted in beginFrame, so the copy matches the layout the
    // frame was drawn with.
    const Size output = mViewport.getOutputSize();
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, int(output.width), int(output.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot create a surface for the frame: %s", SDL_GetError());
        return nullptr;
    }
    // The clip is not put back, as beginFrame sets it anew for each frame.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read the frame back: %s", SDL_GetError());
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Image> image = Image::fromSurface(pixels, &error);
    if (image == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", error.c_str());
    }
    return image;
}

SDL_Texture* SdlRenderer::getSdlTexture(Texture& texture)
{
    if (mRasterizes) {
        return nullptr;
    }
    const Copy* copy = getCopy(texture);
    return copy != nullptr ? copy->sdl : nullptr;
}

const SdlRenderer::Copy* SdlRenderer::getCopy(Texture& texture)
{
    if (const Copy* copy = findCopy(texture)) {
        return copy;
    }
    Copy made;
    if (mRasterizes) {
        made.own = copyForCanvas(texture);
    } else {
        made.sdl = upload(texture);
        if (made.sdl != nullptr) {
            SDL_SetTextureScaleMode(made.sdl, SDL_ScaleModeLinear);
        }
    }
    if (made.sdl == nullptr && made.own == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot upload a %dx%d texture: %s", texture.getPixelsWide(),
                     texture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    const Copy& kept = mUploads.emplace(&texture, std::move(made)).first->second;
    // The software renderer's copy gives the pixels back (readBackCopyOf): the texture gives up
    // its decoded ones here.
    texture.addCopyOwner(this);
    return &kept;
}

std::unique_ptr<CanvasPicture> SdlRenderer::copyForCanvas(const Texture& texture) const
{
    // The canvas draws from pixels in its own format, the output's, whatever the picture.
    const SDL_Surface* pixels = texture.getImage().getSurface();
    std::vector<std::uint32_t> argb(std::size_t(pixels->w) * std::size_t(pixels->h));
    if (SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), pixels->w * 4) != 0) {
        return nullptr;
    }
    return std::make_unique<CanvasPicture>(pixels->w, pixels->h, std::move(argb));
}

SDL_Texture* SdlRenderer::upload(const Texture& texture)
{
    SDL_Surface* pixels = texture.getImage().getSurface();
    if (!mSoftware) {
        return SDL_CreateTextureFromSurface(mRenderer, pixels);
    }
    // The software renderer copies an opaque picture onto its surface; in the surface's format
    // (the offscreen one's, and that of most windows) that is a plain copy of every row instead
    // of a conversion of every pixel of every frame. Pictures with transparency keep the
    // picture's own format: SDL blends from it with exact rounding, where its blender between
    // two pixels of the surface's format rounds differently and would change what is drawn.
    // The copy is written once here, straight from the picture, with no intermediate one, and
    // is a streaming texture so that its pixels can be read back (readBackCopyOf).
    const Uint32 format = mCopiesOpaque && texture.isOpaque() ? kSoftwareFormat : Uint32(SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* uploaded = SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (uploaded == nullptr) {
        return nullptr;
    }
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(uploaded, nullptr, &target, &pitch) != 0 ||
        SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch, format, target,
                          pitch) != 0) {
        SDL_DestroyTexture(uploaded);
        return nullptr;
    }
    SDL_UnlockTexture(uploaded);
    return uploaded;
}

const SdlRenderer::Copy* SdlRenderer::findCopy(const Texture& texture) const
{
    // The table is keyed by the textures the renderer unlinks itself from; looking one up
    // changes nothing.
    const auto it = mUploads.find(const_cast<Texture*>(&texture));
    return it != mUploads.end() ? &it->second : nullptr;
}

namespace {

// Pixels of a copy as they lie in memory.
struct CopiedPixels {
    Uint32 format = 0;
    int width = 0, height = 0;
    const void* pixels = nullptr;
    int pitch = 0;

    const Uint32* row(int y) const
    {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + std::ptrdiff_t(y) * pitch);
    }
};

CopiedPixels pixelsOf(const CanvasPicture& picture)
{
    return CopiedPixels{SDL_PIXELFORMAT_ARGB8888, picture.getWidth(), picture.getHeight(), picture.getRow(0),
                        picture.getWidth() * 4};
}

// SDL's copy, locked (the caller unlocks it); false if it cannot be read.
bool lockPixelsOf(SDL_Texture* texture, CopiedPixels& pixels)
{
    void* source = nullptr;
    if (SDL_QueryTexture(texture, &pixels.format, nullptr, &pixels.width, &pixels.height) != 0 ||
        SDL_LockTexture(texture, nullptr, &source, &pixels.pitch) != 0) {
        return false;
    }
    pixels.pixels = source;
    return true;
}

std::unique_ptr<Image> imageOf(const CopiedPixels& copied)
{
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, copied.width, copied.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr || SDL_ConvertPixels(copied.width, copied.height, copied.format, copied.pixels, copied.pitch,
                                               SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read a %dx%d texture back: %s", copied.width, copied.height,
                     SDL_GetError());
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return Image::fromSurface(pixels);
}

bool isOpaque(const CopiedPixels& copied, int x, int y, int width, int height)
{
    SDL_PixelFormat* layout = SDL_AllocFormat(copied.format);
    bool opaque = layout != nullptr;
    for (int row = y; opaque && row < y + height; ++row) {
        const Uint32* pixel = copied.row(row) + x;
        for (int column = 0; opaque && column < width; ++column) {
            opaque = (pixel[column] & layout->Amask) == layout->Amask;
        }
    }
    SDL_FreeFormat(layout);
    return opaque;
}

} // namespace

std::unique_ptr<Image> SdlRenderer::readBackCopyOf(const Texture& texture) const
{
    const Copy* copy = findCopy(texture);
    if (copy != nullptr && copy->own != nullptr) {
        return imageOf(pixelsOf(*copy->own));
    }
    CopiedPixels pixels;
    if (copy == nullptr || !lockPixelsOf(copy->sdl, pixels)) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read a texture back: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Image> image = imageOf(pixels);
    SDL_UnlockTexture(copy->sdl);
    return image;
}

bool SdlRenderer::isCopyOpaque(const Texture& texture, int x, int y, int width, int height) const
{
    const Copy* copy = findCopy(texture);
    if (copy != nullptr && copy->own != nullptr) {
        return copy->own->isOpaque(x, y, width, height);
    }
    CopiedPixels pixels;
    if (copy == nullptr || !lockPixelsOf(copy->sdl, pixels)) {
        return false; // blended, which is right whatever the pixels are
    }
    const bool opaque = isOpaque(pixels, x, y, width, height);
    SDL_UnlockTexture(copy->sdl);
    return opaque;
}

void SdlRenderer::releaseCopyOf(Texture& texture)
{
    const auto it = mUploads.find(&texture);
    if (it == mUploads.end()) {
        return;
    }
    if (&texture == mBatchTexture) {
        // A texture can go between drawQuad and endFrame only if its last holder let it go
        // mid-frame; draw what was queued with it while its copy still exists.
        flush();
        mBatchTexture = nullptr;
    }
    if (it->second.sdl != nullptr) {
        SDL_DestroyTexture(it->second.sdl);
    }
    mUploads.erase(it);
}

} // namespace gfx
