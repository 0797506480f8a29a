#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"

#include <deque>
#include <string>
#include <vector>

namespace qv {

class Entity;

// One hint of the battle tutorial: a short series of help pictures shown one after another on a
// panel over the battle, the next at each tap, with a blinking "Tap To Continue!!" under the
// panel; the tap after the last picture ends it. While it runs it is exclusive: the processes
// below it are not updated and it takes every touch, so the battle behind it cannot be played.
// On entry and exit it tells the battle screen to show and hide its dark cover.
//
// The battle centre makes one per hint with the names of its pictures and adds it to the command
// pool, which owns it from then on. An engine object (its fades call it back). Main thread only.
class CP_TutorialControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess {
public:
    static constexpr int kKind = 0x40014;
    static constexpr int kImportance = 9;
    static constexpr const char* kTablePicture = "howto_table2.png";
    static constexpr const char* kContinueText = "Tap To Continue!!";
    static constexpr float kFadeSeconds = 0.5f;
    // To the scene pool: the battle screen shows (on entry) and hides (on exit) its cover.
    static constexpr int kCodeCoverShow = 0x4001E;
    static constexpr int kCodeCoverHide = 0x4001F;

    explicit CP_TutorialControl(std::vector<std::string> pictureNames);
    ~CP_TutorialControl() override;

    virtual void initCommand();
    void enterCommandSource() override;
    // Every picture and the label come off the panel and go; the panel leaves the layer.
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }

    // A tap shows the next picture; every touch is taken.
    bool beginTouch(GfxSingleTouchInfo*) override;
    bool moveTouch(GfxSingleTouchInfo*) override { return true; }
    bool endTouch(GfxSingleTouchInfo*) override { return true; }
    bool beginMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool moveMultiTouch(GfxMultiTouchInfo*) override { return true; }
    bool endMultiTouch(GfxMultiTouchInfo*) override { return true; }

    void requestResource();
    void reciverResource(void* requester, void* message);
    // Nothing while a fade runs or before the pictures are there; after the last picture the
    // control removes itself.
    void showNextPicture();

    const std::vector<std::string>& getPictureNames() const { return pictureNames; }
    Entity* getTable() const { return table.get(); }
    Entity* getShownPicture() const { return shown.get(); }
    std::size_t getPicturesLeft() const { return pictures.size(); }
    gfx::LabelBMFont* getLabel() const { return label.get(); }
    bool isBusy() const { return busy; }

private:
    void fadeEnded();
    // The picture that was on the panel has faded out: it comes off.
    void fadedOut(gfx::Node* picture);
    void takeOff(Entity* picture);
    void sendSceneCode(int code) const;

    const std::vector<std::string> pictureNames;
    bool loaded = false;                 // the pictures have come (or failed to)
    bool busy = false;                   // a fade is running
    gfx::RefPtr<Entity> table;
    std::deque<gfx::RefPtr<Entity>> pictures;      // still to show, in loading order
    gfx::RefPtr<Entity> shown;                     // the picture on the panel
    std::vector<gfx::RefPtr<Entity>> shownBefore;  // faded out, kept until exit
    gfx::RefPtr<gfx::LabelBMFont> label;
};

} // namespace qv
