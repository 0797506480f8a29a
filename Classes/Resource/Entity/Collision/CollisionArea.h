#pragma once

namespace qv {

// An axis-aligned rectangle with its own anchor, scale and position: the shape behind every hit
// test and visibility test of the game (entities, layers, the quadtree, screens). The raw
// rectangle (x1, y1)-(x2, y2) is kept as given, so x2 < x1 or y2 < y1 keeps its orientation;
// `buildCollution` places it by anchor, scale and position, and every test works on that built
// rectangle with inclusive bounds. Engine points, y growing upwards. A plain value.
class CollisionArea {
public:
    CollisionArea() { initArea(); }
    CollisionArea(int x1, int y1, int x2, int y2);
    CollisionArea(const CollisionArea&) = default;
    CollisionArea& operator=(const CollisionArea&) = default;
    virtual ~CollisionArea() { destroyArea(); }

    // Every field to its default: the empty rectangle at the origin, anchor 0, scale 1.
    virtual void initArea();
    virtual void destroyArea() {}
    virtual void setArea(int x1, int y1, int x2, int y2);
    // Both copy all ten fields.
    virtual void setArea(const CollisionArea* other);
    virtual void setArea(const CollisionArea& other);
    // (x, y) with a width and height: x2 = x + w, y2 = y + h.
    virtual void setWide(int x, int y, int w, int h);
    virtual void setPosition(int x, int y);
    // The rectangle placed by anchor, scale and position, with default anchor, scale and position
    // itself; the orientation of the raw rectangle is kept.
    virtual CollisionArea buildCollution() const;

    void setAnchorPoint(float x, float y);
    // (0, 0) to the integer parts of the size times the scale.
    void setContentsSize(int w, int h);
    void move(int dx, int dy);
    // Each answers whether the value was already the one given.
    bool setScaleX(float scale);
    bool setScaleY(float scale);

    // Tests on the built rectangle of this area (bounds inclusive).
    // The point lies inside; y may lie between y1 and y2 in either order.
    bool collisionPoint(int x, int y) const;
    bool collisionArea(int x1, int y1, int x2, int y2) const;
    // Against the other area built, its y bounds put in order.
    bool collisionArea(const CollisionArea& other) const;
    bool collisionArea(const CollisionArea* other) const;
    // The raw rectangle of `other` lies inside the built rectangle.
    bool inAroundArea(const CollisionArea& other) const;
    // Only the four rectangle fields of `out` change: the intersection, or the bounding union, of
    // the built rectangle and the raw rectangle of `other`.
    void inCompareArea(const CollisionArea& other, CollisionArea& out) const;
    void outCompareArea(const CollisionArea& other, CollisionArea& out) const;
    // Debugging aid: builds the rectangle and draws nothing.
    void drawArea() const;

    int x1;
    int y1;
    int x2;
    int y2;
    float anchorX;   // the fraction of the size that sits at the position
    float anchorY;
    float scaleX;
    float scaleY;
    float positionX;
    float positionY;
};

} // namespace qv
