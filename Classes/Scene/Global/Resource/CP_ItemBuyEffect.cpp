/*
 * Plays the purchase show as a chain of callbacks: each step puts its pictures on the scene and
 * ends an action with a call to the next step, so the per-frame update has nothing to do. The
 * pictures are asked for first, in one batch, and kept in an array indexed by part. One that did
 * not load stays a null entry, which the steps check for, skipping ahead or letting another node
 * time the wait. The last step removes the process from the command pool, and the exit returns the
 * pictures and reports to the shop.
 */
#include "Scene/Global/Resource/CP_ItemBuyEffect.h"

#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/InternalDataPool.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

#include <memory>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int kOpenSound = 15;
constexpr int kCardSound = 16;
// The shake: repetitions of five moves of 0.01 s, each away from rest by 5 to 14 points.
constexpr int kShakes = 20;
constexpr float kShakeStep = 0.01f;
constexpr int kShakeLeast = 5;
constexpr int kShakeSpread = 10;
// Serves both glows of the box. The shake also lasts 20 * 5 * 0.01 = 1 second, so the first glow
// is complete just as the box opens; change one and the other must follow.
constexpr float kGlowSeconds = 1.0f;
constexpr float kCardGrowSeconds = 0.5f;
constexpr float kCardShowSeconds = 2.0f;
constexpr float kSparkleDegreesPerSecond = 60.0f;
constexpr float kOpenBoxDrop = 10.0f;
constexpr int kValueFontSize = 18;

// The pictures of each part, the box's three by the box's kind.
const char* pictureOf(CP_ItemBuyEffect::Part part, int effectType)
{
    // Any type other than the cube box gets the gold box's pictures.
    const bool cube = effectType == eItemBuyEffect_CubeBox;
    switch (part) {
    case CP_ItemBuyEffect::kBoxGlow:
        return cube ? "cp_cubebox_white.png" : "cp_goldbox_white.png";
    case CP_ItemBuyEffect::kOpenBox:
        return cube ? "cp_cubebox_open.png" : "cp_goldbox_open.png";
    case CP_ItemBuyEffect::kOpenBoxGlow:
        return cube ? "cp_cubebox_open_white.png" : "cp_goldbox_open_white.png";
    case CP_ItemBuyEffect::kCard:
        return "cp_item_table.png";
    case CP_ItemBuyEffect::kCardGlow:
        return "cp_item_table_white.png";
    case CP_ItemBuyEffect::kSparkle:
        return "cp_itemfx.png";
    default:
        return "";
    }
}

// A distance of the shake, from the data's one random sequence (so a seeded run replays).
float shakeDistance()
{
    InternalDataPool* data = InternalDataPool::vObject.load();
    // Without the data pool the distance is a steady 5. A draw of 27 gives 5 + 27 % 10 = 12.
    const long draw = data != nullptr ? data->getRandom().next() : 0;
    return static_cast<float>(kShakeLeast + draw % kShakeSpread);
}

} // namespace

CP_ItemBuyEffect::CP_ItemBuyEffect(gfx::Sprite* box, int effectType, const InvenDataInfo& item)
    : GameCommandProcess(kKind, kFlagNone, 6), box(box), effectType(effectType), item(item)
{
}

// Defined here because the header only forward-declares Entity, and releasing the parts needs the
// full type.
CP_ItemBuyEffect::~CP_ItemBuyEffect() = default;

// The comparison is exact, so "special", an empty string and any unknown word all end at the skill
// block.
std::string CP_ItemBuyEffect::iconOf(const std::string& upType)
{
    if (upType == "physical") {
        return "miniblock_attack.png";
    }
    if (upType == "magic") {
        return "miniblock_magic.png";
    }
    if (upType == "defence") {
        return "miniblock_guard.png";
    }
    return "miniblock_skill.png";
}

void CP_ItemBuyEffect::enterCommandSource()
{
    requestResource();
}

void CP_ItemBuyEffect::requestResource()
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    // Entries go in by Part order, because reciverResource takes the results out by the same
    // index.
    for (int part = 0; part < kPartCount; ++part) {
        auto* source = new NormalEntityInfoSource;
        if (part == kPicture) {
            // The item's picture is requested under the item's index as its name; the other parts
            // use their file name for both.
            source->name = _fnMakeString("%d", item.item.index);
            source->entityInfo.resourceName = item.item.file;
        } else {
            source->name = part == kIcon ? iconOf(item.item.upType) : pictureOf(Part(part), effectType);
            source->entityInfo.resourceName = source->name;
        }
        batch->addEntityInfo(source);
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_ItemBuyEffect::reciverResource);
}

void CP_ItemBuyEffect::reciverResource(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int part = 0; part < kPartCount; ++part) {
        if (Entity* entity = batch->takeResult(part)) {
            parts[part].reset(entity);
        }
    }
    startBoxEffect();
}

void CP_ItemBuyEffect::startBoxEffect()
{
    const gfx::Point rest = box->getPosition();
    std::vector<gfx::FiniteTimeAction*> shake;
    for (int i = 0; i < kShakes; ++i) {
        // Each target is measured from the rest point, so the offsets do not add up: with rest at
        // y 100, draws of 3 and 7 send the box to 108 and then to 88. A show takes 20 * 4 = 80
        // draws from the shared sequence, so changing the counts shifts whatever is drawn after
        // it.
        for (const float sign : {1.0f, -1.0f, 1.0f, -1.0f}) {
            shake.push_back(gfx::MoveTo::create(kShakeStep, gfx::Point(rest.x, rest.y + sign * shakeDistance())));
        }
        // Ends each repetition exactly at rest; startOpenEffect places the open box from the
        // position the shake leaves behind.
        shake.push_back(gfx::MoveTo::create(kShakeStep, rest));
    }
    shake.push_back(gfx::CallFunc::create(this, &CP_ItemBuyEffect::startOpenEffect));
    box->runAction(gfx::Sequence::create(shake));

    if (Entity* glow = parts[kBoxGlow].get()) {
        glow->setAnchorPoint(gfx::Point(0, 0));
        glow->setOpacity(0);
        box->addChild(glow);
        glow->runAction(gfx::FadeIn::create(kGlowSeconds));
    }
}

void CP_ItemBuyEffect::startOpenEffect()
{
    SI_SoundEffect::playSound(kOpenSound, 0, true);
    // Hidden rather than removed, because later steps still need the box's parent and position and
    // may run their waits on it.
    box->setVisible(false);
    detachPart(kBoxGlow);
    Entity* open = parts[kOpenBox].get();
    // With no open picture the show goes straight to the card; with the box off the scene,
    // startCardEffect finds no parent either and ends the show.
    if (open == nullptr || box->getParent() == nullptr) {
        startCardEffect();
        return;
    }
    open->setPosition(gfx::Point(box->getPosition().x, box->getPosition().y - kOpenBoxDrop));
    box->getParent()->addChild(open);
    Entity* glow = parts[kOpenBoxGlow].get();
    if (glow == nullptr) {
        startCardEffect();
        return;
    }
    glow->setAnchorPoint(gfx::Point(0, 0));
    // The fade below leaves this picture at opacity 0, so one that has been shown before must be
    // made opaque again.
    glow->setOpacity(255);
    open->addChild(glow);
    glow->runAction(gfx::Sequence::create(
        {gfx::FadeOut::create(kGlowSeconds), gfx::CallFunc::create(this, &CP_ItemBuyEffect::startCardEffect)}));
}

void CP_ItemBuyEffect::startCardEffect()
{
    SI_SoundEffect::playSound(kCardSound, 0, true);
    detachPart(kOpenBoxGlow);
    gfx::Node* stage = box->getParent();
    if (stage == nullptr) {
        endEffect();
        return;
    }
    const gfx::Point centre = cardPlace();
    if (Entity* sparkle = parts[kSparkle].get()) {
        sparkle->setPosition(centre);
        stage->addChild(sparkle);
        sparkle->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(1.0f, kSparkleDegreesPerSecond)));
    }
    if (Entity* card = parts[kCard].get()) {
        card->setPosition(centre);
        // In place but hidden while the white glow grows from a fifth of its size; showCardEffect
        // reveals the card once the glow is full.
        card->setVisible(false);
        stage->addChild(card);
    }
    gfx::FiniteTimeAction* then = gfx::CallFunc::create(this, &CP_ItemBuyEffect::showCardEffect);
    if (Entity* glow = parts[kCardGlow].get()) {
        glow->setPosition(centre);
        glow->setScale(0.2f);
        stage->addChild(glow);
        glow->runAction(gfx::Sequence::create({gfx::ScaleTo::create(kCardGrowSeconds, 1.0f), then}));
    } else {
        // Without the glow the box waits out the same half second, so the timing does not change.
        box->runAction(gfx::Sequence::create({gfx::DelayTime::create(kCardGrowSeconds), then}));
    }
}

void CP_ItemBuyEffect::showCardEffect()
{
    detachPart(kCardGlow);
    // Run by the card or, when there is none, by the box, so endEffect follows after the same two
    // seconds either way.
    gfx::FiniteTimeAction* then = gfx::Sequence::create(
        {gfx::DelayTime::create(kCardShowSeconds), gfx::CallFunc::create(this, &CP_ItemBuyEffect::endEffect)});
    Entity* card = parts[kCard].get();
    if (card == nullptr) {
        box->runAction(then);
        return;
    }
    card->setVisible(true);
    // Places on the card are fractions of its size: on a card of 200 by 300 the picture sits at
    // (100, 192), the icon at (66, 75) and the value starts at (100, 75).
    const gfx::Size size = card->getContentSize();
    if (Entity* picture = parts[kPicture].get()) {
        picture->setPosition(gfx::Point(size.width * 0.5f, size.height * 0.64f));
        picture->setScale(1.7f);
        card->addChild(picture);
    }
    if (Entity* icon = parts[kIcon].get()) {
        icon->setPosition(gfx::Point(size.width * 0.33f, size.height * 0.25f));
        icon->setScale(1.3f);
        card->addChild(icon);
    }
    InternalDataPool* data = InternalDataPool::vObject.load();
    valueLabel.reset(gfx::LabelTTF::create(_fnMakeString("+%.1f", static_cast<double>(item.item.upValue)),
                                           data != nullptr ? data->getDefaultFontName() : "Arial", kValueFontSize));
    valueLabel->setColor(gfx::Color3B::BLACK);
    // Anchored at the middle of its left edge, so a longer value grows to the right, away from the
    // icon.
    valueLabel->setAnchorPoint(gfx::Point(0, 0.5f));
    valueLabel->setPosition(gfx::Point(size.width * 0.5f, size.height * 0.25f));
    card->addChild(valueLabel.get());
    card->runAction(then);
}

// Clears the card and sparkle off the scene; the open box stays until exitCommandSource detaches
// every part.
void CP_ItemBuyEffect::endEffect()
{
    detachPart(kCard);
    detachPart(kSparkle);
    // What the card showed comes off it; the card itself keeps only its own picture.
    for (const Part part : {kPicture, kIcon}) {
        detachPart(part);
        if (parts[part] != nullptr) {
            // Undoes the 1.7 and 1.3 enlargements before the pictures go back for reuse.
            parts[part]->setScale(1.0f);
        }
    }
    if (valueLabel != nullptr) {
        valueLabel->removeFromParent();
        valueLabel = nullptr;
    }
    if (Entity* card = parts[kCard].get()) {
        card->setVisible(false);
    }
    SI_GameCommandProcess::removeGameCommand(this);
}

void CP_ItemBuyEffect::exitCommandSource()
{
    SubjectInfoPool* messages = SubjectInfoPool::getPointer();
    auto* returned = messages != nullptr ? messageCast<SI_EntitySender>(
                                               messages->createRegistrySubjectInfo(SI_EntitySender::kKind, getRegisterID()))
                                         : nullptr;
    for (int part = 0; part < kPartCount; ++part) {
        // Parts that never loaded or are already off the scene are skipped, so the loop needs no
        // knowledge of how far the show got.
        detachPart(Part(part));
        if (parts[part] != nullptr) {
            if (returned != nullptr) {
                // Handed over before the reset below, while this process's reference still holds
                // the picture. With no message to carry them, the references are simply dropped.
                returned->addEntity(parts[part].get());
            }
            parts[part].reset();
        }
    }
    if (returned != nullptr) {
        returned->addObserveID(ResourcePool::kNomalEntityObserve);
        ResourcePool::sendSubjectInfo(returned);
    }
    // Comes last, because the receiver it runs may let go of this process; nothing after it may
    // touch a member.
    registryExcute();
}

// The box must have a parent, which startCardEffect checks before calling. A parent of 400 by 300
// gives (200, 150).
gfx::Point CP_ItemBuyEffect::cardPlace() const
{
    const gfx::Size size = box->getParent()->getContentSize();
    return gfx::Point(size.width * 0.5f, size.height * 0.5f);
}

// Takes the part off its parent but keeps the reference in the array, so the picture can be shown
// or returned later. Actions are stopped first, or the sparkle's endless turn could go back to the
// cache with it.
void CP_ItemBuyEffect::detachPart(Part part)
{
    if (Entity* entity = parts[part].get(); entity != nullptr && entity->getParent() != nullptr) {
        entity->stopAllActions();
        entity->getParent()->removeChild(entity, false);
    }
}

} // namespace qv
