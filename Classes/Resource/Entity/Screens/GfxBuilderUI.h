#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Layout/LayoutAnimationDelegate.h"
#include "Engine/Layout/LayoutAnimationManager.h"
#include "Engine/Layout/LayoutLoadListener.h"
#include "Engine/Layout/LayoutMemberAssigner.h"
#include "Engine/Layout/LayoutSelectorResolver.h"
#include "Engine/Nodes/Layer.h"
#include "Kernel/GfxTouchDispatcher.h"
#include "Kernel/Register.h"
#include "Kernel/SubjectInfo_Dispatcher.h"
#include "Resource/Entity/Collision/CollisionArea.h"
#include "Resource/Entity/Collision/CollisionQuad.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"

#include <memory>
#include <string>

namespace gfx {
class FiniteTimeAction;
}

namespace qv {

// The root of every screen: the layer a layout file is read into, of the screen's own class. The
// layout reader offers it the layout's named members and asks it for its buttons' handlers
// (GFX_LAYOUT_MEMBER, GFX_LAYOUT_SELECTOR; names with their trailing colon, "messagebg:"), then
// calls onLayoutLoaded once everything is bound. A `BuilderUIEntity` holds the screen (by
// reference) and shows it in a UI layer, which hands it updates, messages and touches.
//
// Every screen class X derives from it, has a loader XLoader (a gfx::LayerLoader that makes the
// screen object) and a static createUI() that builds the screen's entity from its layout
// (createScreenEntity does the work).
class GfxBuilderUI : public gfx::Layer,
                     public gfx::LayoutSelectorResolver,
                     public gfx::LayoutMemberAssigner,
                     public gfx::LayoutLoadListener,
                     public gfx::LayoutAnimationDelegate,
                     public Register,
                     public GfxTouchDispatcher,
                     public SubjectInfo_Dispatcher {
public:
    // The entity of a screen read from `layout` ("mainui.layout"), whose root `Loader` makes
    // under `className` (autoreleased), or null when the layout cannot be read.
    template <typename Loader>
    static BuilderUIEntity* createScreenEntity(int screenID, const std::string& className, const std::string& layout)
    {
        BuilderUIEntity* entity = BuilderUIEntity::create(screenID);
        return entity->createUILayout(className, layout, std::make_unique<Loader>()) ? entity : nullptr;
    }

    // --- Layout reading (nothing known by default) ------------------------------------------
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    // The final set-up, once every member is bound.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // The layout's timeline has played to its end.
    void timelineEnded(const std::string& name) override;

    // --- What the screen's entity hands on --------------------------------------------------
    // Touches of the game's touch road (engine buttons reach their menus directly); none is
    // taken by default.
    bool beginTouch(GfxSingleTouchInfo* touch) override;
    bool moveTouch(GfxSingleTouchInfo* touch) override;
    bool endTouch(GfxSingleTouchInfo* touch) override;
    bool beginMultiTouch(GfxMultiTouchInfo* touch) override;
    bool moveMultiTouch(GfxMultiTouchInfo* touch) override;
    bool endMultiTouch(GfxMultiTouchInfo* touch) override;
    void subjectDispatch(SubjectInfo* info) override;
    virtual void updateUI(float dt);

    // --- Effects ----------------------------------------------------------------------------
    // Stops `node`'s actions and moves it to (x, y) over `duration` seconds with an elastic
    // ease in and out (period 0.8), then runs `then` if one is given.
    virtual void moveSprite(int x, int y, float duration, gfx::Node* node, gfx::FiniteTimeAction* then);
    virtual void openAction() {}
    virtual void closeAction() {}
    virtual void openActionFinish() {}
    virtual void closeActionFinish() {}

    // --- Extent -----------------------------------------------------------------------------
    // The rectangle the screen covers (its content under its own transform, then
    // `parentTransform`), its four corners, and whether (x, y) lies on it.
    virtual CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform) const;
    virtual CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform) const;
    virtual bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform) const;

    // Switches the screen's touches: the layer's switch and the touch-road flag together.
    // Screens extend it to switch the menus and buttons that hold their buttons as well.
    void setTouchEnabled(bool enabled) override;
    // Switches the touches of the menu that holds `item` (a menu item of this screen).
    static void setMenuTouchEnabled(gfx::Node* item, bool enabled);

    // The layout's animation manager, with this screen as its delegate (set when it is read).
    void setAnimationManager(gfx::LayoutAnimationManager* manager);
    gfx::LayoutAnimationManager* getAnimationManager() const { return animationManager.get(); }
    // The entity that shows this screen (set when it is built), or null.
    void setBuilderUIEntity(BuilderUIEntity* entity) { builderUIEntity = entity; }
    BuilderUIEntity* getBuilderUIEntity() const { return builderUIEntity; }

protected:
    GfxBuilderUI();
    ~GfxBuilderUI() override;

private:
    gfx::RefPtr<gfx::LayoutAnimationManager> animationManager;
    BuilderUIEntity* builderUIEntity = nullptr;  // borrowed: the entity owns this screen
};

} // namespace qv
