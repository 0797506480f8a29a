#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Kernel/RegistryTargetGuard.h"
#include "Resource/Entity/GfxBuilderUI.h"

#include <string>

namespace qv {

class BuilderUIEntity;
class MatchUI;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The battle's own menu (layout stagemenuui) over the battle screen, in the stage scene's
// exclusive UI layer, in one of two roles:
// - paused: "Resume" goes back to the battle exactly where it was, "Main Menu" leaves it;
// - the result after a battle: "Next" leads on (after a win the battle centre brings the next
//   fight or the campaign map; after a loss the lose scene's buttons remain), "Main Menu" leaves.
// Gameplay is paused from the moment the menu has loaded until it closes. The menu tells the
// battle screen when it has closed, if the screen is still there.
class StageMenuUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x40004;
    static constexpr const char* kLayout = "stagemenuui.layout";
    static constexpr int kCodeQuestPayOut = 0x40013;   // to the quest table at the end of a battle
    static constexpr int kCloseDelayFrames = 5;
    static constexpr int kLeaveDelayFrames = 7;

    static StageMenuUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);
    // Gives the menu its role over `screen`'s battle, the result after a battle (`won` or lost)
    // or the pause menu, pauses gameplay and puts the menu over the battle screen.
    void setRole(MatchUI* screen, bool asResult, bool battleWon);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // With the menu of its buttons.
    void setTouchEnabled(bool enabled) override;

    void pressedResume(gfx::Ref* sender);
    void pressedNext(gfx::Ref* sender);
    void pressedMainmenu(gfx::Ref* sender);

    bool isResult() const { return result; }

private:
    StageMenuUI() = default;

    // Gameplay resumes and the menu goes (a few frames later, once its button has been seen).
    void requestExit();

    gfx::RefPtr<gfx::Sprite> panel, pauseTitle, resultTitle;
    gfx::RefPtr<gfx::MenuItemImage> resume, next, mainMenu;
    MatchUI* owner = nullptr;   // borrowed, reached only while still registered
    RegistryTargetGuard ownerGuard;
    bool result = false;
    bool won = false;
};

} // namespace qv
