"""Path builders: each function returns a function of a cairo context that adds one closed path.

Keeping shapes as builders lets the painting helpers stroke, fill, clip and shadow the very same
outline. Coordinates are points, y down.
"""
import math


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)

    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()
    return path


def circle(cx, cy, r):
    def path(ctx):
        ctx.new_sub_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.close_path()
    return path


def ellipse(cx, cy, rx, ry):
    def path(ctx):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.new_sub_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.close_path()
        ctx.restore()
    return path


def polygon(points, smooth=0.0):
    """A closed polygon; with smooth > 0 its corners are rounded by that many points."""
    def path(ctx):
        if smooth <= 0:
            ctx.move_to(*points[0])
            for p in points[1:]:
                ctx.line_to(*p)
            ctx.close_path()
            return
        n = len(points)
        for i in range(n):
            p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
            a = _toward(p1, p0, smooth)
            b = _toward(p1, p2, smooth)
            if i == 0:
                ctx.move_to(*a)
            else:
                ctx.line_to(*a)
            ctx.curve_to(*_lerp(a, p1, 0.55), *_lerp(b, p1, 0.55), *b)
        ctx.close_path()
    return path


def polyline(points):
    """An open line through the points (for strokes)."""
    def path(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
    return path


def _toward(p, q, d):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    d = min(d, length / 2)
    return (p[0] + dx / length * d, p[1] + dy / length * d)


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def star_points(cx, cy, outer, inner, points=5, rotation=-math.pi / 2):
    result = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = rotation + i * math.pi / points
        result.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return result


def star(cx, cy, outer, inner, points=5, rotation=-math.pi / 2, smooth=0.0):
    return polygon(star_points(cx, cy, outer, inner, points, rotation), smooth)


def regular(cx, cy, r, sides, rotation=-math.pi / 2, smooth=0.0):
    pts = [(cx + r * math.cos(rotation + i * 2 * math.pi / sides),
            cy + r * math.sin(rotation + i * 2 * math.pi / sides)) for i in range(sides)]
    return polygon(pts, smooth)


def shield(cx, top, w, h):
    """A heater shield: flat top with rounded shoulders, sides curving to a point at the bottom."""
    x0, x1 = cx - w / 2, cx + w / 2
    bottom = top + h
    shoulder = h * 0.12

    def path(ctx):
        ctx.move_to(x0 + shoulder, top)
        ctx.line_to(x1 - shoulder, top)
        ctx.curve_to(x1 - shoulder * 0.3, top, x1, top + shoulder * 0.3, x1, top + shoulder)
        ctx.curve_to(x1, top + h * 0.55, cx + w * 0.28, bottom - h * 0.1, cx, bottom)
        ctx.curve_to(cx - w * 0.28, bottom - h * 0.1, x0, top + h * 0.55, x0, top + shoulder)
        ctx.curve_to(x0, top + shoulder * 0.3, x0 + shoulder * 0.3, top, x0 + shoulder, top)
        ctx.close_path()
    return path


def heart(cx, cy, size):
    """A heart whose width and height are about size, centred on (cx, cy)."""
    s = size / 2

    def path(ctx):
        ctx.move_to(cx, cy + s * 0.95)
        ctx.curve_to(cx - s * 0.35, cy + s * 0.6, cx - s * 1.0, cy + s * 0.15, cx - s * 1.0, cy - s * 0.35)
        ctx.curve_to(cx - s * 1.0, cy - s * 0.85, cx - s * 0.45, cy - s * 1.05, cx, cy - s * 0.55)
        ctx.curve_to(cx + s * 0.45, cy - s * 1.05, cx + s * 1.0, cy - s * 0.85, cx + s * 1.0, cy - s * 0.35)
        ctx.curve_to(cx + s * 1.0, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95)
        ctx.close_path()
    return path


def bolt(cx, cy, size):
    """A lightning bolt leaning right, about size tall."""
    s = size / 2
    pts = [(0.22, -1.0), (-0.48, 0.1), (-0.06, 0.1), (-0.28, 1.0), (0.5, -0.22), (0.08, -0.22), (0.34, -1.0)]
    return polygon([(cx + x * s, cy + y * s) for x, y in pts], smooth=size * 0.03)


def sword(cx, cy, length, angle=-math.pi / 4, blade_w=None):
    """A straight sword pointing along angle (default: up-right), centred at (cx, cy).
    Returned as (blade, guard, grip, pommel) builders so each part can have its own colour."""
    blade_w = blade_w or length * 0.16
    ux, uy = math.cos(angle), math.sin(angle)
    vx, vy = -uy, ux

    def at(u, v):
        return (cx + ux * u * length + vx * v, cy + uy * u * length + vy * v)

    blade = polygon([at(-0.12, -blade_w / 2), at(0.36, -blade_w / 2), at(0.5, 0),
                     at(0.36, blade_w / 2), at(-0.12, blade_w / 2)], smooth=length * 0.01)
    gw = blade_w * 1.55
    guard = polygon([at(-0.17, -gw), at(-0.11, -gw), at(-0.11, gw), at(-0.17, gw)], smooth=length * 0.025)
    grip = polygon([at(-0.36, -blade_w * 0.3), at(-0.17, -blade_w * 0.3),
                    at(-0.17, blade_w * 0.3), at(-0.36, blade_w * 0.3)])
    px, py = at(-0.41, 0)
    pommel = circle(px, py, blade_w * 0.5)
    return blade, guard, grip, pommel


def cube_faces(cx, cy, r):
    """An isometric cube seen from above: top, left and right faces, about 2r wide."""
    h = r * 0.58
    top = polygon([(cx, cy - r), (cx + r * 0.87, cy - r + h), (cx, cy - r + 2 * h), (cx - r * 0.87, cy - r + h)])
    left = polygon([(cx - r * 0.87, cy - r + h), (cx, cy - r + 2 * h), (cx, cy + r), (cx - r * 0.87, cy + r - h)])
    right = polygon([(cx + r * 0.87, cy - r + h), (cx, cy - r + 2 * h), (cx, cy + r), (cx + r * 0.87, cy + r - h)])
    outline = polygon([(cx, cy - r), (cx + r * 0.87, cy - r + h), (cx + r * 0.87, cy + r - h), (cx, cy + r),
                       (cx - r * 0.87, cy + r - h), (cx - r * 0.87, cy - r + h)])
    return top, left, right, outline


def union(*paths):
    def path(ctx):
        for p in paths:
            p(ctx)
    return path


def transformed(path, dx=0.0, dy=0.0, scale=1.0, angle=0.0, about=(0.0, 0.0)):
    """The path moved, scaled and turned about a point."""
    def built(ctx):
        ctx.save()
        ctx.translate(about[0] + dx, about[1] + dy)
        ctx.rotate(angle)
        ctx.scale(scale, scale)
        ctx.translate(-about[0], -about[1])
        path(ctx)
        ctx.restore()
    return built
