/*
 * Reads a layout file into a finished node tree in a fixed order: parse the text, build the nodes,
 * load the timeline, bind members and selectors to the root, start the timeline, then tell the
 * listeners. An error up to the timeline's loading ends the read with null and a logged message.
 * From the binding on nothing fails the read: a name the root does not take becomes a binding
 * issue, and the tree is still returned.
 */
#include "Engine/Layout/LayoutReader.h"

#include "Engine/Base/Log.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Layout/LayoutBuild.h"
#include "Engine/Layout/LayoutDocument.h"
#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Layout/LayoutLoadListener.h"
#include "Engine/Layout/LayoutMemberAssigner.h"
#include "Engine/Layout/LayoutSelectorResolver.h"
#include "Engine/Layout/LayoutTimelineLoader.h"

namespace gfx {

LayoutReader::LayoutReader(const LayoutLoaderLibrary& library) : mLibrary(library) {}

// Clears the results of the previous read, so that after a failure no old issues or animation
// manager remain.
void LayoutReader::start(const std::string& fileName)
{
    mFileName = fileName;
    mError.clear();
    mBindingIssues.clear();
    mAnimationManager.reset();
}

// Returns null so that a caller can record the error and leave in one statement.
RefPtr<Node> LayoutReader::fail(std::string error)
{
    mError = std::move(error);
    logError("layout: %s", mError.c_str());
    return nullptr;
}

RefPtr<Node> LayoutReader::read(const std::string& file)
{
    // readText starts again with the same name; this call is for the failures below, which return
    // before reaching it.
    start(file);
    Services* services = Director::getInstance()->getServices();
    if (services == nullptr) {
        return fail(file + ": no engine services to read the layout with");
    }
    const std::optional<std::string> text = services->fileUtils->getStringFromFile(file);
    // Tests the optional and not its length, so an empty file goes on to the parser.
    if (!text) {
        return fail(file + ": no such layout file in the search paths");
    }
    return readText(*text, file);
}

RefPtr<Node> LayoutReader::readText(std::string_view text, const std::string& fileName)
{
    start(fileName);
    std::string error;
    const std::optional<LayoutElement> document = LayoutDocument::parse(text, fileName, &error);
    if (!document) {
        return fail(error);
    }
    // Lives until the end of this method and holds references on the nodes it lists, which keeps
    // them alive through the binding and the callbacks below.
    LayoutBuild build(mLibrary, fileName);
    std::optional<LayoutTimeline> timeline;
    RefPtr<Node> root = buildTree(build, *document, timeline);
    if (root == nullptr) {
        return fail(build.getError());
    }
    bindMembers(build, root.get());
    resolveSelectors(build, root.get());
    // Created without a timeline too, and before the listeners run, so that they come after the
    // manager exists and the timeline has been started.
    mAnimationManager.reset(LayoutAnimationManager::create());
    if (timeline) {
        mAnimationManager->play(*timeline, root.get());
    }
    for (const LayoutBuild::LoadedNode& loaded : build.getLoadedNodes()) {
        if (auto* listener = dynamic_cast<LayoutLoadListener*>(loaded.node.get())) {
            listener->onLayoutLoaded(loaded.node.get(), loaded.loader);
        }
    }
    return root;
}

RefPtr<Node> LayoutReader::buildTree(LayoutBuild& build, const LayoutElement& document,
                                     std::optional<LayoutTimeline>& timeline)
{
    LayoutElementReader reader(build, document, nullptr);
    // Checked first, so that a wrong document element is reported as such and not as a missing
    // version.
    if (document.name != "layout") {
        reader.fail("the document element of a layout is <layout>");
        return nullptr;
    }
    // Failures from here to the test of `build.failed` do not return at once; the checks run on,
    // the first message is kept, and no node is built.
    reader.require("version");
    if (const std::optional<std::string> version = reader.getString("version"); version && *version != "1") {
        reader.fail("version " + *version + " is not one this reader knows (1)");
    }
    reader.checkAllUsed();
    const LayoutElement* rootElement = nullptr;
    const LayoutElement* timelineElement = nullptr;
    for (const LayoutElement& child : document.children) {
        // `slot` is a reference to one of the two pointers, so the assignment below fills the
        // right one. A child with a name other than "timeline" counts as a root node, whatever its
        // class; whether that class is known shows only when it is built.
        const LayoutElement*& slot = child.name == "timeline" ? timelineElement : rootElement;
        if (slot != nullptr) {
            build.fail(child, child.name == "timeline" ? "a second timeline; a layout has one at most"
                                                       : "a second root node; a layout has one");
        }
        slot = &child;
    }
    if (rootElement == nullptr) {
        reader.fail("holds no node");
    }
    if (build.failed()) {
        return nullptr;
    }
    RefPtr<Node> root = build.buildNode(*rootElement, nullptr);
    // The timeline comes after the tree because it refers to nodes by the names that building them
    // has recorded.
    if (root != nullptr && timelineElement != nullptr) {
        timeline = LayoutTimelineLoader::load(build, *timelineElement);
    }
    // A timeline that fails to load fails the whole read, even though the tree was built.
    return build.failed() ? nullptr : root;
}

void LayoutReader::bindMembers(const LayoutBuild& build, Node* root)
{
    auto* assigner = dynamic_cast<LayoutMemberAssigner*>(root);
    for (const LayoutBuild::Binding<Node>& member : build.getMembers()) {
        // A root that is no LayoutMemberAssigner takes nothing, so each member of the file becomes
        // an issue.
        if (assigner == nullptr || !assigner->onAssignMember(root, member.name, member.node.get())) {
            addIssue(LayoutBindingIssue::Kind::Member, member.name, member.line,
                     "member \"" + member.name + "\" was not bound by the root");
        }
    }
}

void LayoutReader::resolveSelectors(const LayoutBuild& build, Node* root)
{
    auto* resolver = dynamic_cast<LayoutSelectorResolver*>(root);
    // Shared by both kinds of selector: `hook` is the resolver's method to ask, and `selectors`
    // holds menu items or control buttons, which both take the handler through setCallback.
    const auto resolveAll = [&](const auto& selectors, LayoutBindingIssue::Kind kind, const std::string& what,
                                auto hook) {
        for (const auto& selector : selectors) {
            LayoutHandler handler = resolver != nullptr ? (resolver->*hook)(root, selector.name) : nullptr;
            if (handler) {
                selector.node->setCallback(std::move(handler));
            } else {
                // An empty handler counts as unresolved, and the node's callback is left as it
                // was.
                addIssue(kind, selector.name, selector.line,
                         what + " \"" + selector.name + "\" was not resolved by the root");
            }
        }
    };
    resolveAll(build.getMenuSelectors(), LayoutBindingIssue::Kind::MenuSelector, "menu selector",
               &LayoutSelectorResolver::onResolveMenuSelector);
    resolveAll(build.getControlSelectors(), LayoutBindingIssue::Kind::ControlSelector, "control selector",
               &LayoutSelectorResolver::onResolveControlSelector);
}

void LayoutReader::addIssue(LayoutBindingIssue::Kind kind, const std::string& name, int line, const std::string& what)
{
    // Uses the name set by `start`, giving texts such as: main.xml:12: member "yes:" was not bound
    // by the root.
    mBindingIssues.push_back({kind, name, mFileName + ":" + std::to_string(line) + ": " + what});
}

} // namespace gfx
