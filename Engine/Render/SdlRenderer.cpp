#include "Engine/Render/SdlRenderer.h"

#include "Engine/Resources/Image.h"
#include "Engine/Resources/Texture.h"

#include <SDL.h>

#include <cmath>

namespace gfx {

namespace {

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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : mRenderer(renderer), mSurface(surface)
{
    const Size output = currentOutputSize();
    mDesignSize = mFrameSize = output;
    updateViewport();
}

SdlRenderer::~SdlRenderer()
{
    for (const auto& [texture, upload] : mUploads) {
        texture->removeCopyOwner(this);
    }
    // Destroying the renderer destroys every SDL texture it made.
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
    if (!mVertices.empty() && (texture != mBatchTexture || blend != mBatchBlend)) {
        flush();
    }
    mBatchTexture = texture;
    mBatchBlend = blend;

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

void SdlRenderer::flush()
{
    if (mVertices.empty()) {
        return;
    }
    SDL_Texture* sdlTexture = nullptr;
    if (mBatchTexture != nullptr) {
        sdlTexture = getSdlTexture(*mBatchTexture);
        if (sdlTexture != nullptr) {
            SDL_SetTextureBlendMode(sdlTexture, toSdl(mBatchBlend));
        }
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, toSdl(mBatchBlend));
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
    if (const auto it = mUploads.find(&texture); it != mUploads.end()) {
        return it->second;
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(mRenderer, texture.getImage().getSurface());
    if (uploaded == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_RENDER, "cannot upload a %dx%d texture: %s", texture.getPixelsWide(),
                     texture.getPixelsHigh(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    mUploads.emplace(&texture, uploaded);
    texture.addCopyOwner(this);
    return uploaded;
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
