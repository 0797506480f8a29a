#pragma once

#include "Engine/Base/RefPtr.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/CP_GameUIMgr.h"

namespace qv {

class SI_GameUIInfo;

// The stage scene's UI manager: it shows the versus screen and the background picture
// "mainbg.png" under the screens when the scene begins, swaps the versus and battle screens when
// it is asked to (SI_GameUIInfo), and fades the background out for each fight phase (battle
// ready, 0x40026) and back in for the next round or a retry (0x40027). Its screens go to the stage
// scene's UI layer; the background is its own until the scene lets it go. Main thread only.
class CP_GameStageUIMgr : public CP_GameUIMgr {
public:
    static constexpr int kCodeBattleReady = 0x40026;
    static constexpr int kCodeRoundReady = 0x40027;
    static constexpr int kScreenZOrder = 100;
    static constexpr int kBackgroundZOrder = 50;
    static constexpr float kFadeSeconds = 1.0f;

    CP_GameStageUIMgr();

    // Shows the versus screen and asks for the background.
    void enterCommandSource() override;
    void subjectDispatch(SubjectInfo* info) override;
    // The background has loaded: centred under the screens, into the UI layer.
    void bgEntityReciver(void* requester, void* message);

    void requestBattleReady();
    void requestRoundReady();

    // The background's entity, once it has loaded (tests look at its fades).
    Entity* getBackground() const { return background.get(); }

protected:
    // A screen goes over the background, then is shown as the base manager shows it.
    bool takeUIEntity(BuilderUIEntity* screen) override;

private:
    // Loads the layout of the screen `screenID` (the versus or the battle screen).
    void requestScreen(int screenID);
    // Shows the screen asked for (loading it) unless it shows already, or hides it.
    void showOrHide(SI_GameUIInfo& request);
    void fadeBackground(bool in);

    gfx::RefPtr<Entity> background;
};

} // namespace qv
