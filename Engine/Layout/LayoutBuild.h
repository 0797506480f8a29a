#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItem.h"

#include <string>
#include <utility>
#include <vector>

namespace gfx {

class LayoutLoaderLibrary;
class NodeLoader;
struct Services;

// The state of one read of a layout: the file's name for messages, the loader library, the
// first error, and what the tree asks for once it is complete (members to bind, selectors to
// resolve, named nodes for the timeline, nodes whose loaded callback is due). The reader makes
// one for each read and drops it after, so nothing carries over from one read to the next; it
// holds a reference on every node it lists, so a failed read frees the whole partial tree.
class LayoutBuild {
public:
    // A name the tree asks to have bound: a member, or a button's selector.
    template <typename T>
    struct Binding {
        std::string name;
        int line;
        RefPtr<T> node;
    };
    struct LoadedNode {
        RefPtr<Node> node;
        const NodeLoader* loader;
    };

    LayoutBuild(const LayoutLoaderLibrary& library, std::string fileName);

    // The node of `element` with its properties and everything below it, made to become a child
    // of `parent` (null for the root) but not added to it; null once the read has failed.
    RefPtr<Node> buildNode(const LayoutElement& element, Node* parent);

    // Records the read's first error: "<file>:<line>: <Class member="x:">: message".
    void fail(const LayoutElement& element, const std::string& message);
    bool failed() const { return !mError.empty(); }
    const std::string& getError() const { return mError; }
    const std::string& getFileName() const { return mFileName; }

    // The engine's services (pictures, fonts), or null when none are installed.
    Services* getServices() const;

    void addMember(const std::string& name, int line, Node* node);
    void addMenuSelector(const std::string& name, int line, MenuItem* item);
    void addControlSelector(const std::string& name, int line, ControlButton* button);
    void addNamedNode(const std::string& name, Node* node);

    // In file order.
    const std::vector<Binding<Node>>& getMembers() const { return mMembers; }
    const std::vector<Binding<MenuItem>>& getMenuSelectors() const { return mMenuSelectors; }
    const std::vector<Binding<ControlButton>>& getControlSelectors() const { return mControlSelectors; }
    // Children before their parent, the root last.
    const std::vector<LoadedNode>& getLoadedNodes() const { return mLoadedNodes; }
    // Every node the file gives `name`.
    std::vector<Node*> findNamedNodes(const std::string& name) const;

private:
    const LayoutLoaderLibrary& mLibrary;
    std::string mFileName;
    std::string mError;
    std::vector<Binding<Node>> mMembers;
    std::vector<Binding<MenuItem>> mMenuSelectors;
    std::vector<Binding<ControlButton>> mControlSelectors;
    std::vector<std::pair<std::string, RefPtr<Node>>> mNamedNodes;
    std::vector<LoadedNode> mLoadedNodes;
};

} // namespace gfx
