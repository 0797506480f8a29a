/*
 * Builds a button in two steps: the pictures are read and checked before anything is created, then
 * size, handler and enabled state are applied to the finished button.
 */
#include "Engine/Layout/ControlButtonLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/ControlButton.h"

namespace gfx {

Node* ControlButtonLoader::createNode(LayoutElementReader& element) const
{
    const std::optional<std::string> normal = element.getPicture("normal");
    const std::optional<std::string> highlighted = element.getPicture("highlighted");
    const std::optional<std::string> disabled = element.getPicture("disabled");
    if (element.failed()) {
        return nullptr;
    }
    // A picture that is not given becomes a null background.
    const auto background = [](const std::optional<std::string>& picture) {
        return picture ? Sprite::create(*picture) : nullptr;
    };
    ControlButton* button = ControlButton::create(background(normal));
    button->setBackgroundForState(background(highlighted), ControlButton::State::Highlighted);
    button->setBackgroundForState(background(disabled), ControlButton::State::Disabled);
    return button;
}

void ControlButtonLoader::setProperties(Node* node, LayoutElementReader& element) const
{
    // The cast relies on the node being the one createNode made.
    auto* button = static_cast<ControlButton*>(node);
    setSize(button, element);
    if (const std::optional<std::string> selector = element.getNonEmptyString("selector")) {
        element.bindControlSelector(*selector, button);
    }
    // Without the attribute the button keeps the state it was created with.
    if (const std::optional<bool> enabled = element.getFlag("enabled")) {
        button->setEnabled(*enabled);
    }
}

} // namespace gfx
