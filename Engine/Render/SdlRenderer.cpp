#include "Engine/Render/SdlRenderer.h"

#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <SDL.h>

#include <cmath>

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

SDL_Vertex toSdl(const Vertex& vertex, const AffineTransform& designToOutput)
{
    const Point p = designToOutput.apply(vertex.position);
    return SDL_Vertex{SDL_FPoint{p.x, p.y},
                      SDL_Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                      SDL_FPoint{vertex.texCoord.x, vertex.texCoord.y}};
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
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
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
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : mRenderer(renderer), mSurface(surface), mSoftware(isSoftware(renderer)), mCopiesOpaque(mSoftware)
{
    const Size output = currentOutputSize();
    mDesignSize = mFrameSize = output;
    updateViewport();
}

SdlRenderer::~SdlRenderer()
{
    // One texture at a time, a texture whose only pixels are in its copy here takes them back
    // before the copy goes, so the memory held stays the same throughout.
    for (const auto& [texture, upload] : mUploads) {
        texture->removeCopyOwner(this);
        SDL_DestroyTexture(upload);
    }
    SDL_DestroyRenderer(mRenderer);
    if (mSurface != nullptr) {
        SDL_FreeSurface(mSurface);
    }
}

Size SdlRenderer::currentOutputSize() const
{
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
    if (!(currentOutputSize() == mViewport.getOutputSize())) {
        updateViewport();
    }
}

void SdlRenderer::beginFrame(Color4B clearColor)
{
    mStats = FrameStats{};
    followOutputSize();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);

    // Nothing is drawn on the bars, even where the canvas is wider than the frame.
    const Rect& frame = mViewport.getFrameInOutput();
    const SDL_Rect clip{int(std::lround(frame.origin.x)), int(std::lround(frame.origin.y)),
                        int(std::lround(frame.size.width)), int(std::lround(frame.size.height))};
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

    const AffineTransform& toOutput = mViewport.getDesignToOutput();
    const int first = int(mVertices.size());
    mVertices.push_back(toSdl(quad.bottomLeft, toOutput));
    mVertices.push_back(toSdl(quad.bottomRight, toOutput));
    mVertices.push_back(toSdl(quad.topLeft, toOutput));
    mVertices.push_back(toSdl(quad.topRight, toOutput));
    for (int corner : {0, 1, 2, 2, 1, 3}) {
        mIndices.push_back(first + corner);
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
    const SDL_BlendMode mode = mBatchCopies ? SDL_BLENDMODE_NONE : toSdl(mBatchBlend);
    SDL_Texture* sdlTexture = nullptr;
    if (mBatchTexture != nullptr) {
        sdlTexture = getSdlTexture(*mBatchTexture);
        if (sdlTexture != nullptr) {
            SDL_SetTextureBlendMode(sdlTexture, mode);
        }
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, mode);
    }
    // A texture that could not be uploaded (logged there) is left out rather than drawn solid.
    if (mBatchTexture == nullptr || sdlTexture != nullptr) {
        SDL_RenderGeometry(mRenderer, sdlTexture, mVertices.data(), int(mVertices.size()), mIndices.data(),
                           int(mIndices.size()));
        ++mStats.drawCalls;
    }
    mVertices.clear();
    mIndices.clear();
}

void SdlRenderer::endFrame()
{
    flush();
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
    const Size output = mViewport.getOutputSize();
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, int(output.width), int(output.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot create a surface for the frame: %s", SDL_GetError());
        return nullptr;
    }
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
    if (SDL_Texture* copy = findCopy(texture)) {
        return copy;
    }
    SDL_Texture* uploaded = upload(texture);
    if (uploaded == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot upload a %dx%d texture: %s", texture.getPixelsWide(),
                     texture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    mUploads.emplace(&texture, uploaded);
    // The software renderer's copy gives the pixels back (readBackCopyOf): the texture gives up
    // its decoded ones here.
    texture.addCopyOwner(this);
    return uploaded;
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

SDL_Texture* SdlRenderer::findCopy(const Texture& texture) const
{
    // The table is keyed by the textures the renderer unlinks itself from; looking one up
    // changes nothing.
    const auto it = mUploads.find(const_cast<Texture*>(&texture));
    return it != mUploads.end() ? it->second : nullptr;
}

std::unique_ptr<Image> SdlRenderer::readBackCopyOf(const Texture& texture) const
{
    SDL_Texture* copy = findCopy(texture);
    Uint32 format = 0;
    int width = 0, height = 0;
    void* source = nullptr;
    int pitch = 0;
    if (copy == nullptr || SDL_QueryTexture(copy, &format, nullptr, &width, &height) != 0 ||
        SDL_LockTexture(copy, nullptr, &source, &pitch) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read a texture back: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const bool read = pixels != nullptr && SDL_ConvertPixels(width, height, format, source, pitch, SDL_PIXELFORMAT_RGBA32,
                                                             pixels->pixels, pixels->pitch) == 0;
    SDL_UnlockTexture(copy);
    if (!read) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot read a %dx%d texture back: %s", width, height, SDL_GetError());
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return Image::fromSurface(pixels);
}

bool SdlRenderer::isCopyOpaque(const Texture& texture, int x, int y, int width, int height) const
{
    SDL_Texture* copy = findCopy(texture);
    Uint32 format = 0;
    void* source = nullptr;
    int pitch = 0;
    const SDL_Rect area{x, y, width, height};
    if (copy == nullptr || SDL_QueryTexture(copy, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_LockTexture(copy, &area, &source, &pitch) != 0) {
        return false; // blended, which is right whatever the pixels are
    }
    SDL_PixelFormat* layout = SDL_AllocFormat(format);
    bool opaque = layout != nullptr;
    for (int row = 0; opaque && row < height; ++row) {
        const auto* pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source) + row * pitch);
        for (int column = 0; opaque && column < width; ++column) {
            opaque = (pixel[column] & layout->Amask) == layout->Amask;
        }
    }
    SDL_FreeFormat(layout);
    SDL_UnlockTexture(copy);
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
    SDL_DestroyTexture(it->second);
    mUploads.erase(it);
}

} // namespace gfx
