/*
 * Supplies the plain behaviour of a layout screen: the resolvers find nothing, touches are
 * declined, and updates and messages are ignored. The drawn quad is worked out from the content
 * size, and both the bounding box and the hit test are derived from it. The screen also starts
 * elastic moves, switches touches for itself or a menu, and acts as the delegate of its animation
 * manager for as long as it holds that manager.
 */
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include "Engine/Actions/EaseElastic.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Ui/Menu.h"

namespace qv {

namespace {

// The wobble of every screen's elastic moves: message boxes drop in with it.
constexpr float kElasticPeriod = 0.8f;

} // namespace

GfxBuilderUI::GfxBuilderUI() = default;

GfxBuilderUI::~GfxBuilderUI()
{
    // The manager can live on through other references and would be left pointing at a destroyed
    // screen. A delegate that is some other object is left alone.
    if (animationManager != nullptr && animationManager->getDelegate() == this) {
        animationManager->setDelegate(nullptr);
    }
}

gfx::LayoutHandler GfxBuilderUI::onResolveMenuSelector(gfx::Ref*, const std::string&)
{
    return nullptr;
}

gfx::LayoutHandler GfxBuilderUI::onResolveControlSelector(gfx::Ref*, const std::string&)
{
    return nullptr;
}

bool GfxBuilderUI::onAssignMember(gfx::Ref*, const std::string&, gfx::Node*)
{
    return false;
}

void GfxBuilderUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*) {}

void GfxBuilderUI::timelineEnded(const std::string&) {}

// BuilderUIEntity returns these answers unchanged, so here a touch counts as not taken even while
// the root's touch switch is on.
bool GfxBuilderUI::beginTouch(GfxSingleTouchInfo*)
{
    return false;
}

bool GfxBuilderUI::moveTouch(GfxSingleTouchInfo*)
{
    return false;
}

bool GfxBuilderUI::endTouch(GfxSingleTouchInfo*)
{
    return false;
}

bool GfxBuilderUI::beginMultiTouch(GfxMultiTouchInfo*)
{
    return false;
}

bool GfxBuilderUI::moveMultiTouch(GfxMultiTouchInfo*)
{
    return false;
}

bool GfxBuilderUI::endMultiTouch(GfxMultiTouchInfo*)
{
    return false;
}

void GfxBuilderUI::subjectDispatch(SubjectInfo*) {}

void GfxBuilderUI::updateUI(float) {}

void GfxBuilderUI::moveSprite(int x, int y, float duration, gfx::Node* node, gfx::FiniteTimeAction* then)
{
    if (node == nullptr) {
        return;
    }
    // Stops everything running on the node, not just moves, so two moves never pull at its
    // position together. A `then` still waiting from an earlier call is dropped as well.
    node->stopAllActions();
    gfx::FiniteTimeAction* move = gfx::EaseElastic::create(
        gfx::MoveTo::create(duration, gfx::Point(static_cast<float>(x), static_cast<float>(y))),
        gfx::EaseElastic::Curve::InOut, kElasticPeriod);
    // `then` starts once the move has ended; without one the move runs alone.
    node->runAction(then != nullptr ? gfx::Sequence::create({move, then}) : move);
}

CollisionArea GfxBuilderUI::getDrawArea(const gfx::AffineTransform& parentTransform) const
{
    const CollisionQuad quad = getDrawQuad(parentTransform);
    const gfx::Point low = quad.getMinPoint();
    const gfx::Point high = quad.getMaxPoint();
    // The casts cut towards zero, so corners at -1.5 and 10.9 become -1 and 10 and the box can end
    // just inside the quad. collisionPoint uses the quad and is not affected.
    return CollisionArea(static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x),
                         static_cast<int>(high.y));
}

CollisionQuad GfxBuilderUI::getDrawQuad(const gfx::AffineTransform& parentTransform) const
{
    const gfx::AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    const gfx::Size size = getContentSize();
    CollisionQuad quad;
    // All four corners are transformed, so a rotated screen keeps its true outline. A size of 100
    // by 50 gives (0,0), (100,0), (0,50) and (100,50) before the transform.
    quad.setArea(transform.apply({0, 0}), transform.apply({size.width, 0}), transform.apply({0, size.height}),
                 transform.apply({size.width, size.height}));
    return quad;
}

bool GfxBuilderUI::collisionPoint(int x, int y, const gfx::AffineTransform& parentTransform) const
{
    return getDrawQuad(parentTransform).collisionPoint(x, y);
}

void GfxBuilderUI::setTouchEnabled(bool enabled)
{
    // The engine layer and the touch dispatcher have separate switches, and both must change
    // together. The base class is named because a plain call would run this method again.
    gfx::Layer::setTouchEnabled(enabled);
    GfxTouchDispatcher::enabled = enabled;
}

void GfxBuilderUI::setMenuTouchEnabled(gfx::Node* item, bool enabled)
{
    if (item == nullptr) {
        return;
    }
    // The switch belongs to the parent menu, so the other items in that menu change too. An item
    // whose parent is not a Menu is left as it is.
    if (auto* menu = dynamic_cast<gfx::Menu*>(item->getParent())) {
        menu->setTouchEnabled(enabled);
    }
}

void GfxBuilderUI::setAnimationManager(gfx::LayoutAnimationManager* manager)
{
    // Done before the reset, which may let go of the last reference to the old manager.
    if (animationManager != nullptr && animationManager->getDelegate() == this) {
        animationManager->setDelegate(nullptr);
    }
    animationManager.reset(manager);
    if (manager != nullptr) {
        manager->setDelegate(this);
    }
}

} // namespace qv
