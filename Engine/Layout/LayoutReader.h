#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Layout/LayoutAnimationManager.h"
#include "Engine/Layout/LayoutTimeline.h"
#include "Engine/Nodes/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

class LayoutBuild;
class LayoutLoaderLibrary;
struct LayoutElement;

// A name in a layout that no one took: a member the root did not bind (unknown, or a node of
// the wrong type), or a selector the root's hooks did not resolve. The tree is complete all the
// same; the shipped layouts are checked to have none.
struct LayoutBindingIssue {
    enum class Kind { Member, MenuSelector, ControlSelector };

    Kind kind;
    std::string name;
    std::string message; // "<file>:<line>: member \"bg:\" was not bound by the root"
};

// Reads layout files (docs/layout-format.md) into node trees with the loaders of a library,
// which it borrows. A read builds the whole tree first; only then, in this order, are its
// timeline started, its members offered to the root (LayoutMemberAssigner), its buttons'
// selectors resolved by the root (LayoutSelectorResolver), and the loaded callbacks made
// (LayoutLoadListener). A read either gives the complete tree or null with a message naming
// the file, the line and the element (an unknown class, a missing picture or font, malformed
// text); a failed read binds nothing and leaves nothing behind. Every read makes new nodes, so
// reading a file twice gives two independent trees. Main thread only.
class LayoutReader {
public:
    // The canvas layouts are drawn on, in layout points; layers are this large unless a layout
    // says otherwise.
    static constexpr Size kCanvasSize{384, 568};

    explicit LayoutReader(const LayoutLoaderLibrary& library);
    LayoutReader(const LayoutReader&) = delete;
    LayoutReader& operator=(const LayoutReader&) = delete;

    // Reads the layout file `file`: a name found through the search paths ("mainui.layout"), or
    // a path. Null on failure, with the reason in getError() (also logged).
    RefPtr<Node> read(const std::string& file);
    // Reads a layout from its text; `fileName` names it in messages.
    RefPtr<Node> readText(std::string_view text, const std::string& fileName);

    // Of the last read: its error ("" when it succeeded), the names no one took, and its
    // animation manager (null when it failed).
    const std::string& getError() const { return mError; }
    const std::vector<LayoutBindingIssue>& getBindingIssues() const { return mBindingIssues; }
    LayoutAnimationManager* getAnimationManager() const { return mAnimationManager.get(); }

private:
    // Forgets the results of the last read.
    void start(const std::string& fileName);
    RefPtr<Node> fail(std::string error);
    // The root node of the document element, and its timeline if it has one.
    static RefPtr<Node> buildTree(LayoutBuild& build, const LayoutElement& document,
                                  std::optional<LayoutTimeline>& timeline);
    void bindMembers(const LayoutBuild& build, Node* root);
    void resolveSelectors(const LayoutBuild& build, Node* root);
    void addIssue(LayoutBindingIssue::Kind kind, const std::string& name, int line, const std::string& what);

    const LayoutLoaderLibrary& mLibrary;
    std::string mFileName;
    std::string mError;
    std::vector<LayoutBindingIssue> mBindingIssues;
    RefPtr<LayoutAnimationManager> mAnimationManager;
};

} // namespace gfx
