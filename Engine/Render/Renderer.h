#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Render/Viewport.h"

namespace gfx {

class Texture;

// How a drawn picture combines with what is already there.
enum class BlendMode {
    Alpha,    // ordinary transparency
    Additive, // source 1, destination 1: lights and glows brighten what lies below
};

// One corner of a drawn quad. `position` is in design points (origin at the canvas's bottom
// left, y up); `texCoord` is 0..1 across the texture (origin at the picture's top left, as in
// the image file); `color` multiplies the texture, or is the fill when nothing is textured.
struct Vertex {
    Point position;
    Point texCoord;
    Color4B color;
};

// A rectangle after its node's transform: four corners in design points.
struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    // The quad of `local` (a rectangle in the node's own space) under `nodeToWorld`, showing
    // `texCoords` (0..1, origin top left) mirrored as asked, every corner in `color`.
    static Quad make(const AffineTransform& nodeToWorld, const Rect& local, const Rect& texCoords,
                     Color4B color, bool flipX = false, bool flipY = false);
    // An untextured quad of `local` under `nodeToWorld` filled with `color`.
    static Quad solid(const AffineTransform& nodeToWorld, const Rect& local, Color4B color);
};

// Numbers of the last finished frame, for tests and benchmarks.
struct FrameStats {
    int quads = 0;
    int drawCalls = 0; // one per run of quads that share a texture and blend mode
};

// What the nodes draw through. A frame is `beginFrame`, any number of `drawQuad` in painting
// order (back to front), then `endFrame`, which puts the frame on screen or in the surface.
// The backend owns the renderer and lends it to the director. Main thread only.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Fits the design canvas into the frame and the frame into the output (window or surface);
    // see Viewport. Takes effect from the next frame.
    virtual void setView(Size designSize, Size frameSize) = 0;
    virtual const Viewport& getViewport() const = 0;

    // Starts a frame: the output turns black and the frame area `clearColor`.
    virtual void beginFrame(Color4B clearColor = {0, 0, 0, 255}) = 0;
    // Draws `quad` with `texture` (null: a solid quad in its vertex colours). Quads are queued
    // and drawn in order; a run that shares texture and blend mode is one draw call.
    virtual void drawQuad(Texture* texture, const Quad& quad, BlendMode blend) = 0;
    virtual void endFrame() = 0;

    virtual FrameStats getLastFrameStats() const = 0;
};

} // namespace gfx
