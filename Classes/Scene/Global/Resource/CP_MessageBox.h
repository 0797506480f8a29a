#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/ReciverFunctor.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/ThreadControl.h"
#include "Scene/eGameScene_Type.h"

#include <string>

namespace qv {

class BuilderUIEntity;

// A message box: a process that shows a system layout (a text and one, two or a close button) in
// the exclusive UI layer, takes every touch of the game's touch road while it is up (the box's own
// buttons are engine menu items and get theirs directly), and reports which button closed it.
//
// A screen or control shows a box with showBox (or by making it, setting its text, behaviour and,
// if it wants the answer, a callback to one of its receivers as the process's registry callback
// (RegistryExcute::resetCallFuctor), and posting SI_GameCommandProcess::addGameCommand). The
// callback gets the process and reads `answer`. The game passes flags 6 (exclusive, survives a
// scene change) and importance 8; a box that survives a scene change shows itself again in the
// new scene.
//
// Owned like every command process: by the command pool once added, ended by the registry. It
// holds a reference on its screen entity while it has one.
class CP_MessageBox : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    // What happens when a button closes the box: run the callback, or quit the application.
    enum Behaviour : int {
        kBehaviourNone = 1,
        kConfirmQuit = 0x4,
        kConfirmCallback = 0x8,
        kYesQuit = 0x20,
        kYesCallback = 0x40,
        kNoQuit = 0x100,
        kNoCallback = 0x200,
        kExitQuit = 0x800,
        kExitCallback = 0x1000,
    };
    // The button that closed the box.
    enum Answer : int {
        kAnswerNone = 0,
        kAnswerConfirm = 2,
        kAnswerYes = 3,
        kAnswerNo = 4,
        kAnswerExit = 5,
    };
    // What the game passes.
    static constexpr int kGameFlags = kFlagExclusive | kFlagSurvivor;
    static constexpr int kGameImportance = 8;
    // How long the box takes to drop in.
    static constexpr float kDropSeconds = 0.5f;

    ~CP_MessageBox() override;

    // Shows a box of class `Box` (a confirm or a yes/no box, with the game's flags and importance)
    // saying `text`, closing as `behaviour` says; nobody hears the answer.
    template <typename Box>
    static Box* showBox(const std::string& text, int behaviour)
    {
        auto* box = new Box(kGameFlags, kGameImportance);
        box->message = text;
        box->behaviour = behaviour;
        SI_GameCommandProcess::addGameCommand(box);
        return box;
    }
    // The same, and when the behaviour calls back, `(requester->*reciver)(requester, box)` hears
    // the box (its `answer`), unless the requester has gone by then.
    template <typename Box, typename T>
    static Box* showBox(const std::string& text, int behaviour, T* requester, void (T::*reciver)(void*, void*))
    {
        auto* box = new Box(kGameFlags, kGameImportance);
        box->message = text;
        box->behaviour = behaviour;
        RegistryExcute::resetCallFuctor(makeReciverFunctor(requester, reciver), box);
        SI_GameCommandProcess::addGameCommand(box);
        return box;
    }

    // Asks for the box's layout (again, when a scene change brought the box back).
    void enterCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    // The box takes every touch of the touch road while it is up.
    bool beginTouch(GfxSingleTouchInfo*) override { return true; }
    bool moveTouch(GfxSingleTouchInfo*) override { return true; }
    bool endTouch(GfxSingleTouchInfo*) override { return true; }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return true; }

    // Posts the request for the box's screen to the resource pool.
    void resourceLoad();
    // The screen has been built: into the exclusive UI layer, raised by the importance, given the
    // process and the text, and dropped in. A layout that could not be read ends the box.
    void resourceLoadReciver(void* requester, void* message);
    // Drops the box's card in from above the screen to the middle, moved by the offset.
    void moveEntity();

    // The buttons' actions: the answer, then the callback and the quit as the behaviour says.
    void processOk();
    void processYes();
    void processNo();
    void processExit();
    // Takes the box away: the process out of the command pool, its screen out of the layer.
    void deleteUI();

    // The screen entity, null until the layout has been loaded.
    BuilderUIEntity* getScreenEntity() const { return screenEntity.get(); }

    std::string message;                 // the text shown (a localized text)
    int sceneType = eGameScene_Current;  // the scene the box is shown in
    int behaviour = kBehaviourNone;      // Behaviour flags
    int answer = kAnswerNone;            // the button that closed the box
    gfx::Point offset;                   // where the card settles, from the middle of the screen

protected:
    // (process kind, process flags, importance); `layout` is the base name of the box's layout.
    CP_MessageBox(int kind, int flags, int important, const char* layout);

private:
    void answerWith(int value, int callbackFlag, int quitFlag);
    // Lets go of the screen entity (taking it out of its layer when it still is in one).
    void dropScreenEntity();

    const char* const layoutName;
    gfx::RefPtr<BuilderUIEntity> screenEntity;
};

} // namespace qv
