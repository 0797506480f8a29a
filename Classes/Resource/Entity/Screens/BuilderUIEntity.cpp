/*
 * Wraps one layout screen as an entity. createUILayout reads the file, accepts its root node only
 * as a GfxBuilderUI, and links the two: the root becomes a child and gets a pointer back. Updates,
 * messages and touches then go on to the root, and its drawn extent and hit test are asked for
 * with this entity's transform added. Without a root, the forwarded calls do nothing, return false
 * or fall back to UIEntity.
 */
#include "Resource/Entity/Screens/BuilderUIEntity.h"

#include "Engine/Base/Log.h"
#include "Engine/Director/Director.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/NodeLoader.h"
#include "Kernel/Globals.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

namespace qv {

BuilderUIEntity* BuilderUIEntity::create(int screenID)
{
    auto* entity = new BuilderUIEntity(screenID);
    entity->autorelease();
    return entity;
}

BuilderUIEntity::BuilderUIEntity(int screenID) : UIEntity(kEntityTypeBuilderUI, screenID) {}

BuilderUIEntity::~BuilderUIEntity()
{
    // Another holder of a reference can keep the root alive longer than this entity, so its
    // pointer back is cleared here.
    if (root != nullptr) {
        root->setBuilderUIEntity(nullptr);
    }
    // The screen's pictures go with it, unless something else still shows them.
    gfx::Director::releaseUnusedTexturesAfterFrame();
}

bool BuilderUIEntity::createUILayout(const std::string& className, const std::string& file,
                                     std::unique_ptr<gfx::NodeLoader> loader)
{
    gfx::LayoutLoaderLibrary library;
    library.registerLoader(className, std::move(loader));
    gfx::LayoutReader reader(library);
    const gfx::RefPtr<gfx::Node> node = reader.read(file);
    // The cast of a null node is null too, so a failed read and a root of the wrong class share
    // one branch and differ only in the logged text.
    auto* screen = dynamic_cast<GfxBuilderUI*>(node.get());
    if (screen == nullptr) {
        gfx::logError("screen %s: %s", className.c_str(),
                      node == nullptr ? reader.getError().c_str() : "the layout's root is not a screen");
        // Nothing in the entity has changed yet, so a failed read leaves an earlier root in place.
        return false;
    }
    // The old root is unlinked while `root` still points to it; after the reset there would be no
    // pointer left to remove it by.
    if (root != nullptr) {
        root->setBuilderUIEntity(nullptr);
        removeChild(root.get(), true);
    }
    root.reset(screen);
    screen->setAnimationManager(reader.getAnimationManager());
    screen->setBuilderUIEntity(this);
    // Half the difference between screen and design size goes on each side: a screen 100 wider
    // than the layout moves the root by 50.
    screen->setPosition(static_cast<float>((gScreenWidth - kLayoutWidth) / 2),
                        static_cast<float>((gScreenHeight - kLayoutHeight) / 2));
    addChild(screen, 0);
    return true;
}

bool BuilderUIEntity::rootTakesTouches() const
{
    // The null check also covers the touch methods below, which use `root` only when this returns
    // true.
    return root != nullptr && root->isTouchEnabled();
}

void BuilderUIEntity::setRootTouchEnabled(bool on)
{
    if (root != nullptr) {
        root->setTouchEnabled(on);
    }
}

void BuilderUIEntity::setUITouchEnabled(bool on)
{
    // Set even when there is no root; setRootTouchEnabled alone leaves this flag as it is.
    enabled = on;
    setRootTouchEnabled(on);
}

void BuilderUIEntity::update(float dt)
{
    // A hidden root gets no updates, though subjectDispatch still passes messages to it.
    if (root != nullptr && root->isVisible()) {
        root->updateUI(dt);
    }
}

void BuilderUIEntity::subjectDispatch(SubjectInfo* info)
{
    if (root != nullptr) {
        root->subjectDispatch(info);
    }
}

bool BuilderUIEntity::beginTouch(GfxSingleTouchInfo* touch)
{
    return rootTakesTouches() && root->beginTouch(touch);
}

bool BuilderUIEntity::moveTouch(GfxSingleTouchInfo* touch)
{
    return rootTakesTouches() && root->moveTouch(touch);
}

bool BuilderUIEntity::endTouch(GfxSingleTouchInfo* touch)
{
    return rootTakesTouches() && root->endTouch(touch);
}

bool BuilderUIEntity::beginMultiTouch(GfxMultiTouchInfo* touch)
{
    return rootTakesTouches() && root->beginMultiTouch(touch);
}

bool BuilderUIEntity::moveMultiTouch(GfxMultiTouchInfo* touch)
{
    return rootTakesTouches() && root->moveMultiTouch(touch);
}

bool BuilderUIEntity::endMultiTouch(GfxMultiTouchInfo* touch)
{
    return rootTakesTouches() && root->endMultiTouch(touch);
}

gfx::AffineTransform BuilderUIEntity::rootToParent(const gfx::AffineTransform& parentTransform) const
{
    // Only the entity's own transform is added, because the root adds its own in getDrawQuad;
    // adding it here as well would count it twice.
    return parentTransform.concat(getNodeToParentTransform());
}

CollisionArea BuilderUIEntity::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    return root != nullptr ? root->getDrawArea(rootToParent(parentTransform)) : UIEntity::getDrawArea(parentTransform);
}

CollisionQuad BuilderUIEntity::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    return root != nullptr ? root->getDrawQuad(rootToParent(parentTransform)) : UIEntity::getDrawQuad(parentTransform);
}

bool BuilderUIEntity::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform)
{
    return root != nullptr ? root->collisionPoint(x, y, rootToParent(parentTransform))
                           : UIEntity::collisionPoint(x, y, parentTransform);
}

} // namespace qv
