#pragma once

#include "Engine/Base/RefPtr.h"
#include "Resource/Entity/Screens/UIEntity.h"

#include <memory>
#include <string>

namespace gfx {
class NodeLoader;
}

namespace qv {

class GfxBuilderUI;

// One screen read from a layout file: the layout's root, a GfxBuilderUI of the screen's own
// class, is the entity's engine child, so it runs, draws and takes engine touches (its menus)
// with the entity. The entity passes the layer's update, messages and touches on to the root
// (touches only while the root's touch switch is on) and reports the root's drawn extent.
// When it ends, the pictures only its screen showed leave the engine's texture cache at the end
// of the frame. Made with `create(screenID)` (autoreleased); main thread only.
class BuilderUIEntity : public UIEntity {
public:
    static BuilderUIEntity* create(int screenID);

    // Reads the layout `file` (a full path, or a name found through the search paths; the
    // working folder is never changed) with a fresh loader library in which `loader` serves
    // `className`. On success the root becomes this entity's child at z-order 0, centred on the
    // design area, with the layout's animation manager (the root as its delegate) and a pointer
    // back to this entity; a root read before is let go. False, logged with the reader's error,
    // when the read fails: the entity keeps no root.
    bool createUILayout(const std::string& className, const std::string& file, std::unique_ptr<gfx::NodeLoader> loader);

    // The layout's root, or null before a successful read.
    GfxBuilderUI* getRoot() const { return root.get(); }

    // Passed on to the root.
    void update(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;
    bool beginTouch(GfxSingleTouchInfo* touch) override;
    bool moveTouch(GfxSingleTouchInfo* touch) override;
    bool endTouch(GfxSingleTouchInfo* touch) override;
    bool beginMultiTouch(GfxMultiTouchInfo* touch) override;
    bool moveMultiTouch(GfxMultiTouchInfo* touch) override;
    bool endMultiTouch(GfxMultiTouchInfo* touch) override;
    // The root's drawn extent (the entity's own when it has no root).
    CollisionArea getDrawArea(const gfx::AffineTransform& parentTransform = {}) const override;
    CollisionQuad getDrawQuad(const gfx::AffineTransform& parentTransform = {}) const override;
    bool collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform = {}) override;
    // Switches the root's touches (the layer's switch, given to a screen it takes).
    void setRootTouchEnabled(bool enabled);
    // Switches the entity's touches and the root's together.
    void setUITouchEnabled(bool enabled);

protected:
    explicit BuilderUIEntity(int screenID);
    ~BuilderUIEntity() override;

private:
    // Whether the root takes touches now.
    bool rootTakesTouches() const;
    // The transform from the root's space to the entity's parent's.
    gfx::AffineTransform rootToParent(const gfx::AffineTransform& parentTransform) const;

    gfx::RefPtr<GfxBuilderUI> root;   // also held as the entity's engine child
};

} // namespace qv
