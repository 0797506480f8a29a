#pragma once

namespace gfx {

class Node;
class NodeLoader;

// What a node of a layout (a screen's root, above all) implements to finish its set-up once the
// layout has been read: the reader calls it after the whole tree is built and every member and
// selector is bound, on each node of the tree that implements it, children before their parent,
// so the root comes last. `loader` is the loader that made the node.
class LayoutLoadListener {
public:
    virtual ~LayoutLoadListener() = default;

    virtual void onLayoutLoaded(Node* node, const NodeLoader* loader) = 0;
};

} // namespace gfx
