"""A cairo surface measured in points, with the few raster operations cairo lacks (blur).

Sheets draw in points with y pointing down; the canvas maps points to pixels by its scale
(1 for iphonehd/, 2 for ipad/), so one drawing function serves both resolutions.
"""
import cairo
import numpy


class Canvas:
    def __init__(self, width, height, scale):
        self.w = width
        self.h = height
        self.scale = scale
        self.surface = cairo.ImageSurface(
            cairo.FORMAT_ARGB32, int(round(width * scale)), int(round(height * scale)))
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(scale, scale)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def layer(self):
        """A blank canvas of the same size and scale, to draw something that is then blurred or
        composited as a whole."""
        return Canvas(self.w, self.h, self.scale)

    def paint_layer(self, other, alpha=1.0, operator=cairo.OPERATOR_OVER):
        ctx = self.ctx
        ctx.save()
        ctx.identity_matrix()
        ctx.set_operator(operator)
        ctx.set_source_surface(other.surface, 0, 0)
        ctx.paint_with_alpha(alpha)
        ctx.restore()

    def stamp(self, x, y, width, height, draw):
        """Draws a picture of its own (draw(canvas) on a width x height canvas) at (x, y), e.g. a
        block icon inside a gauge frame, exactly as it looks on its own."""
        part = Canvas(width, height, self.scale)
        draw(part)
        ctx = self.ctx
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1 / self.scale, 1 / self.scale)
        ctx.set_source_surface(part.surface, 0, 0)
        ctx.paint()
        ctx.restore()

    def pixels(self):
        """The surface's premultiplied BGRA pixels as a writable (height, width, 4) array."""
        self.surface.flush()
        stride = self.surface.get_stride()
        data = numpy.ndarray(
            shape=(self.surface.get_height(), stride // 4, 4), dtype=numpy.uint8,
            buffer=self.surface.get_data())
        return data[:, :self.surface.get_width(), :]

    def blur(self, radius_points):
        """Blurs the whole canvas in place: three box passes, close to a gaussian."""
        radius = max(1, int(round(radius_points * self.scale / 2)))
        px = self.pixels()
        img = px.astype(numpy.float32)
        for _ in range(3):
            img = _box(_box(img, radius, 0), radius, 1)
        px[...] = numpy.clip(img + 0.5, 0, 255).astype(numpy.uint8)
        self.surface.mark_dirty()

    def fade_edges(self, points):
        """Fades the canvas to nothing towards its border, over `points` from each edge: what a
        blur spreads past the picture's edge then ends softly inside it instead of being cut."""
        px = self.pixels()
        height, width = px.shape[:2]
        span = max(1.0, points * self.scale)
        ramp_x = numpy.clip(numpy.minimum(numpy.arange(width) + 0.5, width - numpy.arange(width) - 0.5) / span, 0, 1)
        ramp_y = numpy.clip(numpy.minimum(numpy.arange(height) + 0.5, height - numpy.arange(height) - 0.5) / span, 0, 1)
        # Premultiplied pixels: scaling all four channels keeps the colour and lowers the alpha.
        factor = (ramp_y[:, None] * ramp_x[None, :]) ** 2
        px[...] = (px * factor[:, :, None] + 0.5).astype(numpy.uint8)
        self.surface.mark_dirty()

    def save(self, path):
        self.surface.write_to_png(path)


def _box(img, radius, axis):
    """A box blur of width 2 * radius + 1 along one axis, edges padded with transparency."""
    pad = [(0, 0)] * img.ndim
    pad[axis] = (radius + 1, radius)
    summed = numpy.cumsum(numpy.pad(img, pad), axis=axis)
    n = img.shape[axis]
    hi = numpy.take(summed, range(2 * radius + 1, 2 * radius + 1 + n), axis=axis)
    lo = numpy.take(summed, range(0, n), axis=axis)
    return (hi - lo) / (2 * radius + 1)
