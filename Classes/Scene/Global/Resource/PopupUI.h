#pragma once

#include "Resource/Entity/Screens/GfxBuilderUI.h"

namespace qv {

class BuilderUIEntity;

// What the pop-up screens share (help, hearts, the shops, the daily reward): a pop-up is shown in
// the exclusive UI layer of the current scene, over whatever screen opened it (the layer switches
// the screens below off while it holds a pop-up and back on when the last one goes), dims
// everything below it with a black shade under its panel, and takes itself away when it closes.
class PopupUI : public GfxBuilderUI {
public:
    static constexpr int kShadeZOrder = 100;
    static constexpr int kPanelZOrder = 101;
    static constexpr std::uint8_t kShadeOpacity = 150;

    // Shows the pop-up `entity` (made by the screen's createUI) over the current scene, for the
    // opener registered as `owner`; false when there is no pop-up to show.
    static bool openPopup(BuilderUIEntity* entity, int owner);

    // The close button: every pop-up has one ("exit:").
    virtual void pressedExit(gfx::Ref* sender) = 0;
    // The back key while this is the topmost pop-up: what the close button does, when the pop-up
    // takes touches (not while it waits for an answer).
    virtual void onBackKey();

protected:
    PopupUI() = default;

    // Puts the shade (black, opacity 150, over the whole screen, z-order 100) under `panel`,
    // which goes to z-order 101.
    void addShade(gfx::Node* panel);
    // Plays the button sound: every button of a pop-up starts with it.
    static void playButtonSound();
    // Switches the pop-up's touches off and takes it out of its layer; the entity ends there.
    void closePopup();
    // Pauses (GameCommandPool::kPauseCode) or resumes gameplay under the pop-up.
    void sendGameplayCode(int code) const;
};

} // namespace qv
