/*
 * Fills a gauge bar with the points of one block kind and sends a notice each time it is full.
 * Points wait in pendingAmounts, popGuage moves as many as fit into incoming, and
 * updateCommandSource adds them to value once the bar has grown. The display goes from idle
 * through growing to settled, then back to idle or, when full, through the flash and the stars to
 * waiting, which ends when the last star lands. Nothing is drawn until both the maximum and the
 * HUD's bar have arrived; points that come earlier are kept.
 */
#include "Scene/Stage/Board/CP_SlotGuageControl.h"

#include "Data/Messages/SI_SlotGuageInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Engine/Director/Director.h"
#include "Engine/Resources/Texture.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Stage/Board/SI_SlotGuageResource.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"
#include "Scene/Stage/Board/SI_SlotToGuageControl.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

constexpr const char* kWhitePicture = "puzzlegage_white.png";
constexpr const char* kFullPicture = "puzzlegage_bright1.png";
constexpr const char* kStarPicture = "puzzlegage_bright2.png";
constexpr int kStarZOrder = 200;
constexpr float kStarTurnDegrees = 1080.0f;
constexpr float kStarTurnSeconds = 0.5f;
constexpr float kStarFlightSeconds = 0.5f;
// The full bar shrinks away over 0.15 s and is gone when three quarters of that have passed.
constexpr float kFlashEnd = 0.75f;

// The batch keys of the gauge's pictures.
enum PictureKey : int { kWhiteKey = 0, kFullKey = 1, kFirstStarKey = 2 };

// Takes `entity` (if any) off its parent and lets the gauge's reference go.
void letGo(gfx::RefPtr<Entity> entity)
{
    // The entity comes in by value, so its reference is released when this function returns, after
    // the node has left its parent.
    if (entity == nullptr) {
        return;
    }
    entity->stopAllActions();
    entity->removeFromParent(false);
}

void prepareAdditive(Entity* entity)
{
    entity->setBlendFunc(gfx::BlendMode::Additive);
    entity->setRotation(0);
}

} // namespace

CP_SlotGuageControl::CP_SlotGuageControl(int kind, const SlotData& slotData)
    : GameCommandProcess(kind, kFlagNone, 6), slotData(slotData), starPool(kStarPicture)
{
    initSlotGuageControl();
}

CP_SlotGuageControl::~CP_SlotGuageControl()
{
    destroySlotGuageControl();
}

void CP_SlotGuageControl::initSlotGuageControl()
{
    // Zero means that the maximum is not known yet: popGuage and updateCommandSource both hold
    // back while it is below 1, which also keeps it from being used as a divisor.
    maximum = 0;
    value = 0;
    incoming = 0;
    pendingAmounts.clear();
    displayState = kIdle;
    elapsed = 0.0f;
}

void CP_SlotGuageControl::destroySlotGuageControl()
{
    // The pooled stars are detached already; the pool lets them go itself.
    for (Entity* star : std::exchange(flyingStars, {})) {
        // A flying star is a raw pointer that carries a reference, so adopt takes that reference
        // over for letGo to release.
        letGo(gfx::RefPtr<Entity>::adopt(star));
    }
    letGo(std::move(whiteOverlay));
    letGo(std::move(fullBar));
}

void CP_SlotGuageControl::enterCommandSource()
{
    requestSlotGuageInfo();
}

// Flying stars go back into the pool first, so that releasing the pool covers them too. The
// overlay and the full bar belong to no pool and are handed over as loose pieces, which leaves
// both members empty.
void CP_SlotGuageControl::exitCommandSource()
{
    std::vector<gfx::RefPtr<Entity>> loose;
    for (gfx::RefPtr<Entity>* part : {&whiteOverlay, &fullBar}) {
        if (*part != nullptr) {
            (*part)->stopAllActions();
            (*part)->removeFromParent(false);
            loose.push_back(std::move(*part));
        }
    }
    for (Entity* star : std::exchange(flyingStars, {})) {
        starPool.push(star);
    }
    SlotEntityPool::releaseAll({&starPool}, getRegisterID(), std::move(loose));
}

void CP_SlotGuageControl::requestSlotGuageInfo()
{
    auto* question = new SI_SlotGuageInfo(getRegisterID());
    question->blockKind = slotData.slotType;
    requestTableData(this, question, {eInternalData_CharacterInfo}, &CP_SlotGuageControl::reciverSlotGuageInfo);
}

void CP_SlotGuageControl::reciverSlotGuageInfo(void*, void* message)
{
    const int answer = messageCast<SI_SlotGuageInfo>(message)->maximum;
    // A gauge that needs no blocks would be full for ever and hand out actions every frame.
    if (answer < 1) {
        logDataError("gauge of block kind %d: maximum %d is below 1, 1 is used", slotData.slotType, answer);
    }
    maximum = std::max(1, answer);
    // Points may have arrived before the maximum was known; they start filling the bar now.
    popGuage();
}

void CP_SlotGuageControl::requestEntity()
{
    // The order of this list matches PictureKey, by which reciverEntity takes the results: white
    // 0, full 1, stars from 2 on. Change both together.
    requestSlotPictures(this, {{kWhitePicture, 1}, {kFullPicture, 1}, {kStarPicture, kStarCount}},
                        &CP_SlotGuageControl::reciverEntity);
}

void CP_SlotGuageControl::reciverEntity(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (auto [key, part] : {std::pair{kWhiteKey, &whiteOverlay}, std::pair{kFullKey, &fullBar}}) {
        Entity* entity = batch->takeResult(key);
        if (entity == nullptr) {
            // A picture that did not load leaves its member null, which is why the display code
            // tests both parts before each use.
            continue;
        }
        part->reset(entity);
        prepareAdditive(entity);
        entity->setAnchorPoint(gfx::Point(0, 0));
        entity->setPosition(gfx::Point(0, 0));
        entity->setVisible(false);
    }
    attachParts();
    for (int key = kFirstStarKey; key < kFirstStarKey + kStarCount; ++key) {
        Entity* star = batch->takeResult(key);
        if (star == nullptr) {
            continue;
        }
        prepareAdditive(star);
        star->setAnchorPoint(gfx::Point(0, 0));
        star->setVisible(false);
        star->setZOrder(kStarZOrder);
        starPool.addEntity(star);
    }
}

void CP_SlotGuageControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind == SI_CommandProcess::kKind) {
        processCommand(messageCast<SI_CommandProcess>(info));
    }
}

void CP_SlotGuageControl::processCommand(SI_CommandProcess* command)
{
    switch (command->code) {
    case SI_SlotGuageResource::kCode:
        takeResource(messageCast<SI_SlotGuageResource>(*command));
        break;
    case SI_SlotToGuageControl::kCode: {
        const auto& points = messageCast<SI_SlotToGuageControl>(*command);
        pushGuage(points.amount * points.multiplier);
        break;
    }
    case SI_SlotStopCheck::kCode:
        if (!isAtRest()) {
            messageCast<SI_SlotStopCheck>(*command).reportBusy();
        }
        break;
    default:
        break;
    }
}

void CP_SlotGuageControl::takeResource(const SI_SlotGuageResource& resource)
{
    uiOwner = resource.uiOwner;
    bar = resource.bar;
    anchor = resource.anchor;
    // The HUD may hand its nodes again (a retry): the pictures are loaded once and move over.
    if (!picturesRequested) {
        picturesRequested = true;
        requestEntity();
    }
    // On the first call the pictures may still be loading, and reciverEntity attaches them later.
    // On a repeated call this moves them to the new bar, and the check below draws the current
    // value there at once.
    attachParts();
    requestGuageCheck();
}

void CP_SlotGuageControl::attachParts()
{
    for (Entity* part : {whiteOverlay.get(), fullBar.get()}) {
        if (part == nullptr || bar == nullptr || part->getParent() == bar.get()) {
            continue;
        }
        // A node must leave its old parent before it is added to another; the gauge's own
        // reference keeps it alive in between.
        part->removeFromParent(false);
        bar->addChild(part);
    }
}

// Points that wait or grow, a running full sequence and stars not yet back in the pool each keep
// the board's stop check busy.
bool CP_SlotGuageControl::isAtRest() const
{
    return pendingAmounts.empty() && incoming == 0 && displayState == kIdle && flyingStars.empty() &&
           starPool.isAllBack();
}

void CP_SlotGuageControl::pushGuage(int points)
{
    if (points <= 0) {
        return;
    }
    pendingAmounts.push_back(points);
    popGuage();
}

// Moves waiting points into the current growth, but never beyond one full gauge. With a maximum of
// 10, a value of 7 and 2 and 4 waiting, incoming reaches 6, the excess of 3 goes back to the front
// of the queue and incoming ends at 3. Points that come during growth join it without restarting
// its clock; in the later states they wait.
void CP_SlotGuageControl::popGuage()
{
    if (maximum < 1 || pendingAmounts.empty() || (displayState != kIdle && displayState != kGrowing)) {
        return;
    }
    while (!pendingAmounts.empty() && value + incoming < maximum) {
        incoming += pendingAmounts.front();
        pendingAmounts.pop_front();
    }
    if (const int excess = value + incoming - maximum; excess > 0) {
        incoming -= excess;
        pendingAmounts.push_front(excess);
    }
    if (displayState == kIdle && incoming > 0) {
        elapsed = 0.0f;
        if (whiteOverlay != nullptr) {
            whiteOverlay->setOpacity(0);
            whiteOverlay->setVisible(true);
        }
        displayState = kGrowing;
    }
}

void CP_SlotGuageControl::requestGuageCheck()
{
    // A gauge in its full sequence sends its own notice when the stars land.
    if (maximum >= 1 && value >= maximum && displayState == kIdle) {
        // The division gives the number of full gauges to report and the remainder stays as the
        // new value: 10 of 10 reports 1 and leaves 0.
        requestFullGuage(value / maximum);
        value %= maximum;
    }
    if (maximum >= 1) {
        showFraction(static_cast<float>(value) / static_cast<float>(maximum));
    }
}

void CP_SlotGuageControl::requestFullGuage(int count)
{
    auto* notice = new SI_SlotToBarControl(getRegisterID());
    notice->blockType = slotData.slotType;
    notice->count = count;
    GameCommandPool::sendSubjectInfo(notice);
}

// Size of the whole bar in points: a texture 200 pixels wide at a content scale of 2 gives 100. It
// is read from the texture because showFraction keeps changing the rectangle that the bar itself
// shows.
gfx::Size CP_SlotGuageControl::barSize() const
{
    if (bar == nullptr || bar->getTexture() == nullptr) {
        return gfx::Size();
    }
    const gfx::Director* director = gfx::Director::getInstance();
    const float scale = director != nullptr ? director->getContentScaleFactor() : 1.0f;
    return bar->getTexture()->getPixelSize() * (1.0f / scale);
}

// Crops the bar from the left edge instead of scaling it, so 3 of 12 points show the left quarter
// of the picture. A visible overlay is cropped alike, to cover just the filled part.
void CP_SlotGuageControl::showFraction(float fraction)
{
    if (bar == nullptr) {
        return;
    }
    const gfx::Size size = barSize();
    const gfx::Rect shown(0, 0, size.width * std::clamp(fraction, 0.0f, 1.0f), size.height);
    bar->setTextureRect(shown);
    if (auto* overlay = dynamic_cast<NormalEntity*>(whiteOverlay.get()); overlay != nullptr && overlay->isVisible()) {
        if (gfx::Sprite* sprite = overlay->getSprite()) {
            sprite->setTextureRect(shown);
            overlay->setContentSize(shown.size);
        }
    }
}

int CP_SlotGuageControl::updateCommandSource(float dt)
{
    if (bar == nullptr || maximum < 1) {
        return 0;
    }
    const float max = static_cast<float>(maximum);
    switch (displayState) {
    case kIdle:
        showFraction(static_cast<float>(value) / max);
        if (value >= maximum) {
            displayState = kSettled;
            if (value > maximum) {
                // Anything above one full gauge goes back to the front of the queue, as the
                // settled state tests for exactly the maximum.
                pendingAmounts.push_front(value - maximum);
                value = maximum;
            }
        }
        break;
    case kGrowing:
        elapsed += dt;
        if (elapsed < kGrowSeconds) {
            const float t = elapsed / kGrowSeconds;
            // The value itself changes only when growth ends; until then the drawn amount runs
            // between the two. With a value of 4, 4 incoming and a maximum of 10, the bar shows
            // 0.6 at half time.
            showFraction((static_cast<float>(value) + t * static_cast<float>(incoming)) / max);
            if (whiteOverlay != nullptr) {
                whiteOverlay->setOpacity(static_cast<std::uint8_t>(t * 255.0f));
            }
        } else {
            elapsed = 0.0f;
            // Incoming is emptied as it is credited, so the next popGuage does not count the same
            // points twice.
            value += std::exchange(incoming, 0);
            displayState = kSettled;
        }
        break;
    case kSettled:
        showFraction(static_cast<float>(value) / max);
        if (whiteOverlay != nullptr) {
            whiteOverlay->setScale(1.0f);
        }
        // Equality is enough, since popGuage never lets value and incoming together exceed the
        // maximum. A gauge that is not full goes idle and at once takes up points that arrived
        // meanwhile.
        if (value == maximum) {
            displayState = kFullFlash;
            elapsed = 0.0f;
            if (whiteOverlay != nullptr) {
                whiteOverlay->setVisible(false);
            }
            if (fullBar != nullptr) {
                // Anchored at the middle of its bottom edge, the full bar shrinks towards the
                // centre from both sides. The normal bar is cropped to nothing so that it does not
                // show behind.
                fullBar->setPosition(gfx::Point(barSize().width * 0.5f, 0));
                fullBar->setAnchorPoint(gfx::Point(0.5f, 0));
            }
            bar->setTextureRect(gfx::Rect());
        } else {
            displayState = kIdle;
            if (whiteOverlay != nullptr) {
                whiteOverlay->setVisible(false);
            }
            if (fullBar != nullptr) {
                fullBar->setVisible(false);
            }
            popGuage();
        }
        break;
    case kFullFlash: {
        elapsed += dt;
        const float x = elapsed / kFlashSeconds;
        // The width follows the time left: at 0.4 of the flash the bar is 0.6 wide, and it
        // vanishes from a quarter of its width.
        if (x < kFlashEnd) {
            if (fullBar != nullptr) {
                fullBar->setVisible(true);
                fullBar->setScaleX(1.0f - x);
            }
        } else {
            if (fullBar != nullptr) {
                fullBar->setVisible(false);
                fullBar->setScaleX(0.0f);
            }
            elapsed = 0.0f;
            displayState = kStars;
        }
        break;
    }
    case kStars:
        // Waiting before the launch: stars that cannot fly end the wait at once.
        displayState = kWaiting;
        launchStars();
        break;
    // Waiting needs no work per frame: the star callbacks end it through finishFullSequence.
    default:
        break;
    }
    return 0;
}

void CP_SlotGuageControl::launchStars()
{
    gfx::Node* starParent = bar->getParent() != nullptr ? bar->getParent()->getParent() : nullptr;
    // The stars start where the full bar stood: the middle of the bar's bottom edge.
    const gfx::Point from = bar->convertToWorldSpace(fullBar != nullptr ? fullBar->getPosition() : gfx::Point(0, 0));
    // Read before the loop, because each pop takes a star out of the pool.
    const int total = starPool.getPooledCount();
    // The stars grow in size along the row, the smallest leaving last.
    const float spread = static_cast<float>(std::max(1, total - 1));
    // With five stars the shares are 0, 0.25, 0.5, 0.75 and 1, used as scales; the delays run from
    // 0.75 s for the first down to 0.5 s for the last. The lower limit on spread avoids dividing
    // by zero when there is a single star.
    for (int n = 0; n < total; ++n) {
        Entity* star = starPool.pop();
        flyingStars.push_back(star);
        const float share = static_cast<float>(n) / spread;
        star->setScale(share);
        star->setVisible(true);
        if (starParent == nullptr) {
            continue;
        }
        starParent->addChild(star, kStarZOrder);
        // The start point goes through world space because the stars hang two levels above the
        // bar, in another coordinate system.
        star->setPosition(starParent->convertToNodeSpace(from));
        star->runAction(gfx::RotateTo::create(kStarTurnSeconds, kStarTurnDegrees));
        star->runAction(gfx::Sequence::create(
            {gfx::DelayTime::create((1.0f - share) * 0.25f + 0.5f),
             gfx::MoveTo::create(kStarFlightSeconds, gfx::Point(kStarTargetX, kStarTargetY)),
             gfx::CallFunc::create(this, &CP_SlotGuageControl::reciverBrightStar)}));
    }
    if (flyingStars.empty()) {
        // No star to fly (their pictures have not come): the full notice goes at once, so the
        // earned block is not lost and the gauge comes to rest.
        finishFullSequence();
    } else if (starParent == nullptr) {
        // Nowhere to fly: the stars land at once, so the notice is not lost.
        for (Entity* star : std::vector<Entity*>(flyingStars)) {
            // Each call removes its star from flyingStars, so the loop walks over a copy.
            reciverBrightStar(star);
        }
    }
}

// Runs once for each star, from its action or directly from launchStars. A node that is no longer
// listed is ignored, so a star cannot go back to the pool twice, and only the last one to land
// completes the sequence.
void CP_SlotGuageControl::reciverBrightStar(gfx::Node* node)
{
    auto found = std::find(flyingStars.begin(), flyingStars.end(), node);
    if (found == flyingStars.end()) {
        return;
    }
    Entity* star = *found;
    flyingStars.erase(found);
    star->stopAllActions();
    star->setVisible(false);
    starPool.push(star);
    if (flyingStars.empty()) {
        finishFullSequence();
    }
}

// Reports one full gauge and puts the full bar back to its loaded placement. State and value must
// be reset before popGuage, which does nothing in the waiting state and needs room below the
// maximum; excess points put back earlier, such as the 3 in its example, then start the next
// growth.
void CP_SlotGuageControl::finishFullSequence()
{
    requestFullGuage(1);
    if (fullBar != nullptr) {
        fullBar->setPosition(gfx::Point(0, 0));
        fullBar->setAnchorPoint(gfx::Point(0, 0));
        fullBar->setScale(1.0f);
        fullBar->setVisible(false);
    }
    displayState = kIdle;
    value = 0;
    popGuage();
}

} // namespace qv
