/*
 * Turns one layout element into a node in a fixed sequence whose steps derived loaders override:
 * create the node, set its own properties, set the common ones, check for unused attributes, load
 * the children. Failures are recorded on the element rather than returned by the property steps,
 * so load() tests that state before it goes on to the children and again at the end.
 */
#include "Engine/Layout/NodeLoader.h"

#include "Engine/Layout/LayoutElementReader.h"

#include <climits>

namespace gfx {

RefPtr<Node> NodeLoader::load(LayoutElementReader& element) const
{
    RefPtr<Node> node(createNode(element));
    if (node == nullptr) {
        // createNode() may have recorded a better reason, such as a missing picture; this general
        // one is for when it gave none.
        if (!element.failed()) {
            element.fail("cannot be made");
        }
        return nullptr;
    }
    setProperties(node.get(), element);
    setCommonProperties(node.get(), element);
    // Must follow both property steps, since an attribute counts as used once it has been read.
    // Coming before the children, it keeps them from being built under a faulty element.
    element.checkAllUsed();
    if (!element.failed()) {
        loadChildren(node.get(), element);
    }
    // A child that fails leaves this node partly filled, so it is dropped here instead of
    // returned.
    return element.failed() ? nullptr : node;
}

Node* NodeLoader::createNode(LayoutElementReader&) const
{
    return Node::create();
}

void NodeLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    setSize(node, element);
}

void NodeLoader::loadChildren(Node* node, LayoutElementReader& element) const
{
    for (const LayoutElement& child : element.getElement().children) {
        if (!addChildElement(node, child, element)) {
            return;
        }
    }
}

void NodeLoader::setSize(Node* node, LayoutElementReader& element, const Size* byDefault)
{
    // A written size wins over `byDefault`; with neither, the node keeps the size it has.
    if (const std::optional<Point> size = element.getPair("size", 0, kMaxCoordinate)) {
        node->setContentSize(Size(size->x, size->y));
    } else if (byDefault != nullptr) {
        node->setContentSize(*byDefault);
    }
}

bool NodeLoader::addChildElement(Node* node, const LayoutElement& child, LayoutElementReader& element)
{
    RefPtr<Node> childNode = element.buildChild(child, node);
    if (childNode == nullptr) {
        return false;
    }
    // The child is attached only when its own load is complete, so its z order is set before its
    // parent receives it.
    node->addChild(childNode.get());
    return true;
}

// Runs after the loader's own setProperties(), so a common attribute in the file overrides what
// that step chose. An attribute that is absent changes nothing.
void NodeLoader::setCommonProperties(Node* node, LayoutElementReader& element)
{
    if (const std::optional<std::string> name = element.getNonEmptyString("name")) {
        node->setName(*name);
        // Lets a timeline track find the node by this name.
        element.addNamedNode(*name, node);
    }
    // Comes after "name" so that a written name is kept: name="box" with member="bg:" leaves the
    // node called "box", and it is still offered to the root as "bg:".
    if (const std::optional<std::string> member = element.getNonEmptyString("member")) {
        element.bindMember(*member, node);
        // So that tools and test drivers find a screen's members by name (findDescendantByName).
        if (node->getName().empty()) {
            node->setName(*member);
        }
    }
    if (const std::optional<int> tag = element.getInteger("tag", INT_MIN, INT_MAX)) {
        node->setTag(*tag);
    }
    if (const std::optional<Point> position = element.getPair("position", -kMaxCoordinate, kMaxCoordinate)) {
        node->setPosition(*position);
    }
    if (const std::optional<Point> anchor = element.getPair("anchor", -kMaxCoordinate, kMaxCoordinate)) {
        node->setAnchorPoint(*anchor);
    }
    if (const std::optional<Point> scale = element.getScale("scale", -kMaxCoordinate, kMaxCoordinate)) {
        node->setScale(scale->x, scale->y);
    }
    if (const std::optional<float> rotation = element.getNumber("rotation", -kMaxCoordinate, kMaxCoordinate)) {
        node->setRotation(*rotation);
    }
    if (const std::optional<int> z = element.getInteger("z", INT_MIN, INT_MAX)) {
        node->setZOrder(*z);
    }
    if (const std::optional<bool> visible = element.getFlag("visible")) {
        node->setVisible(*visible);
    }
    if (const std::optional<Color3B> color = element.getColor("color")) {
        node->setColor(*color);
    }
    if (const std::optional<int> opacity = element.getInteger("opacity", 0, 255)) {
        // The range asked for above makes this narrowing lossless.
        node->setOpacity(std::uint8_t(*opacity));
    }
    if (const std::optional<bool> cascade = element.getFlag("cascadeColor")) {
        node->setCascadeColorEnabled(*cascade);
    }
    if (const std::optional<bool> cascade = element.getFlag("cascadeOpacity")) {
        node->setCascadeOpacityEnabled(*cascade);
    }
}

} // namespace gfx
