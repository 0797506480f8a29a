/*
 * Supplies the small value types and arithmetic behind layout, hit tests and drawing. Points and
 * sizes combine into rectangles, and transforms map points from one coordinate space to another.
 * Everything is returned by value, so no operation changes its operands, and equality compares
 * floats exactly, without a tolerance.
 */
#pragma once

#include <cmath>

namespace gfx {

// Plain value types for positions and extents in points (or pixels where a name says so).
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float x_, float y_) : x(x_), y(y_) {}

    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
    float distance(Point o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

// An axis-aligned rectangle: `origin` is its lower-left corner (y grows upwards).
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Point getCenter() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

    // Edges count as inside.
    constexpr bool containsPoint(Point p) const
    {
        // Expects a non-negative size: with a negative width the maximum lies below the minimum
        // and no point passes. A zero-size rectangle contains just its origin.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const
    {
        // Tests for a gap on either axis and negates the result. Shared edges count as an
        // intersection: x ranges 0-10 and 10-20 meet, since 10 < 10 is false.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transform that applies `first`, then this one.
    constexpr AffineTransform concat(const AffineTransform& first) const
    {
        // Order matters: translation(10, 0).concat(scale(2, 2)) sends (3, 0) to 16, while scale(2,
        // 2).concat(translation(10, 0)) sends it to 26.
        return {a * first.a + c * first.b,
                b * first.a + d * first.b,
                a * first.c + c * first.d,
                b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx,
                b * first.tx + d * first.ty + ty};
    }

    constexpr AffineTransform inverse() const
    {
        const float det = a * d - b * c;
        // A zero determinant means the transform flattens the plane and has no inverse; identity
        // avoids dividing by zero, but does not undo the transform.
        if (det == 0) {
            return identity();
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone through the inverted matrix. With a = 2, d = 4, tx = 10, ty = 20,
        // the inverse has a = 0.5, d = 0.25 and both offsets -5, so (10, 20) returns to (0, 0).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The bounding box of `r` after the transform.
    Rect applyToRect(const Rect& r) const;
};

} // namespace gfx
