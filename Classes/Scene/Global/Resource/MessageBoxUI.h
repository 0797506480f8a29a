#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/RegistryTargetGuard.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <string>

namespace qv {

class CP_MessageBox;

// What the three message box screens share: the process that shows them (borrowed, checked to
// be alive before it is called) and its text, the card the box consists of (the layout's first
// child) and the text label on it. A button press plays the button sound, switches the screen's
// touches off and slides the card away above the screen; then the process hears the answer.
class MessageBoxUI : public GfxBuilderUI {
public:
    // Gives the screen its process (null: none) and its text.
    void initMessge(CP_MessageBox* process, const std::string& text);
    CP_MessageBox* getProcess() const { return process; }
    const std::string& getMessage() const { return message; }
    gfx::LabelTTF* getTextLabel() const { return textLabel.get(); }
    gfx::Sprite* getCard() const { return card.get(); }

    // The text is black, in the game's message font.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;

protected:
    MessageBoxUI() = default;

    // A button was pressed: the sound, touches off, the card slides out over `seconds`, then the
    // process (if it still has one) hears `answer`.
    void closeWith(void (CP_MessageBox::*answer)(), float seconds);

    gfx::RefPtr<gfx::Sprite> card;         // "messagebg:", "noticebg:"
    gfx::RefPtr<gfx::LabelTTF> textLabel;  // "text:"

private:
    void answerProcess(void (CP_MessageBox::*answer)());

    CP_MessageBox* process = nullptr;
    RegistryTargetGuard processGuard;
    std::string message;
};

} // namespace qv
