#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"

namespace gfx {

class LayoutElementReader;
struct LayoutElement;

// Makes the node of one layout element: the loader of the class "Node", and the base of the
// loaders of every other class. It sets the properties every node has (name, member, tag,
// position, anchor, scale, rotation, z-order, visibility, colour, opacity and their cascading),
// then its class's own, then builds the child elements. Loaders are registered by class name
// in a LayoutLoaderLibrary, which owns them; they keep no state, so one loader serves every
// element of its class and every read.
class NodeLoader {
public:
    // Bounds on coordinates and sizes, in layout points: far beyond any screen, near enough to
    // keep every computation finite.
    static constexpr float kMaxCoordinate = 100000;

    virtual ~NodeLoader() = default;

    // The node of `element` with its properties and children; null once the read has failed.
    RefPtr<Node> load(LayoutElementReader& element) const;

protected:
    // The bare node, with its class's defaults and whatever it is made from (a picture, a font);
    // null when it cannot be made, after `element.fail`.
    virtual Node* createNode(LayoutElementReader& element) const;
    // The attributes the class adds: for a plain node its content size.
    virtual void setProperties(Node* node, LayoutElementReader& element) const;
    // Builds the child elements as children of `node`, in file order.
    virtual void loadChildren(Node* node, LayoutElementReader& element) const;

    // Sets the content size from the attribute "size", else to `byDefault` when given.
    static void setSize(Node* node, LayoutElementReader& element, const Size* byDefault = nullptr);
    // Builds `child` and adds it to `node`; false once the read has failed.
    static bool addChildElement(Node* node, const LayoutElement& child, LayoutElementReader& element);

private:
    static void setCommonProperties(Node* node, LayoutElementReader& element);
};

} // namespace gfx
