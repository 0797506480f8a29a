/*
 * Runs one layout read and gathers what it yields. buildNode finds the loader for an element and
 * hands it a LayoutElementReader, whose buildChild comes back to buildNode, so the whole recursion
 * shares this one object. The first error in mError acts as the stop signal: from then on
 * buildNode gives null. Bindings and named nodes are just stored here in the order they arrive.
 */
#include "Engine/Layout/LayoutBuild.h"

#include "Engine/Director/Director.h"
#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/NodeLoader.h"

namespace gfx {

namespace {

// How an element is named in messages: its class and the attribute that tells it apart.
std::string describe(const LayoutElement& element)
{
    // "member" is tried first, so an element with both attributes shows its member, as in <Sprite
    // member="icon">.
    for (const char* attribute : {"member", "name"}) {
        if (const std::string* value = element.findAttribute(attribute)) {
            return "<" + element.name + " " + attribute + "=\"" + *value + "\">";
        }
    }
    return "<" + element.name + ">";
}

} // namespace

LayoutBuild::LayoutBuild(const LayoutLoaderLibrary& library, std::string fileName)
    : mLibrary(library), mFileName(std::move(fileName))
{
}

RefPtr<Node> LayoutBuild::buildNode(const LayoutElement& element, Node* parent)
{
    if (failed()) {
        return nullptr;
    }
    const NodeLoader* loader = mLibrary.findLoader(element.name);
    if (loader == nullptr) {
        fail(element, "unknown class \"" + element.name + "\"");
        return nullptr;
    }
    LayoutElementReader reader(*this, element, parent);
    RefPtr<Node> node = loader->load(reader);
    if (node == nullptr || failed()) {
        return nullptr;
    }
    // Listed only after load has returned, by which time the children built inside it have listed
    // themselves; this gives the children-first order.
    mLoadedNodes.push_back({node, loader});
    return node;
}

// The text put together here is non-empty even for an empty message, so one call is enough to make
// failed() true.
void LayoutBuild::fail(const LayoutElement& element, const std::string& message)
{
    if (!failed()) {
        mError = mFileName + ":" + std::to_string(element.line) + ": " + describe(element) + ": " + message;
    }
}

Services* LayoutBuild::getServices() const
{
    return Director::getInstance()->getServices();
}

void LayoutBuild::addMember(const std::string& name, int line, Node* node)
{
    mMembers.push_back({name, line, RefPtr<Node>(node)});
}

void LayoutBuild::addMenuSelector(const std::string& name, int line, MenuItem* item)
{
    mMenuSelectors.push_back({name, line, RefPtr<MenuItem>(item)});
}

void LayoutBuild::addControlSelector(const std::string& name, int line, ControlButton* button)
{
    mControlSelectors.push_back({name, line, RefPtr<ControlButton>(button)});
}

void LayoutBuild::addNamedNode(const std::string& name, Node* node)
{
    mNamedNodes.emplace_back(name, RefPtr<Node>(node));
}

// The pointers are borrowed from mNamedNodes and hold no reference of their own. Several nodes may
// share a name; an unknown name gives an empty vector.
std::vector<Node*> LayoutBuild::findNamedNodes(const std::string& name) const
{
    std::vector<Node*> found;
    for (const auto& [nodeName, node] : mNamedNodes) {
        if (nodeName == name) {
            found.push_back(node.get());
        }
    }
    return found;
}

} // namespace gfx
