"""Painting helpers shared by every sheet: gradients, outlined fills, gloss, glows and shadows.

They all take a path builder (a function of the cairo context that adds a path) so a shape is
described once and can be stroked, filled, clipped or shadowed with the same outline.
"""
import math

import cairo

from . import palette

INK = palette.INK


def rgba(colour, alpha=1.0):
    return (*colour, alpha)


def vertical(y0, y1, stops):
    """A linear gradient from y0 (top) to y1 (bottom); stops are (offset, colour[, alpha])."""
    g = cairo.LinearGradient(0, y0, 0, y1)
    _add_stops(g, stops)
    return g


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    _add_stops(g, stops)
    return g


def radial(cx, cy, r, stops, inner=0.0, fx=None, fy=None):
    g = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, inner, cx, cy, r)
    _add_stops(g, stops)
    return g


def _add_stops(g, stops):
    for stop in stops:
        offset, colour = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        g.add_color_stop_rgba(offset, *colour, alpha)


def set_source(ctx, source):
    if isinstance(source, cairo.Pattern):
        ctx.set_source(source)
    elif len(source) == 4:
        ctx.set_source_rgba(*source)
    else:
        ctx.set_source_rgb(*source)


def fill(ctx, path, source):
    ctx.new_path()
    path(ctx)
    set_source(ctx, source)
    ctx.fill()


def stroke(ctx, path, source, width):
    ctx.new_path()
    path(ctx)
    set_source(ctx, source)
    ctx.set_line_width(width)
    ctx.stroke()


def outlined(ctx, path, source, outline=1.5, ink=INK):
    """The game's basic look: a shape filled with its colour inside a rounded dark outline.
    The outline is stroked at twice its width first, so the fill covers its inner half."""
    stroke(ctx, path, ink, outline * 2)
    fill(ctx, path, source)


def inked_line(ctx, path, colour, width, outline=1.0, ink=INK):
    """An open stroke (a bow, a tick, a handle) in the house style: the colour inside a dark edge."""
    stroke(ctx, path, ink, width + outline * 2)
    stroke(ctx, path, colour, width)


def clipped(ctx, path, draw):
    """Runs draw() with everything clipped to the path."""
    ctx.save()
    ctx.new_path()
    path(ctx)
    ctx.clip()
    draw()
    ctx.restore()


def gloss(ctx, path, top, bottom, alpha=0.45):
    """The shine on the upper part of a shape: a white band fading downwards, clipped to it."""
    def draw():
        ctx.rectangle(-1e4, top, 2e4, bottom - top)
        set_source(ctx, vertical(top, bottom, [(0, palette.WHITE, alpha), (1, palette.WHITE, 0.0)]))
        ctx.fill()
    clipped(ctx, path, draw)


def inner_shade(ctx, path, colour, width, alpha=0.5):
    """A soft dark rim just inside the shape's edge, which makes it read as rounded."""
    def draw():
        ctx.new_path()
        path(ctx)
        ctx.set_line_width(width * 2)
        set_source(ctx, rgba(colour, alpha))
        ctx.stroke()
    clipped(ctx, path, draw)


def glow(canvas, path, colour, radius, alpha=1.0):
    """A soft halo of the shape: the filled shape drawn on a layer, blurred, laid underneath.
    The shape is placed as the canvas's current transform places it."""
    layer = canvas.layer()
    layer.ctx.set_matrix(canvas.ctx.get_matrix())
    fill(layer.ctx, path, colour)
    layer.blur(radius)
    layer.fade_edges(radius)
    canvas.paint_layer(layer, alpha)


def shadow(canvas, path, dx=0.0, dy=2.0, radius=2.0, alpha=0.45):
    """A soft drop shadow of the shape, offset down and right, placed as the canvas's current
    transform places the shape."""
    layer = canvas.layer()
    layer.ctx.set_matrix(canvas.ctx.get_matrix())
    layer.ctx.translate(dx, dy)
    fill(layer.ctx, path, INK)
    layer.blur(radius)
    layer.fade_edges(radius)
    canvas.paint_layer(layer, alpha)


def radial_burst(ctx, cx, cy, r, colour, rays=12, width=0.5, alpha=0.8, phase=0.0):
    """Light rays from a centre, each a thin wedge fading outwards."""
    ctx.save()
    for i in range(rays):
        a = phase + i * 2 * math.pi / rays
        half = width * math.pi / rays
        ctx.new_path()
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a - half, a + half)
        ctx.close_path()
        set_source(ctx, radial(cx, cy, r, [(0, colour, alpha), (1, colour, 0.0)]))
        ctx.fill()
    ctx.restore()


def soft_disc(ctx, cx, cy, r, colour, alpha=1.0, core=0.0):
    """A round glow: full at the centre (or up to core × r), fading to nothing at r."""
    ctx.new_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    set_source(ctx, radial(cx, cy, r, [(0, colour, alpha), (core, colour, alpha), (1, colour, 0.0)]))
    ctx.fill()
